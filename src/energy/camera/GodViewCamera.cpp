#include "energy/camera/GodViewCamera.h"

#include "economy/GameManager.h"
#include "economy/ModuleOpenConst.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/PointerEvents.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "framework/input/InputManager.h"
#include "framework/util/Util.h"
#include "tutorial/GuideSystem.h"

#include <algorithm>
#include <cmath>

namespace ringside {
namespace {

constexpr float kPixelsPerDragUnit = 35;
/// How far the camera may be pulled above the top.
constexpr float offsetY = 1;
/// The lowest height over a tower without rooms.
constexpr float kEmptyTowerHeight = 2;
constexpr float CalibrationSpeed = 12;
/// A swipe must be longer than this to fling.
constexpr float dragMaxDistance = 10;
/// A finger that rested longer than this before it let go throws nothing.
constexpr std::int64_t kStillSteps = 9;
/// The fastest fling, in units a step: a hard flick carries the camera about four storeys on.
constexpr float smoothSpeed = 1;
/// The share of a fling's speed that each step keeps, as in the lists.
constexpr float kFriction = 0.965f;
constexpr float kAtRest = 0.01f;
constexpr float kGlideSeconds = 1;

Vector2 InDesignPixels(float x, float y) {
    return Vector2{x, y} / Screen::Scale();
}

/// A list or a slider keeps the drags that begin on it.
bool IsOnDraggableControl(Vector2 screenPoint) {
    const Node* hit = HitTest(screenPoint);
    return hit && hit->GetComponentInParent<IDragHandler>();
}

}  // namespace

GodViewCamera* GodViewCamera::Inst() {
    return Shared<Handle<GodViewCamera>>().Get();
}

void GodViewCamera::Awake() {
    Shared<Handle<GodViewCamera>>() = this;
}

void GodViewCamera::Start() {
    m_Camera = GetNode().GetComponent<Camera>();
    cullingMask = m_Camera->cullingMask;
    cameraPos = GetNode().Position();

    InputManager::AddTouchBeginListener({this, &GodViewCamera::OnTouchBeginHandle});
    InputManager::AddTouchMoveListener({this, &GodViewCamera::OnTouchHandle});
    InputManager::AddTouchEndListener({this, &GodViewCamera::OnTouchEndHandle});
    Listen(LogicEvent::Logic_SendGroupHeight, &GodViewCamera::OnGroupHeight);
    Listen(LogicEvent::Logic_GuideMoveCamera, &GodViewCamera::OnGuideMove);
    Listen(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::LockCamera), &GodViewCamera::CheckLock);
    CheckLock();
}

void GodViewCamera::OnDestroy() {
    InputManager::RemoveTouchBeginListener({this, &GodViewCamera::OnTouchBeginHandle});
    InputManager::RemoveTouchMoveListener({this, &GodViewCamera::OnTouchHandle});
    InputManager::RemoveTouchEndListener({this, &GodViewCamera::OnTouchEndHandle});
    StopListening();
}

void GodViewCamera::TestHideMode(bool i) {
    m_Camera->cullingMask = i ? 0 : cullingMask;
}

void GodViewCamera::CheckLock() {
    LockCamera = !GameManager::Instance().IsModuleOpen(ModuleOpenConst::LockCamera);
}

void GodViewCamera::OnGroupHeight(const Args& args) {
    if (const auto height = args.Find<float>(0)) minRangeY = kEmptyTowerHeight - *height;
}

void GodViewCamera::OnGuideMove(const Args& args) {
    const auto height = args.Find<float>(0);
    if (!height) return;
    isMovePause = true;
    Util::Log("移动距离", *height);
    if (!args.Get<bool>(1)) {
        cameraPos.y = *height;
        return;
    }
    Tweens::Value(*this, cameraPos.y, *height, kGlideSeconds, {this, [this](float y) { cameraPos.y = y; }})
        .OnComplete([] { GuideSystem::SendGuideEvent(GuideConst::OverEvent::MoveCamerOver); });
}

