/*
 * Reads clips from XML into channels, with one curve for each node and property, and a list of
 * events sorted by time. LoadClip takes a clip from the cache or has Clip::Read build it, walking
 * keys and nested groups while KeyDefaults carries node, ease and mirror down to them. Mirroring
 * is worked out during reading, so a player treats a mirrored clip like any other.
 */
#include "engine/animation/Clip.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cctype>

namespace ringside {
namespace {

/// What a clip or a group hands down to the keys in it.
struct KeyDefaults {
    std::string node = ".";
    KeyEase ease = KeyEase::Smooth;
    bool mirror = false;

    // An element's own node and ease replace the inherited ones, but mirror flips: a mirrored
    // group in a mirrored clip is back to what was written.
    KeyDefaults Within(const Element& element) const {
        return {element.Get("node", node), element.Get("ease", ease), mirror != element.Get("mirror", false)};
    }
};

struct ClipCache {
    // The flag is part of the key, since a mirrored clip is a separate Clip with its own node
    // names and values.
    std::map<std::pair<std::string, bool>, ClipPtr> clips;
};

Vector3 ParseValue(std::string_view text, AnimatedProperty property) {
    if (property == AnimatedProperty::Active) {
        bool active = false;
        ParseField(text, active);
        return Vector3{active ? 1.0f : 0.0f};
    }
    // As in templates, canvas nodes leave out the depth and turn about z alone.
    const std::size_t numbers = SplitField(text, " ").size();
    // The missing third number must change nothing. Pose multiplies the rest scale and adds to the
    // rest position, so `2 3` becomes 2 3 1 as a scale and 2 3 0 as a position.
    if (numbers == 2) {
        Vector2 flat{};
        ParseField(text, flat);
        return {flat, property == AnimatedProperty::Scale ? 1 : 0};
    }
    Vector3 value{};
    ParseField(text, value);
    return numbers == 1 && property == AnimatedProperty::Rotation ? value * kForward : value;
}

// Reflects in the plane x = 0: `HandL` becomes `HandR`, position 1 2 3 becomes -1 2 3, and a
// rotation keeps only its x as it was. Just the last letter of the name counts, and other
// properties keep their values.
void Mirror(std::string& node, AnimatedProperty property, Vector3& value) {
    if (node.ends_with('L') || node.ends_with('R')) node.back() = node.back() == 'L' ? 'R' : 'L';
    if (property == AnimatedProperty::Position) value *= Vector3{-1, 1, 1};
    if (property == AnimatedProperty::Rotation) value *= Vector3{1, -1, -1};
}

// The reference is good only until another channel is added. ReadValue adds a key at once, so no
// channel keeps an empty curve, which CloseLoop and Sample could not take.
Curve& CurveOf(Clip& clip, const std::string& node, AnimatedProperty property) {
    for (ClipChannel& channel : clip.channels) {
        if (channel.node == node && channel.property == property) return channel.curve;
    }
    return clip.channels.emplace_back(node, property).curve;
}

/// `Head="..."` turns the head, `Head.scale="..."` scales it, and `scale="..."` scales the key's own node.
void ReadValue(const Attribute& attribute, float time, const KeyDefaults& defaults, Clip& clip) {
    std::string node = defaults.node;
    std::string property = attribute.name;
    if (const auto dot = attribute.name.find('.'); dot != std::string::npos) {
        node = attribute.name.substr(0, dot);
        property = attribute.name.substr(dot + 1);
    } else if (std::isupper(static_cast<unsigned char>(attribute.name.front()))) {
        node = attribute.name;
        property = "rotation";
    }

    attribute.Read([&](std::string_view text) {
        AnimatedProperty parsed{};
        ParseField(property, parsed);
        Vector3 value = ParseValue(text, parsed);
        if (defaults.mirror) Mirror(node, parsed, value);
        // Another ease would pass 0.5 somewhere between the keys, and Pose would switch the node
        // there instead of at the key.
        const KeyEase ease = parsed == AnimatedProperty::Active ? KeyEase::Step : defaults.ease;
        CurveOf(clip, node, parsed).Add({time, value, ease});
    });
}

float ReadTime(const Element& element, const Clip& clip) {
    const auto time = element.Require<float>("t");
    if (time < 0 || time > clip.length) element.Fail("t lies outside the clip");
    return time;
}

void ReadKey(const Element& key, const KeyDefaults& defaults, Clip& clip) {
    const float time = ReadTime(key, clip);
    for (const Attribute& attribute : key.attributes) {
        const std::string& name = attribute.name;
        // ReadTime and KeyDefaults have used these four. Any other attribute is taken as a value.
        if (name != "t" && name != "node" && name != "ease" && name != "mirror")
            ReadValue(attribute, time, defaults, clip);
    }
}

void ReadChildren(const Element& parent, const KeyDefaults& defaults, Clip& clip) {
    for (const Element& child : parent.children) {
        if (child.tag == "key") {
            ReadKey(child, defaults.Within(child), clip);
        } else if (child.tag == "group") {
            child.Allow({"node", "ease", "mirror"});
            ReadChildren(child, defaults.Within(child), clip);
        } else if (child.tag == "event") {
            clip.AddEvent(child);
        } else {
            child.Fail("a clip holds only keys, groups and events");
        }
    }
}

}  // namespace

Clip Clip::Read(const Element& element) {
    element.Allow({"name", "length", "loop", "node", "ease", "mirror"});
    Clip clip{.length = element.Require<float>("length"), .loop = element.Get("loop", false)};
    // ClipPlayer divides by the length and takes times modulo it.
    if (clip.length <= 0) element.Fail("a clip must last some time");
    ReadChildren(element, KeyDefaults{}.Within(element), clip);
    // Must follow ReadChildren, since CloseLoop works from the first and last keys of the finished
    // curve.
    if (clip.loop) {
        for (ClipChannel& channel : clip.channels) channel.curve.CloseLoop(clip.length);
    }
    return clip;
}

void Clip::AddEvent(const Element& element) {
    element.Allow({"t", "call", "value"});
    ClipEvent event{ReadTime(element, *this), element.Require<std::string>("call"), element.Get("value", 0)};
    // An event goes after others of the same time, so they are raised in the order of adding.
    // ClipPlayer counts through the list and relies on it being sorted.
    const auto place = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(place, std::move(event));
}

ClipPtr LoadClip(const Element& element, std::string_view attribute, bool mirrored) {
    const auto path = element.Require<std::string>(attribute);
    ClipPtr& clip = Shared<ClipCache>().clips[{ResourceKey(path), mirrored}];
    if (clip) return clip;

    std::optional<Element> source = Xml().Load(path);
    if (!source) element.Fail("there is no clip \"" + path + "\"");
    // Flips the clip's own flag before reading, so a clip written with mirror on comes out
    // unmirrored here.
    if (mirrored) source->Set({"mirror", source->Get("mirror", false) ? "false" : "true", source->origin});
    clip = std::make_shared<const Clip>(Clip::Read(*source));
    return clip;
}

}  // namespace ringside
