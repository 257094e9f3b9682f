// The faults, and the overlaps that are meant. Each rule that lets an overlap pass says why.

#include "bot/Pupil.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Sides.h"
#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "layout/Layout.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::Layout {
namespace {

using namespace Guidesystem;

/// Less than a pixel either way is the smoothing of an edge, not an overlap.
constexpr float kLeastOverlap = 1;
/// A card that shows less of itself than this waits off the screen.
constexpr float kLeastShownShare = 0.25f;
/// What covers less of a target than this leaves it easy to tap.
constexpr float kCoveredShare = 0.1f;

float AreaOf(const Rect& rect) {
    const Vector2 size = glm::max(rect.Size(), Vector2{});
    return size.x * size.y;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vector2 size = Intersection(a, b).Size();
    return size.x >= kLeastOverlap && size.y >= kLeastOverlap;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - kLeastOverlap && inner.min.y >= outer.min.y - kLeastOverlap &&
           inner.max.x <= outer.max.x + kLeastOverlap && inner.max.y <= outer.max.y + kLeastOverlap;
}

bool InkOverlaps(const Item& a, const Item& b) {
    if (!Overlap(a.inkBox, b.inkBox)) return false;
    for (const Rect& one : a.ink) {
        for (const Rect& other : b.ink) {
            if (Overlap(one, other)) return true;
        }
    }
    return false;
}

bool IsBelow(const Item& item, const Item& above) {
    return item.node && above.node && item.node->IsChildOf(*above.node);
}

// The rules. An overlap passes when:

/// 1. One of the two is in the scene and the other on a screen canvas: the tower scrolls beneath the fixed bars and
///    windows, and the player drags it out from under them. Only a target must be clear wherever it is.
bool AreOnSeparateLayers(const Item& a, const Item& b) {
    return a.inScene != b.inScene;
}

/// 2. The text is its control's own: it lies below it, or it lies wholly on it below the node that holds both, as a
///    label on its own plate does. On a card, any text that lies wholly on it and is drawn after it is the card's: a
///    line on its window's card, a figure on an inset.
bool BelongsTo(const Item& text, const Item& holder) {
    if (IsBelow(text, holder)) return true;
    if (!Inside(text.inkBox, holder.box)) return false;
    if (holder.role == Role::Card && holder.order < text.order) return true;
    const Node* parent = holder.node ? holder.node->Parent() : nullptr;
    return parent && text.node->IsChildOf(*parent);
}

/// 3. A text wholly on its own plate goes with the plate: whatever the plate is laid over, such as a badge over a
///    portrait's frame, is the plate's business and not the text's.
bool IsOnItsPlateOver(const Item& text, const Item& holder, std::span<const Item> items) {
    for (const Item& plate : items) {
        if (plate.role != Role::Text && plate.order > holder.order && plate.inScene == text.inScene &&
            BelongsTo(text, plate) && Inside(text.inkBox, plate.inkBox)) {
            return true;
        }
    }
    return false;
}

/// 4. What lies on the same plate as the text and is drawn before it, such as the fill of the bar that the text
///    counts, lies beneath the text by design.
bool SharesItsPlate(const Item& text, const Item& holder, std::span<const Item> items) {
    if (holder.order > text.order) return false;
    for (const Item& plate : items) {
        if (plate.role != Role::Text && plate.order <= holder.order && IsBelow(text, plate) && IsBelow(holder, plate) &&
            Inside(text.inkBox, plate.box)) {
            return true;
        }
    }
    return false;
}

/// 5. What is wholly hidden beneath a control, card or figure drawn after it, as the tower's labels are beneath a
///    window and an offer's card waits beneath its head at the edge, is not seen: it collides with nothing, and
///    its edge does not show.
bool IsHidden(const Item& hidden, std::span<const Item> items) {
    for (const Item& item : items) {
        if (item.role != Role::Text && item.order > hidden.order && !IsBelow(hidden, item) &&
            item.inScene == hidden.inScene && Inside(hidden.inkBox, item.inkBox)) {
            return true;
        }
    }
    return false;
}

/// 6. What lies beneath a window's backdrop is dimmed and out of reach: only what the window shows counts.
bool IsInPlay(const Item& item) {
    return !item.beneathBackdrop;
}

/// 7. A card at least as wide as the screen is a bar or a backdrop, meant to run to the edges; and the scene's
///    labels scroll past the edges with the tower.
bool MayPassTheEdge(const Item& item) {
    if (item.inScene || item.role != Role::Card) return item.inScene;
    // A card that shows less than a quarter of itself waits beyond the edge, as a closed offer's card does beside its
    // head, where only the round of its corner could show.
    const bool waits = AreaOf(item.inkBox) < kLeastShownShare * AreaOf(item.box);
    return waits || item.box.Size().x >= Screen::Size().x - kLeastOverlap;
}

/// 8. The guide's arrow and the shade around a forced one lie on their target by design; so does whatever lies
///    below the target or holds it.
bool IsGuidePiece(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->GetComponent<Guidesystem::GuideArrowMono>()) return true;
    }
    return false;
}

