/*
 * Obeys the tutorial: it taps the coach's dialog onwards and taps whatever the guides' arrows
 * point at. FollowArrow walks through the markers of the open guides, and TapTarget decides for
 * each whether it can be tapped now. The times kept in m_triedAt stop an arrow that does not react
 * from taking up every turn.
 */
#include "bot/Pupil.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/controls/Selectable.h"
#include "scenario/Sight.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"

#include <algorithm>

namespace ringside::Bot {
namespace {

constexpr double kReadingSeconds = 1;
constexpr double kSecondsBetweenTries = 10;
/// A scene's arrow hovers this far above what it means.
constexpr float kSceneArrowGap = 1.5f;

// A marker without a screen rectangle belongs to the scene and means the spot below it. A canvas
// marker means its parent, but only if a tap on the visible centre would land on the parent's own
// control or on one beside it; otherwise something covers it and there is no point.
std::optional<Vector2> TargetPoint(const Node& marker) {
    const Node& target = *marker.Parent();
    if (!ScreenRect(marker)) return Sight::TapPoint(marker.Position() - Vector3{0, kSceneArrowGap, 0});
    const auto rect = VisibleScreenRect(target);
    const Node* hit = rect ? HitTest(rect->Center()) : nullptr;
    // Some arrows lie beside their button, in a node of the same size.
    const Selectable* control = hit ? hit->GetComponentInParent<Selectable>() : nullptr;
    const bool isReached = control && (hit->IsChildOf(target) || target.IsChildOf(*control->GetNode().Parent()));
    return isReached ? std::optional{rect->Center()} : std::nullopt;
}

}  // namespace

bool Pupil::HearCoach() {
    if (!GuideSystem::Instance().IsDialogGuideRuning()) return false;
    m_game.Wait(kReadingSeconds);
    m_hands.Press("GuideDialog/Dialog#btn");
    // The turn is spent even if the dialog could not be pressed.
    return true;
}

bool Pupil::FollowArrow() {
    for (const int guide : OpenGuides()) {
        const GuideData& data = *GuideSystem::Instance().GuideDatas().at(guide);
        if (data.eGuide != EGuide::DiglogClick) continue;
        const std::vector<int> markers = data.GuideArgs2();
        // The arrow inside a window comes last in the list.
        if (std::any_of(markers.rbegin(), markers.rend(), [this](int id) { return TapTarget(id); })) return true;
    }
    return false;
}

bool Pupil::TapTarget(int markerId) {
    const GuideArrowMono* marker = GuideSystem::Instance().GetArrowMono(markerId);
    if (!marker || !marker->IsActive() || !marker->GetNode().ActiveInHierarchy()) return false;
    const auto tried = m_triedAt.find(markerId);
    // An arrow tried at 100 s is skipped until 110 s, which leaves the player free for other
    // things.
    if (tried != m_triedAt.end() && m_game.PlayTime() < tried->second + kSecondsBetweenTries) return false;

    const Handle<Node> node = marker->GetNode();
    // A covered tower cannot be dragged. Leaving before the try is recorded lets the arrow be
    // followed as soon as the cover is gone.
    if (!TargetPoint(*node) && Hands::IsTowerCovered()) return false;
    m_triedAt[markerId] = m_game.PlayTime();
    if (!TargetPoint(*node)) m_hands.LookAt(node);
    // Dragging takes time, in which the marker may have vanished, so the handle and the point are
    // checked again.
    const auto point = node ? TargetPoint(*node) : std::nullopt;
    if (!point) return false;

    if (onArrow) onArrow(markerId);
    m_hands.PressAt(*point);
    // A boost asks before it is bought.
    m_hands.Press("enter#btn");
    return true;
}

std::vector<int> OpenGuides() {
    std::vector<int> ids;
    for (const auto& [id, guide] : GuideSystem::Instance().GuideDatas()) {
        if (guide->state == EGuideState::Active || guide->state == EGuideState::Runing) ids.push_back(id);
    }
    return ids;
}

}  // namespace ringside::Bot
