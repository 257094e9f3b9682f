#pragma once

#include "engine/core/Namespaces.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

// All of these draw from the Runtime's game generator.
namespace ringside::Tools {

/// Something that GetRandomWeight can pick.
struct RandomObject {
    int Weight = 0;
};

struct AdvertEntity : RandomObject {
    int index = 0;
};

namespace RandomHelper {

/// Both ends are included.
int Random(int minValue, int maxValue);
/// Between the first two numbers, or the only one.
int Random(std::span<const int> range);
bool RandomPercent(int val);

/// `Count` different numbers from minNum up to, but not including, MaxNum; none when there are not that many.
std::optional<std::vector<int>> Randoms(int Count, int minNum, int MaxNum);

/// Any element. Throws std::out_of_range for an empty list.
template <class List>
auto Randm(const List& list) {
    return list.at(Random(0, static_cast<int>(list.size()) - 1));
}

/// Up to `maxNum` different elements. Unless `isClone`, the caller's list is reordered.
template <class T>
std::vector<T> RandomGetNum(std::vector<T>& list, int maxNum, bool isClone) {
    if (isClone) {
        std::vector<T> copy = list;
        return RandomGetNum(copy, maxNum, false);
    }
    std::vector<T> picked;
    for (int last = static_cast<int>(list.size()) - 1; last >= 0 && std::ssize(picked) < maxNum; --last) {
        const int index = Random(0, last);
        picked.push_back(list[index]);
        std::swap(list[index], list[last]);
    }
    return picked;
}

/// The indices of the weights in a random order, the heavier ones more often in front.
std::vector<int> RankByWeight(std::span<const int> weights);

/// `count` elements picked by weight; none unless that is at least one and fewer than all.
template <std::derived_from<RandomObject> T>
std::optional<std::vector<T>> GetRandomWeight(const std::vector<T>& list, int count) {
    if (count <= 0 || count >= std::ssize(list)) return std::nullopt;
    std::vector<int> weights;
    for (const T& element : list) weights.push_back(element.Weight);
    const std::vector<int> ranking = RankByWeight(weights);
    std::vector<T> picked;
    for (int i = 0; i < count; ++i) picked.push_back(list[ranking[i]]);
    return picked;
}

}  // namespace RandomHelper
}  // namespace ringside::Tools

namespace ringside::GameFramework::Util {

/// From min up to, but not including, max.
int Random(int min, int max);
float Random(float min, float max);

/// As Random, but none of `ariseList`. Throws a GameFrameworkException when that leaves no number.
int RandomId(int min, int max, const std::vector<int>& ariseList);

}  // namespace ringside::GameFramework::Util