bool IsPartOfTarget(const Item& item, const Node& target) {
    return !item.node || item.node->IsChildOf(target) || target.IsChildOf(*item.node) || IsGuidePiece(*item.node);
}

/// 9. While the coach talks, his line takes the tap: only his figure and his bubble may not hide the target.
bool MayCoverWhileTalking(const Item& item) {
    return item.role == Role::Figure || item.role == Role::Card;
}

/// 10. The tower scrolls beneath the fixed bars, and the player drags what they hide out from under them. A control
///     of the tower that a bar covers passes when a drag within the camera's limits brings it clear of that bar and
///     whole onto the screen. So at the foot's end of a drag nothing that the player is meant to tap may lie beneath
///     the bar at the foot, nor at the top, where the game puts the view, beneath the bar at the top. The way forward
///     at the tower's foot, the build button or the research that takes its place once the tower is full, must be
///     clear wherever it shows: it fades away beneath the bar.
constexpr std::string_view kWayForward[] = {"BuildHelpUI", "GroupResearchUI"};

bool IsTheWayForward(const Node& target) {
    for (const Node* above = &target; above; above = above->Parent()) {
        if (std::ranges::find(kWayForward, above->Name()) != std::end(kWayForward)) return true;
    }
    return false;
}

bool CanBeDraggedClear(const Rect& target, const Rect& cover, Moment moment) {
    const float rise = cover.max.y - target.min.y;
    const float sink = target.max.y - cover.min.y;
    return (rise <= moment.towerCanRise && target.max.y + rise <= Screen::Size().y) ||
           (sink <= moment.towerCanSink && target.min.y - sink >= 0);
}

bool MayCoverInTheTower(const Item& item, const Node& target, bool targetInScene, const Rect& shown, Moment moment) {
    if (!targetInScene || item.inScene || IsTheWayForward(target)) return false;
    return CanBeDraggedClear(ScreenRect(target).value_or(shown), item.inkBox, moment);
}

/// 11. What lets the tap through hides nothing from the finger; but the coach's figure hides it from the eye.
bool KeepsTheTap(const Item& item) {
    return item.takesTaps || item.role == Role::Figure;
}

bool IsCoveredBy(const Item& item, const Node& target, const Rect& shown, int targetOrder, bool inScene,
                 Moment moment) {
    if (item.role == Role::Text || !IsInPlay(item) || IsPartOfTarget(item, target) || !KeepsTheTap(item)) return false;
    if (moment.coachTalks && !MayCoverWhileTalking(item)) return false;
    if (MayCoverInTheTower(item, target, inScene, shown, moment)) return false;
    if (item.inScene == inScene ? item.order <= targetOrder : item.inScene) return false;
    const Rect over = Intersection(item.inkBox, shown);
    return HasArea(over) && (AreaOf(over) >= kCoveredShare * AreaOf(shown) || item.inkBox.Contains(shown.Center()));
}

/// 12. A bar as wide as the screen that is drawn over a text covers it on purpose, as the letterbox bars of a staged
///     scene slide in over the main screen's counters.
bool CoversAsABar(const Item& text, const Item& holder) {
    return holder.order > text.order && holder.box.Size().x >= Screen::Size().x - kLeastOverlap;
}

void FindTextCollisions(std::span<const Item> items, std::vector<Finding>& found) {
    std::vector<const Item*> texts;
    for (const Item& item : items) {
        if (item.role == Role::Text && IsInPlay(item) && !IsHidden(item, items)) texts.push_back(&item);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Item& a = *texts[i];
            const Item& b = *texts[j];
            if (AreOnSeparateLayers(a, b) || IsBelow(a, b) || IsBelow(b, a) || !InkOverlaps(a, b)) continue;
            found.push_back({Kind::TextOverText, a.path, b.path, a.inkBox, b.inkBox});
        }
        for (const Item& holder : items) {
            const Item& text = *texts[i];
            if (holder.role == Role::Text || !IsInPlay(holder) || AreOnSeparateLayers(text, holder)) continue;
            if (BelongsTo(text, holder) || !InkOverlaps(text, holder) || IsOnItsPlateOver(text, holder, items) ||
                SharesItsPlate(text, holder, items) || CoversAsABar(text, holder))
                continue;
            found.push_back({Kind::TextOverControl, text.path, holder.path, text.inkBox, holder.box});
        }
    }
}

