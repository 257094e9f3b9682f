#pragma once

#include "engine/scene/Script.h"

namespace ringside::GameFramework {

/// Enlarges its node's camera on screens that are taller than the design, so that the design's width stays in view.
/// It follows the screen, since a window can be resized.
class CameraFit : public Script {
private:
    /// The size for that screen, given the camera's own.
    virtual float FittedSize(float designSize, Vector2 screen) const = 0;

    void Start() final;
    void Update() final;

    float m_designSize = 0;
    Vector2 m_fittedScreen{0};
};

/// Fits by a design resolution in pixels.
class CameraAdjust final : public CameraFit {
public:
    int ManualWidth = 720;
    int ManualHeight = 1280;

private:
    float FittedSize(float designSize, Vector2 screen) const override;

    RINGSIDE_FIELDS(CameraAdjust, (Script), ManualWidth, ManualHeight)
};

/// Fits by a design width in world units.
class ScreenFitCamera final : public CameraFit {
public:
    float devWidth = 10.8f;
    float devHeight = 19.2f;

private:
    float FittedSize(float designSize, Vector2 screen) const override;

    RINGSIDE_FIELDS(ScreenFitCamera, (Script), devWidth, devHeight)
};

}  // namespace ringside::GameFramework
