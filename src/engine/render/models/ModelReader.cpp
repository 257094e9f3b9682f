/*
 * Turns a model's element tree into a mesh and caches the result. A Reader walks the tree, handing
 * placement, paint and part down by value, so what a group sets reaches its children but not its
 * siblings. Every shape goes to the reader's one MeshBuilder once for each of its places. Palette
 * names are collected along the way and checked only after the whole tree is read. ReadMesh finds
 * meshes by a hash of their description, and LoadMesh puts a lookup by path in front of it.
 */
#include "engine/render/models/ModelReader.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/ShapeReader.h"

#include <fmt/core.h>

#include <map>

namespace ringside {
namespace {

constexpr Color kShadowColor{0.07f, 0.06f, 0.18f, 1};
constexpr float kShadowAlpha = 0.3f;

int ReadAxis(const Element& element, std::string_view name) {
    if (name != "x" && name != "y" && name != "z") element.Fail(fmt::format("\"{}\" is not x, y or z", name));
    // The letters follow one another, so x, y and z become 0, 1 and 2.
    return name.front() - 'x';
}

/// Where an element's copies go: one place, times its mirror images, times its count.
std::vector<Matrix> ReadPlaces(Settings& settings) {
    // Both spellings are asked for, so either is accepted, and "at" wins when both are there.
    const Vector3 position = settings.Get("at", settings.Get("position", Vector3{0}));
    const Vector3 turn = settings.Get("turn", settings.Get("rotation", Vector3{0}));
    std::vector<Matrix> places{Compose(position, FromEuler(turn), settings.Get("scale", Vector3{1}))};

    const std::string mirrors = settings.Get("mirror", std::string{});
    for (const std::string_view axis : SplitField(mirrors, " ")) {
        Vector3 flip{1};
        flip[ReadAxis(settings.Source(), axis)] = -1;
        // The mirror acts after the placement, so it flips the position as well: a shape at x = 2
        // gets a twin at x = -2. Each axis doubles the list, so "x z" makes four places. The loop
        // runs over a copy because push_back may move the vector's storage.
        for (const Matrix& place : std::vector{places}) places.push_back(Compose({}, kNoRotation, flip) * place);
    }

    const Vector3 step = settings.Get("step", Vector3{0}), spin = settings.Get("spin", Vector3{0});
    std::vector<Matrix> copies;
    // Copy 0 stays where it is, and copy i is spun i times about the parent's origin and then
    // shifted by i steps. A count of 4 with a spin of 90 degrees makes a ring at 0, 90, 180 and
    // 270. A count of 0 leaves no places, and the element adds nothing.
    for (int i = 0, count = settings.Get("count", 1); i < count; ++i) {
        const auto times = static_cast<float>(i);
        const Matrix shift = Compose(step * times, FromEuler(spin * times), Vector3{1});
        for (const Matrix& place : places) copies.push_back(shift * place);
    }
    return copies;
}

/// Walks a model's elements and hands their shapes to a MeshBuilder.
class Reader {
public:
    // Finish empties the builder, so a Reader serves for one model, and the check for undefined
    // colours has to come before it.
    Mesh Read(const Element& model) {
        ReadElement(model, {});
        if (const auto name = m_builder.UndefinedColor()) model.Fail(fmt::format("no palette gives @{}", *name));
        Mesh mesh = m_builder.Finish();
        if (mesh.parts.size() > Mesh::kMaxParts) model.Fail("it has too many parts");
        if (mesh.colors.size() > Mesh::kMaxColors) model.Fail("its palette has too many colours");
        return mesh;
    }

private:
    /// What a group hands down to what it holds.
    struct Context {
        Matrix placement{1};
        Paint paint;
        int part = 0;
    };

    // The context is a copy, so changes made here end with this element. All attributes must be
    // read before RejectTheRest, which refuses those that nothing has asked for.
    void ReadElement(const Element& element, Context context) {
        Settings settings{element};
        // The value is unused; asking for it makes the attribute acceptable.
        settings.Get("name", std::string{});
        if (element.tag == "shadow") context.paint = ShadowPaint(settings);
        ReadPaint(settings, context.paint);
        if (element.tag == "part") {
            // Require fails when the node is missing, while Get marks the attribute as known.
            context.part = m_builder.Part(settings.Get("node", element.Require<std::string>("node")));
            // A part's contents are placed relative to its node, so the placement of the groups
            // around it is dropped. The part's own place still applies.
            context.placement = Matrix{1};
        }

        const bool isGroup = element.tag == "group" || element.tag == "part" || element.tag == "model";
        if (!isGroup && !element.children.empty()) element.Fail("a shape holds nothing; use a <group>");
        const Surface shape = isGroup ? Surface{} : ReadSurface(settings);
        const Matrix span = isGroup ? Matrix{1} : ReadSpan(settings);
        const std::vector<Matrix> places = ReadPlaces(settings);
        settings.RejectTheRest();

        // Kept apart because the context's placement is overwritten for each copy.
        const Matrix parent = context.placement;
        for (const Matrix& place : places) {
            // Read from right to left: the span lays the shape between its points, then come its
            // own place and its parent's.
            context.placement = parent * place * span;
            isGroup ? ReadChildren(element, context)
                    : m_builder.Add(shape, context.placement, context.paint, context.part);
        }
    }