void FindEdges(std::span<const Item> items, std::vector<Finding>& found) {
    const Rect screen{{}, Screen::Size()};
    for (const Item& item : items) {
        if (!IsInPlay(item) || MayPassTheEdge(item) || Inside(item.box, screen) || IsHidden(item, items)) continue;
        found.push_back({Kind::PastEdge, item.path, "", item.box, screen});
    }
}

int OrderOf(std::span<const Item> items, const Node& node) {
    int order = -1;
    for (const Item& item : items) {
        if (item.node && item.node->IsChildOf(node) && !IsGuidePiece(*item.node)) {
            order = std::max(order, item.order);
        }
    }
    return order;
}

/// A target in the scene, such as a worker, is covered where a tap on its middle goes to the canvas instead.
void FindCoveredInScene(const Node& target, Moment moment, std::vector<Finding>& found) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vector2 point = camera->WorldToScreenPoint(target.Position());
    if (!Rect{{}, Screen::Size()}.Contains(point)) return;
    const Node* hit = HitTest(point);
    if (!hit || IsGuidePiece(*hit)) return;
    const Rect spot{point - 4.f, point + 4.f};
    const Rect cover = ScreenRect(*hit).value_or(Rect{point, point});
    if (!RidesWithTower(*hit) && CanBeDraggedClear(spot, cover, moment)) return;
    found.push_back({Kind::TargetCovered, target.Path(), hit->Path(), spot, cover});
}

void FindCoveredTargets(std::span<const Item> items, std::span<Node* const> targets, Moment moment,
                        std::vector<Finding>& found) {
    for (const Node* target : targets) {
        if (!target || !target->ActiveInHierarchy()) continue;
        if (!ScreenRect(*target)) {
            FindCoveredInScene(*target, moment, found);
            continue;
        }
        const auto shown = VisibleScreenRect(*target);
        if (!shown) continue;
        const auto placement = CanvasSystem::PlacementOf(*target);
        const bool inScene = (placement && placement->inScene) || RidesWithTower(*target);
        const int order = OrderOf(items, *target);
        for (const Item& item : items) {
            if (!IsCoveredBy(item, *target, *shown, order, inScene, moment)) continue;
            found.push_back({Kind::TargetCovered, target->Path(), item.path, *shown, item.inkBox});
        }
    }
}

}  // namespace

std::string_view NameOf(Kind kind) {
    switch (kind) {
        case Kind::TextOverText: return "text over text";
        case Kind::TextOverControl: return "text over a control";
        case Kind::PastEdge: return "past the edge";
        case Kind::TargetCovered: return "target covered";
    }
    return "";
}

std::string Finding::Key() const {
    return fmt::format("{}|{}|{}", static_cast<int>(kind), first, second);
}

std::string Finding::Describe() const {
    if (kind == Kind::PastEdge) return fmt::format("{}: {}", NameOf(kind), first);
    return fmt::format("{}: {} / {}", NameOf(kind), first, second);
}

std::vector<Finding> Inspect(std::span<const Item> items, std::span<Node* const> targets, Moment moment) {
    std::vector<Finding> found;
    FindTextCollisions(items, found);
    FindEdges(items, found);
    FindCoveredTargets(items, targets, moment, found);
    return found;
}

std::vector<Node*> GuideTargets() {
    std::vector<Node*> targets;
    for (const int guide : Bot::OpenGuides()) {
        const GuideData& data = *Guidesystem::GuideSystem::Instance().GuideDatas().at(guide);
        for (const int id : data.GuideArgs2()) {
            // A window over the target shows the way on to it instead.
            for (const auto* marker : {Guidesystem::GuideSystem::Instance().GetArrowMono(id),
                                       Guidesystem::GuideSystem::Instance().GetWayOn(id)}) {
                if (marker && marker->IsShowing() && marker->GetNode().ActiveInHierarchy() &&
                    marker->GetNode().Parent())
                    targets.push_back(marker->GetNode().Parent());
            }
        }
    }
    return targets;
}

}  // namespace ringside::Layout
