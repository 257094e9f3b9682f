#pragma once

#include <cstdint>

namespace ringside {

/// The time of day, which runs on while the game is closed.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Milliseconds since 1970-01-01 00:00 in the player's time zone, summer time included.
    virtual std::int64_t LocalMilliseconds() const = 0;
    /// Told of every logic step.
    virtual void OnStep(double /*seconds*/) {}
};

/// The machine's clock.
class SystemClock final : public WallClock {
public:
    std::int64_t LocalMilliseconds() const override;
};

/// A clock that moves only with the logic steps, or when told to.
class VirtualClock final : public WallClock {
public:
    /// 2025-06-02 12:00, far from the hours at which a day changes.
    static constexpr std::int64_t kDefaultStart = 1'748'865'600'000;

    std::int64_t LocalMilliseconds() const override;
    void OnStep(double seconds) override { Advance(seconds); }

    void Set(std::int64_t localMilliseconds);
    /// Negative seconds set the clock back.
    void Advance(double seconds) { m_elapsed += seconds; }

private:
    std::int64_t m_start = kDefaultStart;
    double m_elapsed = 0;
};

}  // namespace ringside
