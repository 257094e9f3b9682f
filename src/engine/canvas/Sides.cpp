/*
 * Reads side measures and alignments from text. An alignment is looked up among the names first
 * and otherwise read as two numbers.
 */
#include "engine/canvas/Sides.h"

#include "engine/core/Fields.h"

namespace ringside {
namespace {

constexpr std::pair<std::string_view, Vector2> kPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

}  // namespace

void ParseField(std::string_view text, Sides& sides) {
    Vector4 numbers{};
    ParseField(text, numbers);
    // "1 2 3 4" gives 1 on the left, 2 at the bottom, 3 on the right and 4 at the top.
    sides = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ParseField(std::string_view text, Alignment& alignment) {
    for (const auto& [name, share] : kPoints) {
        if (name != text) continue;
        alignment.share = share;
        return;
    }
    ParseField(text, alignment.share);
}

}  // namespace ringside