void GodViewCamera::OnTouchBeginHandle(float x, float y) {
    if (LockCamera || IsOnDraggableControl({x, y})) return;
    IsStartCalibration = false;
    m_UnderInertia = false;
    m_IsTouchBegin = true;
    startPos = afterTouchPos = InDesignPixels(x, y);
    m_StartStep = m_AfterTouchStep = m_LastMoveStep = Time::FrameCount();
}

void GodViewCamera::OnTouchHandle(float x, float y) {
    if (LockCamera || Input::TouchCount() > 1 || !m_IsTouchBegin) return;
    const Vector2 handlePos = InDesignPixels(x, y);
    MoveCamera(startPos - handlePos);
    startPos = std::exchange(afterTouchPos, handlePos);
    m_LastMoveStep = Time::FrameCount();
    m_StartStep = std::exchange(m_AfterTouchStep, m_LastMoveStep);
}

void GodViewCamera::OnTouchEndHandle(float x, float y) {
    if (LockCamera || !m_IsTouchBegin) return;
    m_IsTouchBegin = false;
    CkeckCalibration();

    const Vector2 swipe = startPos - InDesignPixels(x, y);
    const float length = glm::length(swipe);
    if (length <= dragMaxDistance || IsAboveTop() || Time::FrameCount() - m_LastMoveStep > kStillSteps) return;
    m_LerpVec = swipe / length;
    // The camera runs on at the finger's last speed, and no faster. A slow frame holds several steps, so the speed
    // counts the steps that the swipe took.
    const auto steps = static_cast<float>(std::max<std::int64_t>(Time::FrameCount() - m_StartStep, 1));
    DragSpeed = std::min(length * moveSpeed / kPixelsPerDragUnit / steps, smoothSpeed);
    m_UnderInertia = true;
}

void GodViewCamera::MoveCamera(Vector2 drag) {
    cameraPos.y += drag.y * moveSpeed / kPixelsPerDragUnit;
}

void GodViewCamera::Update() {
    if (isMovePause) return;
    if (m_UnderInertia) Fling();
    if (IsStartCalibration) SpringBack();
    LimitRange();
    LimitSeepd();
    GetNode().SetPosition(cameraPos);
}

void GodViewCamera::Fling() {
    if (Time::DeltaTime() == 0) return;
    if (IsAboveTop()) DragSpeed /= 2;
    cameraPos.y += m_LerpVec.y * DragSpeed;
    DragSpeed *= kFriction;
    if (DragSpeed > kAtRest) return;
    m_UnderInertia = false;
    CkeckCalibration();
}

bool GodViewCamera::IsAtFoot() const {
    return cameraPos.y <= minRangeY + kAtRest;
}

bool GodViewCamera::IsAtTop() const {
    return cameraPos.y >= maxRangeY - kAtRest;
}

float GodViewCamera::RoomBelow() const {
    return std::max(cameraPos.y - minRangeY, 0.f);
}

float GodViewCamera::RoomAbove() const {
    return std::max(maxRangeY - cameraPos.y, 0.f);
}

void GodViewCamera::SpringBack() {
    cameraPos.y = glm::mix(cameraPos.y, maxRangeY, Clamp01(Time::DeltaTime() * CalibrationSpeed));
    if (std::abs(cameraPos.y - maxRangeY) <= kAtRest) IsStartCalibration = false;
}

// The bottom wins where the two limits cross.
void GodViewCamera::LimitRange() {
    cameraPos.y = std::max(std::min(cameraPos.y, maxRangeY + offsetY), minRangeY);
}

void UICamerRay::Update() {
    GodViewCamera* camera = GodViewCamera::Inst();
    if (camera) camera->PauseCamera(static_cast<bool>(Physics2D::OverlapPoint(GetNode().Position())));
}

}  // namespace ringside
