#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// What the player sees of the screen, and where it reads badly. Rectangles are in screen pixels from the lower left.
namespace ringside::Layout {

/// What a thing on the screen is to the player.
enum class Role {
    Text,
    /// Anything that takes a tap: a button, a toggle, a slider.
    Control,
    /// A picture stretched with its edges kept, or one that takes taps: a card, a plate, a pop-up's frame, a bubble.
    Card,
    /// The coach's figure.
    Figure,
};

struct Item {
    Handle<Node> node;
    std::string path;
    Role role;
    /// The whole rectangle, as it would be drawn on a screen without edges, but inside any mask.
    Rect box;
    /// The ink of each letter, or the box for anything else, clipped to what shows.
    std::vector<Rect> ink;
    /// The union of the ink.
    Rect inkBox;
    /// From the back to the front.
    int order = 0;
    /// In the scene, or on a canvas that scrolls with it.
    bool inScene = false;
    /// It keeps a tap from what lies beneath.
    bool takesTaps = false;
    /// Under the backdrop of a window, which dims it and takes its taps.
    bool beneathBackdrop = false;
};

/// Everything that shows, from the back to the front.
std::vector<Item> Survey();
/// Whether the node lies on the screen's canvas but floats over the tower, and scrolls with it.
bool RidesWithTower(const Node& node);

enum class Kind {
    /// A text whose ink touches another text's ink.
    TextOverText,
    /// A text whose ink lies on a control, card or figure that it does not belong to.
    TextOverControl,
    /// A control, card or text that runs past the edge of the screen.
    PastEdge,
    /// What the player is meant to tap now lies under another control, card or figure.
    TargetCovered,
};
inline constexpr int kKinds = 4;
std::string_view NameOf(Kind kind);

struct Finding {
    Kind kind;
    std::string first, second;
    Rect firstRect, secondRect;

    /// The same fault seen in another state.
    std::string Key() const;
    std::string Describe() const;
};

/// What the player can do about what covers a target.
struct Moment {
    /// The player taps the coach's line, and only his figure and his bubble may not hide a target.
    bool coachTalks = false;
    /// How far, in screen pixels, a drag within the camera's limits can still carry the tower up the screen, and down
    /// it. Neither way while a window lies over the tower, which no drag moves then.
    float towerCanRise = 0;
    float towerCanSink = 0;
};

/// The faults of what the survey saw. Targets are the nodes that the player is meant to tap now.
std::vector<Finding> Inspect(std::span<const Item> items, std::span<Node* const> targets, Moment moment = {});

/// The nodes that the guide's arrows point at.
std::vector<Node*> GuideTargets();

}  // namespace ringside::Layout
