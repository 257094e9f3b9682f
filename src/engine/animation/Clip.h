#pragma once

#include "engine/animation/Curve.h"

#include <memory>
#include <string>

namespace ringside {

struct Element;

enum class AnimatedProperty { Rotation, Position, Scale, Active, Alpha };
BOOST_DESCRIBE_ENUM(AnimatedProperty, Rotation, Position, Scale, Active, Alpha)

/// One property of one node over time.
struct ClipChannel {
    /// The name of a node below the player's, or a path from it.
    std::string node;
    AnimatedProperty property = AnimatedProperty::Rotation;
    Curve curve;
};

/// A call to the scripts beside the player at a moment of a clip.
struct ClipEvent {
    float time = 0;
    std::string name;
    int value = 0;
};

/// A movement of named nodes, shared by all who play it. docs/animation.md describes its XML.
struct Clip {
    float length = 0;
    bool loop = false;
    std::vector<ClipChannel> channels;
    /// In the order of their times.
    std::vector<ClipEvent> events;

    /// Throws a ContentError.
    static Clip Read(const Element& element);

    /// Reads an <event> and adds it.
    void AddEvent(const Element& element);
};

using ClipPtr = std::shared_ptr<const Clip>;

/// The clip at the resource path in the element's `attribute`, read on first use. `mirrored` swaps left and right.
ClipPtr LoadClip(const Element& element, std::string_view attribute, bool mirrored);

}  // namespace ringside
