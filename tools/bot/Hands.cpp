/*
 * Carries out presses and scrolling as taps, drags and waits on the Playthrough. A selector or
 * node is first resolved to a point where it can be tapped; a node in the tower is dragged towards
 * the middle of the screen if it has no such point or shows too little. Play goes on during each
 * gesture, so handles and tap points are asked for again afterwards instead of being kept.
 */
#include "bot/Hands.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "scenario/Sight.h"

#include <algorithm>

namespace ringside::Bot {
namespace {

constexpr double kLookSeconds = 0.5;
constexpr double kSecondsBetweenQuickTaps = 0.15;
constexpr double kLongestAdvertisement = 60;
constexpr int kMostQuickTaps = 50;
constexpr int kMostDrags = 30;

// Places and lengths in design units, from the lower left corner.

/// No button lies in this column, between the side buttons and those of the tower.
constexpr float kFreeColumn = 155;
constexpr float kMiddle = 800;
constexpr float kNearEnough = 40;
constexpr float kLongestDrag = 900;
/// The tower moves this much farther than the finger.
constexpr float kDragGain = 1.84f;
/// Any faster and the tower is flung.
constexpr float kGentleDragPerSecond = 500;
constexpr float kSwipeBeyond = 1400;
constexpr double kSwipeSeconds = 0.3;

// Tried in this order by CloseWindow, which stops at the first one that can be pressed, so the
// offer goes before the plain close buttons.
constexpr std::string_view kWaysOut[] = {"OffLinePanel/doubleGainBtn#btn",
                                         "closeBtn#btn",
                                         "btnClose#btn",
                                         "closebtn#btn",
                                         "CloseButton#btn",
                                         "ColseButton#btn",
                                         "closeListBtn#btn"};

Vector2 FreePoint(float height) {
    return Vector2{kFreeColumn, height} * Screen::Scale();
}

// Canvas nodes have a rectangle on the screen; scene nodes have none and are projected through the
// camera. Both end up in design units.
float HeightOnScreen(const Node& node) {
    const auto rect = ScreenRect(node);
    return (rect ? rect->Center() : Vector2{Camera::Main()->WorldToScreenPoint(node.Position())}).y / Screen::Scale();
}

}  // namespace

bool Hands::Press(std::string_view selector) {
    for (const Node* node : Sight::FindAll(selector)) {
        if (const auto point = Sight::TapPoint(*node)) {
            PressAt(*point);
            return true;
        }
    }
    return false;
}

void Hands::PressAt(Vector2 point) {
    m_game.TapAt(point);
    m_game.Wait(kLookSeconds);
    // A game that is paused after the first wait is taken to be showing an advertisement.
    if (!Time::IsPaused()) return;
    if (!m_game.Until([] { return !Time::IsPaused(); }, kLongestAdvertisement))
        throw PlayFailure("an advertisement does not end");
    m_game.Wait(kLookSeconds);
}

bool Hands::PressInTower(Handle<Node> node) {
    if (!Reach(node)) return false;
    // Reach has just found a tap point and nothing has moved since, so both dereferences hold.
    PressAt(*Sight::TapPoint(*node));
    return true;
}

void Hands::Drum(Handle<Node> node, const std::function<bool()>& goOn) {
    // The handle is tested before each tap because the node may vanish meanwhile. The cap ends the
    // drumming after 50 taps, about 7.5 s.
    for (int taps = 0; taps < kMostQuickTaps && node && goOn(); ++taps) {
        const auto point = Sight::TapPoint(*node);
        if (!point) return;
        m_game.TapAt(*point);
        m_game.Wait(kSecondsBetweenQuickTaps);
    }
}

/// A sliver at the screen's edge is no place for a finger: at least half of a control must show.
bool ShowsEnough(const Node& node) {
    if (!node.GetComponent<RectTransform>()) return true;
    const auto whole = ScreenRect(node);
    const auto shown = VisibleScreenRect(node);
    return whole && shown && shown->Size().y * 2 >= whole->Size().y;
}

bool Hands::Reach(Handle<Node> node) {
    if (node && (!Sight::TapPoint(*node) || !ShowsEnough(*node))) LookAt(node);
    // Asks only for a tap point, not for half of the control: at the tower's end, a node may come
    // no further into view.
    return node && Sight::TapPoint(*node);
}

void Hands::LookAt(Handle<Node> node) {
    int drags = 0;
    while (drags < kMostDrags && DragTowards(node)) ++drags;
    // Pulled past its top, the tower springs back.
    m_game.Wait(kLookSeconds);
}

bool Hands::DragTowards(Handle<Node> node) {
    if (!node || !node->ActiveInHierarchy() || IsTowerCovered()) return false;
    const float before = HeightOnScreen(*node);
    const float gap = kMiddle - before;
    if (std::abs(gap) < kNearEnough) return false;

    const bool swipes = std::abs(gap) > kSwipeBeyond;
    // Example: a node at height 432 has a gap of 368, so the finger moves 368 / 1.84 = 200, from
    // 700 up to 900, in 0.4 s. A swipe covers half the computed length, since the tower flies on
    // after it.
    const float length = std::clamp(gap / kDragGain / (swipes ? 2 : 1), -kLongestDrag, kLongestDrag);
    m_game.Drag(FreePoint(kMiddle - length / 2), FreePoint(kMiddle + length / 2),
                swipes ? kSwipeSeconds : std::abs(length) / kGentleDragPerSecond);
    // A drag that moved the node by 20 units or less means that the tower is at its end, and stops
    // the loop in LookAt.
    return node && std::abs(HeightOnScreen(*node) - before) > kNearEnough / 2;
}

bool Hands::IsTowerCovered() {
    // The tower has no button of its own at this point, so whatever is hit lies over it.
    return HitTest(FreePoint(kMiddle)) != nullptr;
}

bool Hands::CloseWindow() {
    return std::ranges::any_of(kWaysOut, [this](std::string_view button) { return Press(button); });
}

}  // namespace ringside::Bot
