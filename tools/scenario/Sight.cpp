/*
 * Tells what is on screen at this moment and where it can be tapped. Searches first collect active
 * nodes by name and then drop those without a visible place. A canvas node is judged by its
 * visible rectangle and a hit test, a scene object by a single point seen through the main camera.
 * Nothing is cached between calls, and the node pointers handed out belong to the scene, so they
 * should be looked up again after the game has moved on.
 */
#include "scenario/Sight.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::Sight {
namespace {

bool IsOnCanvas(const Node& node) {
    return node.GetComponent<RectTransform>() != nullptr;
}

/// The middle of a scene object's collider, or else its origin.
Vector3 MiddleOf(const Node& node) {
    const auto* box = node.GetComponentInChildren<BoxCollider>();
    // The center is given in the space of the collider, which may sit on a child, so the
    // collider's node converts it.
    return box ? box->GetNode().TransformPoint(box->center) : node.Position();
}

std::optional<Vector2> ScenePoint(Vector3 place) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector2 point = camera->WorldToScreenPoint(place);
    return Rect{{}, Screen::Size()}.Contains(point) ? std::optional{point} : std::nullopt;
}

// A scene object yields an empty rectangle around one point: good for its place and for whether it
// is visible, but not for its size.
std::optional<Rect> VisibleRect(const Node& node) {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    if (IsOnCanvas(node)) return VisibleScreenRect(node);
    const auto point = ScenePoint(MiddleOf(node));
    return point ? std::optional{Rect{*point, *point}} : std::nullopt;
}

// "Row(Clone)" gives "Row"; without the mark the whole name stays. The view points into the node's
// own name and must not outlive it.
std::string_view BareName(const Node& node) {
    return std::string_view{node.Name()}.substr(0, node.Name().find("(Clone)"));
}

// A node is added before its children are searched, which gives the order of the scene. An
// inactive node hides its whole branch.
void CollectNamed(const Node& above, std::string_view name, std::vector<Node*>& found) {
    for (const auto& child : above.Children()) {
        if (!child->ActiveSelf()) continue;
        // The same node can be reached twice: for "A/B", with one A inside another, a B below the
        // inner one is found from both.
        if (BareName(*child) == name && std::ranges::find(found, child.Get()) == found.end())
            found.push_back(child.Get());
        CollectNamed(*child, name, found);
    }
}

void DropHidden(std::vector<Node*>& nodes) {
    std::erase_if(nodes, [](const Node* node) { return !VisibleRect(*node); });
}

// Only the center is tested, so a node that is covered there gives no point even if its edges are
// free.
std::optional<Vector2> CanvasTapPoint(const Node& node) {
    const auto rect = VisibleRect(node);
    const Node* hit = rect ? HitTest(rect->Center()) : nullptr;
    if (!hit) return std::nullopt;
    // A label is reached through the control that it lies on.
    const bool reached = hit->IsChildOf(node) || (!node.GetComponent<Selectable>() && node.IsChildOf(*hit));
    return reached ? std::optional{rect->Center()} : std::nullopt;
}

void DumpBelow(const Node& above, std::string& out) {
    for (const auto& child : above.Children()) {
        if (!child->ActiveSelf()) continue;
        const auto* text = child->GetComponent<Text>();
        const auto* control = child->GetComponent<Selectable>();
        const auto rect = text || control || child->GetComponent<BoxCollider>() ? VisibleRect(*child) : std::nullopt;
        if (rect) {
            // Screen y grows upwards, so the top edge is max.y. With a height of 1920, a scale of
            // 2 and max.y at 1800, the line says 60 from the top.
            const Vector2 corner = Vector2{rect->min.x, Screen::Size().y - rect->max.y} / Screen::Scale();
            const Vector2 size = rect->Size() / Screen::Scale();
            out += fmt::format("{} [{:.0f} {:.0f} {:.0f}x{:.0f}]", child->Path(), corner.x, corner.y, size.x, size.y);
            if (text) out += fmt::format(" \"{}\"", text->PlainText());
            if (control && !control->IsInteractable()) out += " (off)";
            if (!text && !TapPoint(*child)) out += " (covered)";
            out += '\n';
        }
        // Children are visited even if their parent got no line, since plain containers are not
        // listed themselves.
        DumpBelow(*child, out);
    }
}

}  // namespace

