#pragma once

#include <string>
#include <vector>

#include "Curves.h"

namespace ringside {

/// What one level of a room, the lab or the elevator makes in a second.
struct Rung {
    int level = 0;
    int workers = 1;
    double output = 0;
};

/// Every level of the section "room", "lab" or "elevator".
std::vector<Rung> Ladder(const Curves& curves, const std::string& section);

/// What a level costs in a stage that makes this much energy a second.
double LevelPrice(const Curves& curves, double output);

/// How many times the energy of the very first room this room makes. Both numbers count from 1.
double RoomOutputFactor(const Curves& curves, int world, int room);
/// How many times as dear as the very first room's this room's levels are.
double RoomCostFactor(const Curves& curves, int world, int room);
double RoomPrice(const Curves& curves, int world, int room);
double ResearchPrice(const Curves& curves, int world, int room);

}  // namespace ringside
