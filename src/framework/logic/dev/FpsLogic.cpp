/*
 * Counts frames over windows of at least half a second and draws the resulting rate as a label.
 */
#include "framework/logic/dev/FpsLogic.h"

#include "engine/core/NumberText.h"
#include "engine/input/Screen.h"

#include <cmath>

namespace ringside::GameFramework {
namespace {

constexpr float kWaitTime = 0.5f;
constexpr float kLabelSize = 100;
constexpr GuiStyle kStyle{.fontSize = 20, .textColor = {1, 0, 0, 1}};

}  // namespace

void FpsLogic::Start() {
    m_afterTime = Time::Realtime();
    // The first Update follows in this same frame, before any time has passed.
    m_frames = -1;
}

void FpsLogic::Update() {
    ++m_frames;
    const auto elapsed = static_cast<float>(Time::Realtime() - m_afterTime);
    // This also keeps the division below from ever seeing a zero time.
    if (elapsed < kWaitTime) return;
    // 31 frames in 0.51 seconds give 60.78, which is cut to 60, not rounded.
    m_fpsStr = "FPS:" + FixedText(std::trunc(static_cast<float>(m_frames) / elapsed), 2);
    m_frames = 0;
    m_afterTime = Time::Realtime();
}

void FpsLogic::OnGUI(Gui& gui) {
    gui.Label({Screen::Size().x - kLabelSize, 0, kLabelSize, kLabelSize}, m_fpsStr, kStyle);
}

}  // namespace ringside::GameFramework