    // Runs once for each place of the group. Repeated palettes do no harm, since DefineColor keeps
    // the first value.
    void ReadChildren(const Element& group, const Context& context) {
        // The first value given for a colour holds, so outer and later palettes go first.
        for (auto child = group.children.rbegin(); child != group.children.rend(); ++child) {
            if (child->tag != "palette") continue;
            for (const Attribute& color : child->attributes)
                m_builder.DefineColor(color.name, child->Get<Color>(color.name));
        }
        for (const Element& child : group.children) {
            if (child.tag != "palette") ReadElement(child, context);
        }
    }

    static Surface ReadSurface(Settings& settings) {
        std::optional<float> length;
        if (settings.Has("to"))
            length = glm::distance(settings.Get("from", Vector3{0}), settings.Get("to", Vector3{0}));
        Surface shape = ReadShape(settings, length);
        if (settings.Get("flat", false)) Shapes::Facet(shape);
        if (settings.Get("base", false)) {
            // Lifts the shape until its lowest point is at y = 0; a box one unit high moves up by
            // 0.5.
            Shapes::Transform(shape, Compose({0, -Shapes::Extent(shape, 1)[0], 0}, kNoRotation, Vector3{1}));
        }
        return shape;
    }

    /// Lays a shape's y axis between two points, by the least turn.
    static Matrix ReadSpan(Settings& settings) {
        const Vector3 from = settings.Get("from", Vector3{0}), to = settings.Get("to", from);
        // Without "to", or with equal points, there is no direction to normalize and the shape
        // stays as it is.
        if (from == to) return Matrix{1};
        // From the origin to (2, 0, 0) the axis is -z and the angle 90 degrees, centred on (1, 0,
        // 0). Straight down, the cross product vanishes and cannot serve as an axis, so the half
        // turn goes about kRight.
        const Vector3 way = glm::normalize(to - from), axis = glm::cross(kUp, way);
        const float degrees = std::atan2(glm::length(axis), way.y) / kDegToRad;
        return Compose((from + to) * 0.5f, AngleAxis(degrees, axis == Vector3{0} ? kRight : axis), Vector3{1});
    }

    // The edge is the same colour with alpha 0, so the blob fades out towards its rim. ReadPaint
    // runs afterwards and can still override these values.
    static Paint ShadowPaint(const Settings& settings) {
        const Color color = settings.Source().Get("color", kShadowColor);
        return {.stops = {{color}}, .edge = {{color.WithAlpha(0)}}, .alpha = kShadowAlpha, .glow = 1};
    }

    // Changes the inherited paint in place. Shade multiplies, so 0.5 on a group and 0.8 on a shape
    // give 0.4, while the other values replace what was inherited.
    void ReadPaint(Settings& settings, Paint& paint) {
        const Element& element = settings.Source();
        if (const std::string colors = settings.Get("color", std::string{}); !colors.empty()) {
            paint.stops.clear();
            for (const std::string_view text : SplitField(colors, " ")) paint.stops.push_back(ReadStop(element, text));
            if (paint.stops.empty()) element.Fail("color: it names no colour");
        }
        if (settings.Has("edge")) paint.edge = ReadStop(element, settings.Get("edge", std::string{}));
        if (settings.Has("along")) paint.axis = ReadAxis(element, settings.Get("along", std::string{}));
        paint.shade *= settings.Get("shade", 1.0f);
        paint.alpha = settings.Get("alpha", paint.alpha);
        paint.additive = settings.Get("additive", paint.additive);
        // Read after "additive", since that decides the fallback.
        paint.glow = settings.Get("glow", paint.additive ? 1 : paint.glow);
        paint.tile = settings.Get("tile", paint.tile);
        paint.texture = settings.Get("texture", paint.texture);
        if (!paint.texture.empty() && !Resources().Has(paint.texture, ".svg")) {
            element.Fail(fmt::format("there is no texture \"{}\"", paint.texture));
        }
    }

    Paint::Stop ReadStop(const Element& element, std::string_view text) {
        // The name may have no value yet; Read reports it if no palette has supplied one by the
        // end.
        if (text.starts_with('@')) return {{}, m_builder.PaletteIndex(text.substr(1))};
        const std::optional<Color> color = Color::FromHex(text);
        if (!color) element.Fail(fmt::format("\"{}\" is not a colour like #RRGGBB or @name", text));
        return {*color};
    }

    MeshBuilder m_builder;
};

// Writes tags, attributes and nested children as one string, which serves as the cache key once
// hashed.
void Describe(const Element& element, std::string& text) {
    text.append("<").append(element.tag);
    for (const Attribute& attribute : element.attributes)
        text.append(" ").append(attribute.name).append("=").append(attribute.value);
    for (const Element& child : element.children) Describe(child, text);
    text += '>';
}

struct MeshCache {
    std::map<std::size_t, std::shared_ptr<const Mesh>> byDescription;
    std::map<std::string, std::shared_ptr<const Mesh>> byPath;
};

}  // namespace

std::shared_ptr<const Mesh> ReadMesh(const Element& model) {
    std::string description;
    Describe(model, description);
    auto& mesh = Shared<MeshCache>().byDescription[std::hash<std::string>{}(description)];
    // If reading throws, the slot stays null, so the next call tries again.
    if (!mesh) mesh = std::make_shared<const Mesh>(Reader{}.Read(model));
    return mesh;
}

std::shared_ptr<const Mesh> LoadMesh(std::string_view path) {
    auto& mesh = Shared<MeshCache>().byPath[ResourceKey(path)];
    if (mesh) return mesh;
    // A missing resource leaves null in the slot and is looked for again on the next call.
    if (const std::optional<Element> model = Xml().Load(path)) mesh = ReadMesh(*model);
    return mesh;
}

}  // namespace ringside
