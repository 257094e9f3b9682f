#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/canvas/drawing/Rasterizer.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "layout/Layout.h"

#include <algorithm>
#include <map>

namespace ringside::Layout {
namespace {

/// Fainter than this, the player does not see it.
constexpr float kFaintest = 0.05f;
/// A backdrop at least this opaque hides what lies beneath it from the player's attention.
constexpr float kLeastBackdropAlpha = 0.3f;
constexpr float kBackdropShareOfScreen = 0.95f;
/// The size at which a letter's ink is measured, as a share of which it is kept.
constexpr float kMeasuringSize = 100;

float Area(const Rect& rect) {
    const Vector2 size = glm::max(rect.Size(), Vector2{});
    return size.x * size.y;
}

/// The ink of a letter around its pen, as a share of the font size.
Rect InkOfLetter(char32_t code) {
    static std::map<char32_t, Rect> measured;
    if (const auto known = measured.find(code); known != measured.end()) return known->second;
    Rect ink{{0, 0}, {0.5f, kCapitalHeight}};
    if (Rasterizer* rasterizer = Runtime::Current().Find<Rasterizer>()) {
        const GlyphPicture glyph = rasterizer->DrawGlyph(code, kMeasuringSize, 0);
        const Vector2 corner{glyph.left, glyph.top - glyph.coverage.height};
        ink = {corner / kMeasuringSize,
               (corner + Vector2{glyph.coverage.width, glyph.coverage.height}) / kMeasuringSize};
    }
    return measured.emplace(code, ink).first->second;
}

std::vector<Rect> InkOf(const Text& text, const Placement& placement, const Rect& visible) {
    std::vector<Rect> ink;
    for (const Text::PlacedLetter& letter : text.PlacedLetters()) {
        const Rect share = InkOfLetter(letter.code);
        const Rect local{letter.pen + share.min * letter.size - letter.outline,
                         letter.pen + share.max * letter.size + letter.outline};
        const Rect shown = Intersection(placement.Bounds(local), visible);
        if (HasArea(shown)) ink.push_back(shown);
    }
    return ink;
}

Rect Union(std::span<const Rect> rects) {
    Rect all = rects.front();
    for (const Rect& rect : rects) all = {glm::min(all.min, rect.min), glm::max(all.max, rect.max)};
    return all;
}

std::optional<Role> RoleOf(const CanvasElement& element) {
    if (dynamic_cast<const Text*>(&element)) return Role::Text;
    if (dynamic_cast<const Selectable*>(&element)) return Role::Control;
    const auto* image = dynamic_cast<const Image*>(&element);
    // A control's own plate is the control.
    if (!image || !image->GetSprite() || element.GetNode().GetComponent<Selectable>()) return std::nullopt;
    if (image->GetSprite()->name == "Coach") return Role::Figure;
    // A card is stretched with its edges kept, or it is a picture that takes the taps meant for what lies beneath.
    if (image->GetSprite()->border != Sides{} || image->RaycastTarget()) return Role::Card;
    return std::nullopt;
}

bool IsFaint(const CanvasElement& element, const Placement& placement) {
    const auto* graphic = dynamic_cast<const Graphic*>(&element);
    const float alpha =
        placement.tint.a * (graphic && !dynamic_cast<const Selectable*>(&element) ? graphic->GetColor().a : 1);
    return alpha < kFaintest;
}

/// A see-through or opaque colour over nearly the whole screen, which takes the taps meant for what lies beneath.
bool IsBackdrop(const CanvasElement& element, const Placement& placement) {
    const auto* image = dynamic_cast<const Image*>(&element);
    if (!image || placement.inScene || !image->RaycastTarget() || !placement.blocksRaycasts) return false;
    if (placement.tint.a * image->GetColor().a < kLeastBackdropAlpha) return false;
    const auto shown = placement.VisibleBounds(element.Area());
    return shown && Area(*shown) >= kBackdropShareOfScreen * Area({{}, Screen::Size()});
}

/// What floats over the tower, on the screen's canvas, and follows it as it scrolls: the group behind the windows,
/// with the rooms' menus and the build button, and in the main screen the lab's, the elevator's and the tiers' badges
/// and the elevator's stock. They belong with the scene.
constexpr std::string_view kRidingWithTower[] = {"UI Group - BG", "BioLabMessagePanel#go", "MessagePanel#go",
                                                 "effientBg#go"};

}  // namespace

bool RidesWithTower(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (std::ranges::find(kRidingWithTower, above->Name()) != std::end(kRidingWithTower)) return true;
    }
    return false;
}

std::vector<Item> Survey() {
    const std::vector<CanvasSystem::Placed> placed = Shared<CanvasSystem>().Collect();
    std::size_t backdrop = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (IsBackdrop(*placed[i].element, placed[i].placement)) backdrop = i;
    }
    std::vector<Item> items;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& [element, placement] = placed[i];
        const std::optional<Role> role = RoleOf(*element);
        if (!role || IsFaint(*element, placement)) continue;
        const auto visible = placement.VisibleBounds(element->Area());
        if (!visible && *role != Role::Text) continue;
        Item item{element->GetNode(), element->GetNode().Path(), *role};
        item.box = placement.Bounds(element->Area());
        if (placement.clip) item.box = Intersection(item.box, *placement.clip);
        const Rect screen{{}, Screen::Size()};
        if (*role == Role::Text) {
            // A text may stick out of its box, and its ink is what counts.
            const Rect inside = placement.clip ? Intersection(*placement.clip, screen) : screen;
            item.ink = InkOf(static_cast<const Text&>(*element), placement, inside);
            if (item.ink.empty()) continue;
            // Past the edge, the ink as it would be drawn on a screen without one.
            const Rect unbounded = placement.clip ? *placement.clip : Rect{Vector2{-1e6f}, Vector2{1e6f}};
            const std::vector<Rect> whole = InkOf(static_cast<const Text&>(*element), placement, unbounded);
            item.box = Union(whole);
        } else {
            item.ink = {*visible};
        }
        item.inkBox = Union(item.ink);
        item.order = static_cast<int>(i);
        item.inScene = placement.inScene || RidesWithTower(element->GetNode());
        const auto* graphic = dynamic_cast<const Graphic*>(element);
        item.takesTaps = placement.blocksRaycasts && (!graphic || graphic->RaycastTarget());
        item.beneathBackdrop = i < backdrop;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace ringside::Layout
