/*
 * Reads a shape's attributes, with defaults that depend on the tag, and calls the matching builder
 * in Shapes. Settings notes each name that is asked for, so a helper's reads also define which
 * attributes its shape accepts. A length, when given, replaces the height of boxes and rods, and
 * the other shapes ignore it. The results are centred near the origin, ready to be placed by the
 * caller.
 */
#include "engine/render/models/ShapeReader.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside {
namespace {

constexpr int kUsualSides = 10;
constexpr int kMostSides = 96;
/// A blob shadow is evenly dark out to this share of its radius, and floats just clear of the floor.
constexpr float kShadowCore = 0.55f;
constexpr float kShadowLift = 0.02f;

int Sides(Settings& settings, int usual = kUsualSides) {
    const int sides = settings.Get("sides", usual);
    if (sides < 3 || sides > kMostSides) settings.Source().Fail(fmt::format("sides go from 3 to {}", kMostSides));
    return sides;
}

// Drops neighbouring repeats, which would leave edges without a direction. A closing point is
// kept, since it tells a lathe that its outline is a ring, but it isn't counted: A, B, A is two
// points. Callers may rely on at least `fewest` points, so none of them sees an empty list.
template <class Point>
std::vector<Point> Points(Settings& settings, std::size_t fewest) {
    auto points = settings.Get("points", std::vector<Point>{});
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const bool closed = points.size() > 1 && points.front() == points.back();
    if (points.size() - closed < fewest) settings.Source().Fail(fmt::format("it needs at least {} points", fewest));
    return points;
}

/// The size of a round shape, given either way.
template <class Vector>
Vector Diameters(Settings& settings, float usualRadius) {
    // Both names are asked for in either case, so both are accepted, and "size" wins. A radius of
    // 0.5 becomes 1 on each axis.
    return settings.Get("size", Vector{2 * settings.Get("radius", usualRadius)});
}

Surface Scaled(Surface surface, Vector3 scale) {
    Shapes::Transform(surface, Compose({}, kNoRotation, scale));
    return surface;
}

Surface ReadBox(Settings& settings, std::optional<float> length) {
    Vector3 size = settings.Get("size", Vector3{1});
    size.y = length.value_or(size.y);
    // A rounded box divides by its steps, so there is at least one.
    Surface box = Shapes::Box(size, settings.Get("round", 0.0f), std::max(settings.Get("steps", 1), 1));
    // Comes after the box is built, so the texture coordinates are those of the straight box.
    if (settings.Has("taper")) Shapes::Taper(box, settings.Get("taper", Vector2{1}));
    return box;
}

Surface ReadRod(Settings& settings, std::optional<float> length) {
    const std::string& tag = settings.Source().tag;
    const float radius = settings.Get("radius", tag == "capsule" ? 0.25f : 0.5f);
    // Without "top", a cone ends in a point and the others keep one radius throughout.
    const float top = settings.Get("top", tag == "cone" ? 0 : radius);
    if (tag == "capsule") {
        // Its two points are the centres of its ends, as the joints of a limb are.
        const float height = length ? *length + radius + top : settings.Get("height", 1.0f);
        Surface capsule = Shapes::Capsule(radius, top, height, Sides(settings, 8));
        // With unequal ends the middle of the height isn't midway between the two centres. For a
        // length of 2 and radii 0.5 and 0.1, the height is 2.6 and the centres lie at -0.8 and
        // 1.2; the shift of -0.2 brings them to -1 and 1.
        if (length) Shapes::Transform(capsule, Compose({0, (top - radius) / 2, 0}, kNoRotation, Vector3{1}));
        return capsule;
    }
    // Get runs even when there is a length, so a height beside "to" is accepted but has no effect.
    const float height = length.value_or(settings.Get("height", 1.0f));
    return Shapes::Cylinder(radius, top, height, settings.Get("round", 0.0f), Sides(settings),
                            settings.Get("open", false));
}

Surface ReadPlane(Settings& settings) {
    // Every stop of a gradient needs its own row of vertices.
    const int stops = static_cast<int>(SplitField(settings.Get("color", std::string{}), " ").size());
    // Three colours need two spans, which makes three rows, or three columns when they run along
    // x.
    const int spans = std::max(stops - 1, 1);
    const bool sideways = settings.Get("along", std::string{}) == "x";
    return Scaled(Shapes::Plane(sideways ? spans : 1, sideways ? 1 : spans), {settings.Get("size", Vector2{1}), 1});
}

Surface ReadShadow(Settings& settings) {
    // Points within the core have rim 0 and the outer ring has rim 1, so the fade to the edge
    // colour begins at the core.
    Surface blob = Shapes::Disc(Sides(settings, 12), kShadowCore);
    Shapes::Transform(blob,
                      Compose({0, kShadowLift, 0}, FromEuler({90, 0, 0}), {Diameters<Vector2>(settings, 0.6f), 1}));
    return blob;
}

}  // namespace

// Has to run after every read of the element, as an attribute that would only be asked for later
// counts as unknown. The set holds views of the names, so Get must be given names that outlive it,
// such as literals.
void Settings::RejectTheRest() const {
    for (const Attribute& attribute : m_element.attributes) {
        if (m_asked.contains(attribute.name)) continue;
        attribute.origin.Fail(fmt::format("{}: <{}> has no such attribute", attribute.name, m_element.tag));
    }
}

// Discs and spheres are built with a diameter of 1 and then scaled, which is how they become
// ellipses. An unknown tag ends in Fail, so no path returns without a surface.
Surface ReadShape(Settings& settings, std::optional<float> length) {
    const std::string& tag = settings.Source().tag;
    if (tag == "box") return ReadBox(settings, length);
    if (tag == "capsule" || tag == "cylinder" || tag == "cone") return ReadRod(settings, length);
    if (tag == "plane") return ReadPlane(settings);
    if (tag == "shadow") return ReadShadow(settings);
    if (tag == "disc") return Scaled(Shapes::Disc(Sides(settings, 16), 0), {Diameters<Vector2>(settings, 0.5f), 1});
    if (tag == "lathe")
        return Shapes::Lathe(Points<Vector2>(settings, 2), Sides(settings), settings.Get("open", false));
    if (tag == "sphere") {
        return Scaled(
            Shapes::Sphere(Sides(settings), settings.Get("slice", Vector2{0, 1}), settings.Get("open", false)),
            Diameters<Vector3>(settings, 0.5f));
    }
    if (tag == "torus") {
        return Shapes::Torus(settings.Get("radius", 0.5f), settings.Get("thickness", 0.1f), settings.Get("arc", 360.0f),
                             Sides(settings, 12));
    }
    if (tag == "extrude") {
        return Shapes::Extrude(Points<Vector2>(settings, 3), settings.Get("depth", 0.1f), settings.Get("round", 0.0f));
    }
    if (tag == "tube")
        return Shapes::Tube(Points<Vector3>(settings, 2), settings.Get("radius", 0.05f), Sides(settings, 6));
    settings.Source().Fail(fmt::format("there is no shape <{}>", tag));
}

}  // namespace ringside
