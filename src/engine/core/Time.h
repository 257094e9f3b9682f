#pragma once

#include <cstdint>

/// Game time, counted in logic steps. The time of day is the Runtime's WallClock.
namespace ringside::Time {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStep = 1.0f / kStepsPerSecond;

/// The game time of this step: kStep, or 0 while game time is paused.
float DeltaTime();
/// Game seconds since the start.
double Now();
/// Seconds since the start, pauses included.
double Realtime();
std::int64_t FrameCount();

/// While game time is paused the frames go on, but waits, tweens, animators and physics stand still.
void SetPaused(bool paused);
bool IsPaused();

}  // namespace ringside::Time