std::vector<Node*> Named(std::string_view name, const Node& below) {
    std::vector<Node*> found;
    CollectNamed(below, name, found);
    return found;
}

std::vector<Node*> FindAll(std::string_view selector, const Node& below) {
    // The search starts from the given node, whose own name is not compared. The cast lets it
    // share a list with the results; it is not changed here.
    std::vector<Node*> matches{const_cast<Node*>(&below)};
    for (const std::string_view step : SplitField(selector, "/")) {
        const auto bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
        std::vector<Node*> deeper;
        for (const Node* match : matches) CollectNamed(*match, step.substr(0, bracket), deeper);

        // For "Row[2]" the bracket is at 3 and the size is 6, so one character is read from
        // position 4. Hidden nodes go before the index is applied, as it counts visible matches
        // from 0. An index out of range empties the list, and later steps then find nothing.
        if (bracket != std::string_view::npos) {
            int index = 0;
            ParseField(step.substr(bracket + 1, step.size() - bracket - 2), index);
            DropHidden(deeper);
            deeper = index >= 0 && index < std::ssize(deeper) ? std::vector{deeper[index]} : std::vector<Node*>{};
        }
        matches = std::move(deeper);
    }
    // Hidden nodes on the way were kept, unless an index was given, so a visible node can be found
    // below one that has no visible place itself.
    DropHidden(matches);
    return matches;
}

Node* Find(std::string_view selector, const Node& below) {
    const std::vector<Node*> matches = FindAll(selector, below);
    return matches.empty() ? nullptr : matches.front();
}

std::optional<Vector2> TapPoint(const Node& node) {
    if (!IsOnCanvas(node)) return node.ActiveInHierarchy() ? TapPoint(MiddleOf(node)) : std::nullopt;
    if (const auto point = CanvasTapPoint(node)) return point;
    // If the node's own center cannot be tapped, the first button in it gets one try; further
    // buttons are not looked at.
    const auto* button = node.GetComponentInChildren<Button>();
    return button ? CanvasTapPoint(button->GetNode()) : std::nullopt;
}

std::optional<Vector2> TapPoint(Vector3 place) {
    const auto point = ScenePoint(place);
    // A hit on the canvas takes the tap before it gets to the scene.
    return point && !HitTest(*point) ? point : std::nullopt;
}

bool IsClear(const Node& node) {
    const auto whole = ScreenRect(node);
    const auto shown = VisibleScreenRect(node);
    if (!whole || !shown || *whole != *shown) return false;
    // A finger is wider than a pixel: the points lie a little inside the edges.
    const Vector2 inset = glm::min(shown->Size() * 0.5f, Vector2{4 * Screen::Scale()});
    for (const float x : {shown->min.x + inset.x, shown->Center().x, shown->max.x - inset.x}) {
        for (const float y : {shown->min.y + inset.y, shown->Center().y, shown->max.y - inset.y}) {
            const Node* hit = HitTest({x, y});
            if (!hit || !(hit == &node || hit->IsChildOf(node))) return false;
        }
    }
    return true;
}

std::string TextOf(const Node& node) {
    std::string all;
    for (const Text* text : node.GetComponentsInChildren<Text>()) {
        if (VisibleRect(text->GetNode())) all += (all.empty() ? "" : " ") + text->PlainText();
    }
    return all;
}

std::string Dump(const Node& below) {
    std::string out;
    DumpBelow(below, out);
    return out;
}

}  // namespace ringside::Sight
