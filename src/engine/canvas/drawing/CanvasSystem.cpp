#include "engine/canvas/drawing/CanvasSystem.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/canvas/drawing/PictureCache.h"
#include "engine/canvas/drawing/Rasterizer.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <optional>

namespace ringside {
namespace {

using Placed = CanvasSystem::Placed;

/// A scene canvas is passed over when its rectangle lies further off the screen than this share of the screen's width.
constexpr float kSceneMargin = 0.4f;

Placement ChildPlacement(Placement placement, const Node& child) {
    Matrix& matrix = placement.toScreen;
    const Vector3& position = child.LocalPosition();
    const Vector3& scale = child.LocalScale();
    // Most nodes are only shifted.
    if (child.LocalRotation() == kNoRotation && scale == Vector3{1}) {
        matrix[3] += matrix[0] * position.x + matrix[1] * position.y;
    } else {
        matrix *= Compose({position.x, position.y, 0}, child.LocalRotation(), scale);
    }
    return placement;
}

CanvasElement* AsEnabledElement(const Owned<Component>& component) {
    return component->IsEnabled() ? component->AsCanvasElement() : nullptr;
}

void Walk(const Node& node, Placement placement, std::vector<Placed>& found) {
    const std::size_t first = found.size();
    for (const auto& component : node.Components()) {
        if (CanvasElement* element = AsEnabledElement(component)) {
            element->Affect(placement);
            found.push_back({element});
        }
    }
    for (std::size_t i = first; i < found.size(); ++i) found[i].placement = placement;

    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) Walk(*child, ChildPlacement(placement, *child), found);
    }
}

/// As Walk, but keeps only the elements that take the pointer at the point. Below a node that lets the pointer
/// through, none can take it, as no element below gives that back.
void WalkTaking(const Node& node, Placement placement, Vector2 screenPoint, std::vector<Placed>& found) {
    const auto& components = node.Components();
    bool anyElement = false;
    for (const auto& component : components) {
        if (CanvasElement* element = AsEnabledElement(component)) {
            element->Affect(placement);
            anyElement = true;
        }
    }
    if (!placement.blocksRaycasts) return;
    if (anyElement) {
        for (const auto& component : components) {
            CanvasElement* element = AsEnabledElement(component);
            if (!element) continue;
            const auto area = element->HitArea();
            if (area && placement.Covers(*area, screenPoint)) found.push_back({element, placement});
        }
    }
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) WalkTaking(*child, ChildPlacement(placement, *child), screenPoint, found);
    }
}

/// The order in which the canvas draws, from the back: screen canvases over scene canvases, then by sorting order.
auto LayerOf(const Placed& item) {
    return std::pair{!item.placement.inScene, item.placement.order};
}

bool IsNearScreen(const Rect& bounds) {
    const Vector2 margin{Screen::Size().x * kSceneMargin};
    return HasArea(Intersection({bounds.min - margin, bounds.max + margin}, {{}, Screen::Size()}));
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Runtime& runtime = Runtime::Current();
    runtime.Hook(Phase::Pointer, [] {
        Shared<StepHits>().Open();
        Shared<EventSystem>().Process();
    });
    runtime.Hook(Phase::Layout, [] {
        Shared<StepHits>().Close();
        UpdateLayout();
    });
    runtime.Hook(Phase::Draw, {this, &CanvasSystem::Draw});
    runtime.Hook(Phase::Destruction, [] { Shared<StepHits>().Close(); });
}

void CanvasSystem::Add(Canvas& canvas) {
    (canvas.Space() == CanvasSpace::Screen ? m_onScreen : m_inScene).emplace_back(canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvas.Space() == CanvasSpace::Screen ? m_onScreen : m_inScene, Handle<Canvas>{canvas});
}

void CanvasSystem::FitScreenCanvases() {
    for (const Handle<Canvas>& canvas : m_onScreen) canvas->FitScreen();
}

std::vector<Placed> CanvasSystem::RootsInView() const {
    std::vector<Placed> inView;
    for (const Handle<Canvas>& canvas : m_inScene) {
        const auto placement = canvas->RootPlacement();
        if (placement && IsNearScreen(placement->Bounds(canvas->Area()))) inView.push_back({canvas.Get(), *placement});
    }
    std::ranges::stable_sort(inView, std::greater{}, [](const Placed& root) { return root.placement.toScreen[3].z; });
    for (const Handle<Canvas>& canvas : m_onScreen) inView.push_back({canvas.Get(), *canvas->RootPlacement()});
    return inView;
}

std::vector<Placed> CanvasSystem::Collect() const {
    std::vector<Placed> found;
    for (const Placed& root : RootsInView()) Walk(root.element->GetNode(), root.placement, found);
    if (!std::ranges::is_sorted(found, {}, LayerOf)) std::ranges::stable_sort(found, {}, LayerOf);
    return found;
}

std::vector<Placed> CanvasSystem::CollectTaking(Vector2 screenPoint) const {
    // A stable sort keeps the order that these have among all that Collect gives.
    std::vector<Placed> found;
    for (const Placed& root : RootsInView()) WalkTaking(root.element->GetNode(), root.placement, screenPoint, found);
    if (!std::ranges::is_sorted(found, {}, LayerOf)) std::ranges::stable_sort(found, {}, LayerOf);
    return found;
}

std::optional<Placement> CanvasSystem::PlacementOf(const Node& node) {
    std::optional<Placement> placement;
    if (const auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->IsOutermost()) {
        if (canvas->IsEnabled()) placement = canvas->RootPlacement();
    } else if (const auto above = node.Parent() ? PlacementOf(*node.Parent()) : std::nullopt) {
        placement = ChildPlacement(*above, node);
    }
    if (!placement) return std::nullopt;
    for (const auto& component : node.Components()) {
        if (const CanvasElement* element = AsEnabledElement(component)) element->Affect(*placement);
    }
    return placement;
}

void CanvasSystem::Draw() {
    // The screen may have changed its size since the last step.
    UpdateLayout();
    PictureCache& cache = Shared<PictureCache>();
    cache.Tidy();
    const std::vector<Placed> placed = Collect();
    const auto paint = [&] {
        for (const auto& [element, placement] : placed) {
            if (placement.tint.a <= 0) continue;
            Painter painter{placement};
            element->Paint(painter);
        }
    };
    // A window that opens brings many sprites at once. They are met one by one, so the canvas is painted once to
    // note them, and again once they have been rasterised side by side.
    const auto rasterizer = Runtime::Current().Find<Rasterizer>();
    if (!rasterizer || !rasterizer->DrawsSvgsSideBySide()) return paint();
    Frame& frame = Shared<Frame>();
    const Frame::Mark before = frame.MarkNow();
    cache.NoteNewSprites();
    NoteNewSpriteTextures();
    paint();
    // Particles draw their sprites' own textures.
    const bool newTextures = DrawNotedSpriteTextures();
    const bool newSprites = cache.RasteriseNoted(*rasterizer);
    if (!newSprites && !newTextures) return;
    frame.Rewind(before);
    frame.sceneAsBefore = newSprites;
    paint();
}

}  // namespace ringside
