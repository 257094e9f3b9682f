/*
 * Draws random numbers, samples and weighted rankings. Every draw ends in one of the two
 * Util::Random functions and so advances the one generator of the current Runtime. The integer
 * version there excludes its upper end; the one in RandomHelper adds 1 to include it.
 */
#include "framework/util/RandomHelper.h"

#include "engine/core/Runtime.h"
#include "framework/GameFrameworkException.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace ringside::Tools::RandomHelper {

int Random(int minValue, int maxValue) {
    return Util::Random(minValue, maxValue + 1);
}

int Random(std::span<const int> range) {
    if (range.empty()) throw std::out_of_range("A range to draw from has no numbers.");
    return range.size() > 1 ? Random(range[0], range[1]) : range[0];
}

bool RandomPercent(int val) {
    // Draws 0 to 99, so a `val` of 0 never succeeds and 100 always does.
    return Util::Random(0, 100) < val;
}

std::optional<std::vector<int>> Randoms(int Count, int minNum, int MaxNum) {
    // From 1 up to 4 there are 4 - 1 = 3 numbers, so a Count of 3 passes and 4 gives none.
    if (MaxNum < minNum || MaxNum - minNum < Count) return std::nullopt;
    std::vector<int> candidates(MaxNum - minNum);
    std::iota(candidates.begin(), candidates.end(), minNum);
    return RandomGetNum(candidates, Count, false);
}

std::vector<int> RankByWeight(std::span<const int> weights) {
    // Starting at the number of weights keeps the range below from being empty when all weights
    // are 0.
    const int total = std::accumulate(weights.begin(), weights.end(), static_cast<int>(weights.size()));
    std::vector<int> scores;
    // Weights 1 and 3 give a total of 6 and scores of 2 to 7 and 4 to 9, so the lighter one can
    // still win.
    for (const int weight : weights) scores.push_back(weight + Util::Random(0, total) + 1);

    std::vector<int> ranking(weights.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    std::ranges::stable_sort(ranking, [&](int a, int b) { return scores[a] > scores[b]; });
    return ranking;
}

}  // namespace ringside::Tools::RandomHelper

namespace ringside::GameFramework::Util {

int Random(int min, int max) {
    return Runtime::Current().GameRandom().Next(min, max);
}

float Random(float min, float max) {
    return Runtime::Current().GameRandom().Range(min, max);
}

int RandomId(int min, int max, const std::vector<int>& ariseList) {
    const std::set<int> taken(ariseList.begin(), ariseList.end());
    // Without this check the loop below would never end on a full range. The set counts duplicates
    // once, and ids outside the range do not matter.
    const auto takenInRange = std::ranges::count_if(taken, [&](int id) { return id >= min && id < max; });
    if (takenInRange >= std::int64_t{max} - min) ThrowMisuse("Every id from {0} to {1} is taken.", min, max);

    int id = Random(min, max);
    while (taken.contains(id)) id = Random(min, max);
    return id;
}

}  // namespace ringside::GameFramework::Util
