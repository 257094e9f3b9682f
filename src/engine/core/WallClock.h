#pragma once

#include <cstdint>

namespace ringside {

/// The time of day, which runs on while the game is closed.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Milliseconds since 1970-01-01 00:00 universal time. Neither the time zone nor summer time moves it.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// How far the player's time zone, summer time included, is ahead of universal time at present.
    virtual std::int64_t ZoneMilliseconds() const = 0;
    /// Milliseconds since 1970-01-01 00:00 in the player's time zone, summer time included.
    std::int64_t LocalMilliseconds() const { return UtcMilliseconds() + ZoneMilliseconds(); }
    /// Told of every logic step.
    virtual void OnStep(double /*seconds*/) {}
};

/// The machine's clock.
class SystemClock final : public WallClock {
public:
    std::int64_t UtcMilliseconds() const override;
    std::int64_t ZoneMilliseconds() const override;
};

/// A clock that moves only with the logic steps, or when told to.
class VirtualClock final : public WallClock {
public:
    /// 2025-06-02 12:00, far from the hours at which a day changes.
    static constexpr std::int64_t kDefaultStart = 1'748'865'600'000;

    /// In a zone of universal time until told otherwise.
    std::int64_t UtcMilliseconds() const override;
    std::int64_t ZoneMilliseconds() const override { return m_zone; }
    void OnStep(double seconds) override { Advance(seconds); }

    /// Sets the wall time of the present zone.
    void Set(std::int64_t localMilliseconds);
    /// Negative seconds set the clock back.
    void Advance(double seconds) { m_elapsed += seconds; }
    /// Moves the wall time as summer time or a journey does: the time that has passed stays as it was.
    void SetZone(std::int64_t millisecondsAhead) { m_zone = millisecondsAhead; }

private:
    std::int64_t m_start = kDefaultStart;
    std::int64_t m_zone = 0;
    double m_elapsed = 0;
};

}  // namespace ringside
