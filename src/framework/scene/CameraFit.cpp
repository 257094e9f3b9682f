/*
 * Fits an orthographic camera to the screen's shape. Start notes the camera's own size before the
 * first fit overwrites it, and Update works from that noted size whenever the screen changes, so
 * repeated resizing does not add up. The two subclasses supply only the formula.
 */
#include "framework/scene/CameraFit.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace ringside::GameFramework {

void CameraFit::Start() {
    if (const Camera* camera = GetNode().GetComponent<Camera>()) m_designSize = camera->orthographicSize;
    Update();
}

void CameraFit::Update() {
    // The new size is stored even when it is unchanged, and the old one is compared. The zero
    // start value makes the first call fit.
    if (std::exchange(m_fittedScreen, Screen::Size()) == Screen::Size()) return;
    if (Camera* camera = GetNode().GetComponent<Camera>()) {
        camera->orthographicSize = FittedSize(m_designSize, m_fittedScreen);
    }
}

float CameraAdjust::FittedSize(float designSize, Vector2 screen) const {
    const auto designHeight = static_cast<float>(ManualHeight);
    // On a 1080 by 2400 screen this is 720 / 1080 * 2400 = 1600, and 1600 / 1280 enlarges the
    // camera 1.25 times. Wider screens keep the design size.
    const float height = std::nearbyint(static_cast<float>(ManualWidth) / screen.x * screen.y);
    return designSize * (std::max(height, designHeight) / designHeight);
}

float ScreenFitCamera::FittedSize(float designSize, Vector2 screen) const {
    // The size is half the visible height, so 10.8 units of width at 1080 by 2400 need 10.8 / 0.9
    // = 12.
    return std::max(designSize, devWidth / (2 * screen.x / screen.y));
}

}  // namespace ringside::GameFramework
