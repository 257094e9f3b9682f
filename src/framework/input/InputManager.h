#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Script.h"

namespace ringside::GameFramework {

/// A finger that is down while others are. `id` is its place among this frame's touches.
struct MulTouchData {
    int id;
    float x, y;
};

using OnTouchHandle = Event<float /*x*/, float /*y*/>;
using OnMulTouchHandle = Event<int /*num*/, const std::vector<MulTouchData>&>;
using OnMulTouchEndHandle = Event<>;
using OnScaleHandle = Event<float /*delta*/>;
using OnKeyHandle = Event<KeyCode>;
using OnKeyHoldHandle = Event<const std::vector<KeyCode>&>;
using OnTouchDebugHandle = Event<const std::string&>;

/// Declares a gesture's handlers: `AddClickHandle` and `RemoveClickHandle` on the hub, and `AddClickListener` and
/// `RemoveClickListener` as shortcuts. Removing never creates the hub.
#define RINGSIDE_GESTURE(Name, Chain, member)                           \
    void Add##Name##Handle(Chain::Listener handle) {                    \
        member.Add(std::move(handle));                                  \
    }                                                                   \
    void Remove##Name##Handle(const Chain::Listener& handle) {          \
        member.Remove(handle);                                          \
    }                                                                   \
    static void Add##Name##Listener(Chain::Listener handle) {           \
        Instance().member.Add(std::move(handle));                       \
    }                                                                   \
    static void Remove##Name##Listener(const Chain::Listener& handle) { \
        if (InputManager* hub = Existing()) hub->member.Remove(handle); \
    }

/// Turns touches, the mouse and keys into gestures, in screen pixels, and the back key into "AndroidBackKey".
/// It goes with its scene, and its handlers with it.
class InputManager final : public Script {
public:
    static InputManager& Instance();

    float MouseX() const { return m_position.x; }
    float MouseY() const { return m_position.y; }
    /// The number of fingers in the current gesture.
    int MulTouchLen() const { return m_mulTouchLen; }

    /// Phones read their touches; everything else reads the mouse.
    void SetReadsTouches(bool readsTouches) { m_readsTouches = readsTouches; }

    RINGSIDE_GESTURE(TouchBegin, OnTouchHandle, touchBeginHandle)
    RINGSIDE_GESTURE(TouchMove, OnTouchHandle, touchMoveHandle)
    RINGSIDE_GESTURE(TouchHold, OnTouchHandle, touchHoldHandle)
    RINGSIDE_GESTURE(TouchEnd, OnTouchHandle, touchEndHandle)
    RINGSIDE_GESTURE(Click, OnTouchHandle, clickHandle)
    RINGSIDE_GESTURE(MulTouchBegin, OnMulTouchHandle, mulTouchBeginHandle)
    RINGSIDE_GESTURE(MulTouchHold, OnMulTouchHandle, mulTouchHoldHandle)
    RINGSIDE_GESTURE(MulTouchMove, OnMulTouchHandle, mulTouchMoveHandle)
    RINGSIDE_GESTURE(MulTouchEnd, OnMulTouchEndHandle, mulTouchEndHandle)
    RINGSIDE_GESTURE(Scale, OnScaleHandle, scaleHandle)
    RINGSIDE_GESTURE(KeyDown, OnKeyHandle, keyDownHandle)
    RINGSIDE_GESTURE(KeyUp, OnKeyHandle, keyUpHandle)
    RINGSIDE_GESTURE(KeyHold, OnKeyHoldHandle, keyHoldHandle)
    RINGSIDE_GESTURE(TouchDebug, OnTouchDebugHandle, touchDebugHandle)

    // Each fires its gesture with what was read last.
    void OnTouchBegin() const { touchBeginHandle(MouseX(), MouseY()); }
    void OnTouchMove() const { touchMoveHandle(MouseX(), MouseY()); }
    void OnTouchHold() const { touchHoldHandle(MouseX(), MouseY()); }
    void OnTouchEnd() const { touchEndHandle(MouseX(), MouseY()); }
    void OnClick() const { clickHandle(MouseX(), MouseY()); }
    void OnMulTouchBegin() const { FireFingers(mulTouchBeginHandle); }
    void OnMulTouchHold() const { FireFingers(mulTouchHoldHandle); }
    void OnMulTouchMove() const { FireFingers(mulTouchMoveHandle); }
    void OnMulTouchEnd() const { mulTouchEndHandle(); }
    void OnScale() const;
    void OnKeyDown() const { keyDownHandle(curKey); }
    void OnKeyUp() const { keyUpHandle(curKey); }
    void OnKeyHold() const;
    void OnTouchDebug() const { touchDebugHandle(touchDebugStr); }

private:
    static InputManager* Existing();

    void Awake() override;
    void Update() override;
    void ReadTouches();
    void ReadOneFinger(const Touch& touch);
    void ReadFingers(std::span<const Touch> touches);
    void ReadMouse();
    void ReadKey(const KeyInput& event);
    bool IsClick() const;
    void FireFingers(const OnMulTouchHandle& chain) const;

    bool m_readsTouches = false;
    Vector2 m_position{};
    Vector2 mouseBeginPos{};
    int m_mulTouchLen = 0;
    std::vector<MulTouchData> mulDatas;
    float scaleValue = 0;
    KeyCode curKey = KeyCode::None;
    std::vector<KeyCode> curKeys;
    std::string touchDebugStr;

    OnTouchHandle touchBeginHandle, touchMoveHandle, touchHoldHandle, touchEndHandle, clickHandle;
    OnMulTouchHandle mulTouchBeginHandle, mulTouchHoldHandle, mulTouchMoveHandle;
    OnMulTouchEndHandle mulTouchEndHandle;
    OnScaleHandle scaleHandle;
    OnKeyHandle keyDownHandle, keyUpHandle;
    OnKeyHoldHandle keyHoldHandle;
    OnTouchDebugHandle touchDebugHandle;
};

#undef RINGSIDE_GESTURE

}  // namespace ringside::GameFramework
