#pragma once

#include "engine/core/WallClock.h"
#include "platform/Window.h"

namespace ringside {

/// The machine's clock as last read by the main loop. When the machine has slept, the game can thus still be told
/// that it was left, at the time when it was left.
class LoopClock final : public WallClock {
public:
    std::int64_t UtcMilliseconds() const override { return m_utc; }
    std::int64_t ZoneMilliseconds() const override { return m_zone; }
    void Read() {
        m_utc = SystemClock{}.UtcMilliseconds();
        m_zone = SystemClock{}.ZoneMilliseconds();
    }

private:
    std::int64_t m_utc = SystemClock{}.UtcMilliseconds();
    std::int64_t m_zone = SystemClock{}.ZoneMilliseconds();
};

/// Steps the current Runtime in real time and shows it in the window, until the player or the game ends it.
void RunMainLoop(Window& window, LoopClock& clock);

}  // namespace ringside
