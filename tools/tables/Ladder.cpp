/*
 * Computes the levels of a section and the prices of rooms from curves looked up by name. Ladder
 * builds each level upon the one before, starting from the section's output. The price functions
 * stack up: RoomOutputFactor scales the first room's output, LevelPrice turns an output into a
 * price, and RoomPrice and ResearchPrice multiply it further.
 */
#include "Ladder.h"

#include <algorithm>
#include <cmath>

namespace ringside {

std::vector<Rung> Ladder(const Curves& curves, const std::string& section) {
    const Curve gain = curves.CurveOf(section + ".gain");
    const auto stages = curves.List(section + ".stages");
    const auto joins = curves.Has(section + ".workers") ? curves.List(section + ".workers") : std::vector<double>();

    std::vector<Rung> rungs = {{.level = 1, .output = curves.Number(section + ".output")}};
    for (int level = 2; level <= curves.Whole(section + ".levels"); ++level) {
        const Rung last = rungs.back();
        const int workers = last.workers + static_cast<int>(std::ranges::count(joins, level));
        // A new worker is the stage's boost, or part of it, so that nobody makes less than before.
        const double boost = std::max(std::ranges::count(stages, level) ? curves.Number("levels.boost") : 1,
                                      1.0 * workers / last.workers);
        // The gain is read at the level being left: an output of 100, a gain of 0.1 and a boost of
        // 2 give 100 * 1.1 * 2 = 220.
        rungs.push_back({level, workers, last.output * (1 + gain.At(last.level)) * boost});
    }
    return rungs;
}

double LevelPrice(const Curves& curves, double output) {
    // The curve gives seconds of output against the output's power of ten: 1000 is looked up at 3,
    // and 60 seconds there make a price of 60000.
    return output * curves.CurveOf("levels.seconds").At(std::log10(output));
}

double RoomOutputFactor(const Curves& curves, int world, int room) {
    return curves.Nth("worlds.firstRoom", world) * std::pow(curves.Number("tower.step"), room - 1);
}

double RoomCostFactor(const Curves& curves, int world, int room) {
    const double first = curves.Number("room.output");
    return LevelPrice(curves, first * RoomOutputFactor(curves, world, room)) / LevelPrice(curves, first);
}

double RoomPrice(const Curves& curves, int world, int room) {
    // This makes the research of room 1 free as well.
    if (room == 1) return 0;
    const double output = curves.Number("room.output") * RoomOutputFactor(curves, world, room);
    return LevelPrice(curves, output) * curves.CurveOf("tower.price").At(room);
}

double ResearchPrice(const Curves& curves, int world, int room) {
    return RoomPrice(curves, world, room) * curves.Number("research.price");
}

}  // namespace ringside
