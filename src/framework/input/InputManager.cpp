/*
 * Polls the engine's input once a frame and turns it into gesture events for subscribers. Update
 * picks either touches or the mouse, then handles Escape and the queued key events. The readers
 * first store position, fingers or keys in members, and the firing methods pass those members on,
 * so the state must be written before an event is fired. One shared handle names the hub that the
 * static shortcuts use.
 */
#include "framework/input/InputManager.h"

#include "engine/core/Runtime.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/log/Log.h"
#include "framework/util/NodeUtil.h"

#include <algorithm>

namespace ringside::GameFramework {
namespace {

#ifdef __ANDROID__
constexpr bool kIsPhone = true;
#else
constexpr bool kIsPhone = false;
#endif

constexpr float kClickRadius = 1;
constexpr float kPinchPixelsPerUnit = 50;
constexpr float kScalePerWheelNotch = 0.1f;
// Indexed by the numeric value of TouchPhase, so the order here must match that enum.
constexpr const char* kPhaseNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};

/// The distance between the first two fingers.
float Spread(const std::vector<MulTouchData>& fingers) {
    return glm::distance(Vector2{fingers[0].x, fingers[0].y}, Vector2{fingers[1].x, fingers[1].y});
}

}  // namespace

InputManager& InputManager::Instance() {
    InputManager* hub = Existing();
    return hub ? *hub : Util::FindOrCreateNode("InputManager").GetOrAddComponent<InputManager>();
}

InputManager* InputManager::Existing() {
    return Shared<Handle<InputManager>>().Get();
}

void InputManager::Awake() {
    if (!Existing()) Shared<Handle<InputManager>>() = this;
    m_readsTouches = kIsPhone;
}

void InputManager::Update() {
    if (m_readsTouches) {
        ReadTouches();
    } else {
        ReadMouse();
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Util::Log("Escape");
        MsgDispatcher::SendMessage(GlobalEventType::AndroidBackKey);
    }
    for (const KeyInput& event : Input::KeyEvents()) ReadKey(event);
}

void InputManager::ReadTouches() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1) {
        ReadOneFinger(touches.front());
    } else if (touches.size() > 1) {
        ReadFingers(touches);
    } else {
        // Or the next pinch would be measured against this one.
        mulDatas.clear();
        // Fires once per gesture, as the exchange resets the count. A single finger counts too,
        // since ReadOneFinger sets it to 1.
        if (std::exchange(m_mulTouchLen, 0) > 0) OnMulTouchEnd();
    }

    touchDebugStr = fmt::format("len:{} enable:{}\r\n", touches.size(), m_mulTouchLen);
    for (const Touch& touch : touches)
        touchDebugStr += fmt::format("{}\r\n", kPhaseNames[static_cast<int>(touch.phase)]);
    OnTouchDebug();
}

void InputManager::ReadOneFinger(const Touch& touch) {
    m_mulTouchLen = 1;
    m_position = touch.position;
    switch (touch.phase) {
        case TouchPhase::Began:
            mouseBeginPos = m_position;
            OnTouchBegin();
            break;
        case TouchPhase::Ended:
            OnTouchEnd();
            if (IsClick()) OnClick();
            break;
        case TouchPhase::Moved: OnTouchMove(); break;
        case TouchPhase::Stationary: OnTouchHold(); break;
        case TouchPhase::Canceled: break;
    }
}

void InputManager::ReadFingers(std::span<const Touch> touches) {
    // Last frame's fingers are kept for the pinch, while the list is rebuilt without lifted ones:
    // three touches with one Ended leave 2.
    const std::vector<MulTouchData> previous = std::exchange(mulDatas, {});
    bool anyMoved = false;
    for (int i = 0; i < std::ssize(touches); ++i) {
        const Touch& touch = touches[i];
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        mulDatas.push_back({i, touch.position.x, touch.position.y});
        anyMoved = anyMoved || touch.phase == TouchPhase::Moved;
    }
    m_mulTouchLen = static_cast<int>(mulDatas.size());
    if (m_mulTouchLen < 2) return;
    if (!anyMoved) return OnMulTouchHold();

    OnMulTouchMove();
    // The first frame of a pinch has no earlier pair to measure against.
    if (!scaleHandle.Any() || previous.size() < 2) return;
    // A spread growing from 200 to 300 pixels gives 100 / 50 = 2; a shrinking one is negative.
    scaleValue = (Spread(mulDatas) - Spread(previous)) / kPinchPixelsPerUnit;
    OnScale();
}

void InputManager::ReadMouse() {
    if (Input::GetMouseButtonDown()) {
        m_position = mouseBeginPos = Input::MousePosition();
        OnTouchBegin();
    } else if (Input::GetMouseButtonUp()) {
        m_position = Input::MousePosition();
        if (IsClick()) OnClick();
        OnTouchEnd();
    } else if (Input::GetMouseButton()) {
        // The exchange stores the new position and yields the old one, so an unmoved pointer
        // counts as a hold.
        const Vector2 last = std::exchange(m_position, Input::MousePosition());
        m_position == last ? OnTouchHold() : OnTouchMove();
    }

    if (Input::MouseScroll() != 0) {
        scaleValue = Input::MouseScroll() * kScalePerWheelNotch;
        OnScale();
    }
}

void InputManager::ReadKey(const KeyInput& event) {
    if (event.key != KeyCode::None) {
        curKey = event.key;
        if (!event.down) {
            // A repeated down event finds the key already listed, so OnKeyDown fires once per
            // press.
            OnKeyUp();
            std::erase(curKeys, event.key);
        } else if (std::ranges::find(curKeys, event.key) == curKeys.end()) {
            curKeys.push_back(event.key);
            OnKeyDown();
        }
    }
    // Runs per key event, also for one without a key, and reports the keys still down.
    OnKeyHold();
}

bool InputManager::IsClick() const {
    // Compares just the press and release points, so a drag that returns to its start still
    // counts. An offset of (0.6, 0.6) is about 0.85 and clicks; (1, 0) doesn't.
    return glm::distance(mouseBeginPos, m_position) < kClickRadius;
}

void InputManager::FireFingers(const OnMulTouchHandle& chain) const {
    if (!mulDatas.empty()) chain(m_mulTouchLen, mulDatas);
}

void InputManager::OnScale() const {
    if (scaleValue != 0) scaleHandle(scaleValue);
}

void InputManager::OnKeyHold() const {
    if (!curKeys.empty()) keyHoldHandle(curKeys);
}

}  // namespace ringside::GameFramework
