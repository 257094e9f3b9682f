#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Script.h"
#include "framework/bus/MsgDispatcher.h"

#include <cstdint>

namespace ringside {

/// Moves the camera up and down the tower: by drags, with a fling after a swipe and a spring above the top, or where
/// the tutorial asks. Touches count in the pixels of the design's width, so they feel the same in any window.
class GodViewCamera final : public Script, public Listener {
public:
    /// Null outside the game's scene.
    static GodViewCamera* Inst();

    void PauseCamera(bool i) { isMovePause = i; }
    /// Whether the view stands at the tower's foot, where a drag ends, or at its top, where the game puts it.
    bool IsAtFoot() const;
    bool IsAtTop() const;
    /// How far the view can still go down the tower, and up it, within its limits, in units.
    float RoomBelow() const;
    float RoomAbove() const;
    /// Draws nothing while it is true.
    void TestHideMode(bool i);

    float moveSpeedMax = 0.5f;
    /// Slows drags above the top.
    float limitSpeed = 0.5f;
    float maxRangeY = 0;
    bool isMovePause = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckLock();
    void OnGroupHeight(const Args& args);
    void OnGuideMove(const Args& args);
    void OnTouchBeginHandle(float x, float y);
    void OnTouchHandle(float x, float y);
    void OnTouchEndHandle(float x, float y);

    void MoveCamera(Vector2 drag);
    void Fling();
    void SpringBack();
    void CkeckCalibration() { IsStartCalibration = IsAboveTop(); }
    void LimitRange();
    void LimitSeepd() { moveSpeed = moveSpeedMax * (IsAboveTop() ? limitSpeed : 1); }
    bool IsAboveTop() const { return cameraPos.y > maxRangeY; }

    Handle<Camera> m_Camera;
    int cullingMask = -1;
    Vector3 cameraPos{0};
    float moveSpeed = 0.5f;
    float minRangeY = 0;
    bool LockCamera = true;

    bool m_IsTouchBegin = false;
    /// The touch two moves ago, and one move ago.
    Vector2 startPos{0}, afterTouchPos{0};
    /// The logic steps of those samples, and of the finger's latest move.
    std::int64_t m_StartStep = 0, m_AfterTouchStep = 0, m_LastMoveStep = 0;
    Vector2 m_LerpVec{0};
    bool m_UnderInertia = false;
    /// Of the fling, in units a step.
    float DragSpeed = 0;
    bool IsStartCalibration = false;

    RINGSIDE_FIELDS(GodViewCamera, (Script), moveSpeedMax, moveSpeed, limitSpeed, maxRangeY, isMovePause)
};

/// Holds the camera still while a flat collider lies at its node, and releases it otherwise.
class UICamerRay final : public Script {
    void Update() override;
};

}  // namespace ringside
