/*
 * Gathers painted shapes into one vertex list and one index list per section, then joins those
 * lists into a finished mesh. Each added shape is placed, coloured vertex by vertex and appended,
 * and its triangles go to the section that matches its texture and translucency. Parts, palette
 * colours and materials are looked up by name and handled as indices, so their arrays only grow
 * while building goes on. Finish moves the mesh out, so it has to come last, after UndefinedColor
 * has been asked.
 */
#include "engine/render/models/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace ringside {
namespace {

// Both a floor for divisors and the smallest cross product, which is twice the area, of a triangle
// worth keeping.
constexpr float kNoArea = 1e-7f;

// Gives the range's size when nothing matches; callers compare that with std::ssize to decide
// whether to append.
template <class Range, class Value, class Projection = std::identity>
int IndexOf(const Range& range, const Value& value, Projection projection = {}) {
    return static_cast<int>(std::ranges::find(range, value, projection) - range.begin());
}

// Stretches the direction to length 127 and drops fractions; the fourth byte stays 0. The floor
// lets a zero vector give zero bytes rather than a division by zero.
std::array<std::int8_t, 4> Pack(Vector3 direction) {
    const Vector3 scaled = direction * (127 / std::max(glm::length(direction), kNoArea));
    return {static_cast<std::int8_t>(scaled.x), static_cast<std::int8_t>(scaled.y), static_cast<std::int8_t>(scaled.z)};
}

/// Equal for points that lie within a millimetre or so of each other.
std::uint64_t PlaceKey(Vector3 position) {
    constexpr float kCellsPerUnit = 997;
    constexpr int kBits = 21;
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis gets 21 bits, 63 in all. The mask keeps a negative cell from spilling into the
        // other axes: -1 becomes 2097151.
        key = key << kBits | (std::lround(position[axis] * kCellsPerUnit) & ((1 << kBits) - 1));
    }
    return key;
}

bool IsTranslucent(const Paint& paint) {
    const auto seeThrough = [](const Paint::Stop& stop) { return stop.color.a < 1; };
    return paint.alpha < 1 || paint.additive || std::ranges::any_of(paint.stops, seeThrough) ||
           (paint.edge && seeThrough(*paint.edge));
}

// A fixed stop is mixed straight into the vertex colour, while a palette stop leaves only its
// index and share, so its value may be defined later. Going a quarter of the way from a fixed
// colour to palette entry 3 stores 0.75 of the fixed colour, index 3 in slot 1 and a quarter of
// kFullShare.
void Blend(MeshVertex& vertex, const Paint& paint, const Paint::Stop& from, const Paint::Stop& to, float t) {
    Vector3 fixed{};
    for (int end = 0; end < 2; ++end) {
        const Paint::Stop& stop = end == 0 ? from : to;
        const float share = (end == 0 ? 1 - t : t) * paint.shade;
        if (stop.paletteIndex) {
            vertex.paletteIndex[end] = static_cast<std::uint8_t>(*stop.paletteIndex);
            // Shade can lift a share above 1, so it is cut off at 2 before it is narrowed to a
            // byte.
            vertex.paletteShare[end] =
                static_cast<std::uint8_t>(glm::clamp(share, 0.0f, 2.0f) * MeshVertex::kFullShare);
        } else {
            fixed += Vector3{stop.color.r, stop.color.g, stop.color.b} * share;
        }
    }
    vertex.color = Color{fixed.r, fixed.g, fixed.b, Lerp(from.color.a, to.color.a, t) * paint.alpha};
}

/// Colours a vertex that lies at the given share of the gradient's way.
void ApplyPaint(MeshVertex& vertex, const Paint& paint, float way, float rim) {
    if (paint.edge) {
        Blend(vertex, paint, paint.stops.front(), *paint.edge, rim);
    } else {
        const int last = static_cast<int>(paint.stops.size()) - 1;
        const float place = way * static_cast<float>(last);
        // With three stops, way 0.75 gives place 1.5, so the vertex lies halfway between stops 1
        // and 2. At way 1 both ends are the last stop, which also covers a single colour. There
        // must be at least one stop.
        const int from = std::clamp(static_cast<int>(place), 0, last);
        Blend(vertex, paint, paint.stops[from], paint.stops[std::min(from + 1, last)],
              place - static_cast<float>(from));
    }
    vertex.glow = Color32::Byte(paint.glow);
    vertex.additive = paint.additive ? 255 : 0;
}

}  // namespace

// The unnamed part takes index 0, which is where the reader's context starts.
MeshBuilder::MeshBuilder() {
    Part("");
}

int MeshBuilder::Part(std::string_view node) {
    const int index = IndexOf(m_mesh.parts, node, &MeshPart::node);
    if (index == std::ssize(m_mesh.parts)) m_mesh.parts.push_back({std::string{node}});
    return index;
}

// The names, the colours and the defined flags grow together, so one index fits all three. A
// colour that is merely used gets a placeholder that DefineColor can fill afterwards.
int MeshBuilder::PaletteIndex(std::string_view name) {
    const int index = IndexOf(m_mesh.colorNames, name);
    if (index == std::ssize(m_mesh.colorNames)) {
        m_mesh.colorNames.emplace_back(name);
        m_mesh.colors.emplace_back();
        m_colorDefined.push_back(false);
    }
    return index;
}

void MeshBuilder::DefineColor(std::string_view name, Color color) {
    const int index = PaletteIndex(name);
    if (!m_colorDefined[index]) m_mesh.colors[index] = color;
    m_colorDefined[index] = true;
}

std::optional<std::string> MeshBuilder::UndefinedColor() const {
    const int index = IndexOf(m_colorDefined, false);
    if (index == std::ssize(m_colorDefined)) return std::nullopt;
    return m_mesh.colorNames[index];
}

void MeshBuilder::Add(const Surface& shape, const Matrix& placement, const Paint& paint, int part) {
    Surface placed = shape;
    Shapes::Transform(placed, placement);
    // Measured on the shape before placement, so a gradient follows the shape's own axis however
    // it is turned or scaled.
    const Vector2 extent = Shapes::Extent(shape, paint.axis);
    const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());

    std::unordered_map<std::uint64_t, Vector3> outward;
    // Sums the normals of all points of this shape that share a place. At a sharp box corner the
    // three face normals add up to a diagonal, packed as 73, 73, 73, so split vertices still agree
    // on one direction.
    for (const Surface::Point& point : placed.points) outward[PlaceKey(point.position)] += point.normal;

    for (std::size_t i = 0; i < placed.points.size(); ++i) {
        const Surface::Point& point = placed.points[i];
        MeshVertex vertex{point.position, point.uv * paint.tile, Pack(point.normal),
                          Pack(outward[PlaceKey(point.position)])};
        const float way = (shape.points[i].position[paint.axis] - extent[0]) / std::max(extent[1] - extent[0], kNoArea);
        ApplyPaint(vertex, paint, way, point.rim);
        vertex.part = static_cast<std::uint8_t>(part);
        m_mesh.vertices.push_back(vertex);
    }

    std::vector<std::uint32_t>& indices = SectionIndices(paint);
    for (std::size_t i = 0; i < placed.triangles.size(); i += 3) {
        int a = placed.triangles[i], b = placed.triangles[i + 1], c = placed.triangles[i + 2];
        const Surface::Point &pa = placed.points[a], &pb = placed.points[b], &pc = placed.points[c];
        // Grids collapse at poles and creases, where they leave triangles without area.
        const std::uint64_t ka = PlaceKey(pa.position), kb = PlaceKey(pb.position), kc = PlaceKey(pc.position);
        if (ka == kb || kb == kc || kc == ka) continue;
        const Vector3 facing = glm::cross(pb.position - pa.position, pc.position - pa.position);
        if (glm::length(facing) < kNoArea) continue;
        // Shapes may list their corners in either order, and mirrored placements reverse it, so
        // the normals decide which side is the front.
        if (glm::dot(facing, pa.normal + pb.normal + pc.normal) < 0) std::swap(b, c);
        // The shape's indices count from 0 and are shifted past the vertices that were there
        // before.
        indices.insert(indices.end(), {first + a, first + b, first + c});
    }
}

// A section is one pair of material and translucency, in order of first use. The returned
// reference holds until the next new section, so it must not be kept across calls.
std::vector<std::uint32_t>& MeshBuilder::SectionIndices(const Paint& paint) {
    const int material = IndexOf(m_mesh.materials, paint.texture);
    if (material == std::ssize(m_mesh.materials)) m_mesh.materials.push_back(paint.texture);

    const bool translucent = IsTranslucent(paint);
    const int section = IndexOf(m_mesh.sections, std::pair{material, translucent}, [](const MeshSection& each) {
        return std::pair{each.material, each.translucent};
    });
    if (section == std::ssize(m_mesh.sections)) {
        m_mesh.sections.push_back({material, translucent});
        m_sectionIndices.emplace_back();
    }
    return m_sectionIndices[section];
}

void MeshBuilder::MeasureParts() {
    std::vector<Vector3> low(m_mesh.parts.size(), Vector3{std::numeric_limits<float>::max()});
    std::vector<Vector3> high(m_mesh.parts.size(), Vector3{std::numeric_limits<float>::lowest()});
    for (const MeshVertex& vertex : m_mesh.vertices) {
        low[vertex.part] = glm::min(low[vertex.part], vertex.position);
        high[vertex.part] = glm::max(high[vertex.part], vertex.position);
    }
    for (std::size_t i = 0; i < m_mesh.parts.size(); ++i) {
        // A part without vertices still has its low corner above its high one and keeps its
        // default bounds.
        if (low[i].x > high[i].x) continue;
        m_mesh.parts[i].center = (low[i] + high[i]) * 0.5f;
        m_mesh.parts[i].halfSize = (high[i] - low[i]) * 0.5f;
    }
}

Mesh MeshBuilder::Finish() {
    for (std::size_t i = 0; i < m_mesh.sections.size(); ++i) {
        // Sections lie one after another: with 6 and 3 indices, the first starts at 0 and the
        // second at 6.
        m_mesh.sections[i].firstIndex = static_cast<int>(m_mesh.indices.size());
        m_mesh.sections[i].indexCount = static_cast<int>(m_sectionIndices[i].size());
        m_mesh.indices.insert(m_mesh.indices.end(), m_sectionIndices[i].begin(), m_sectionIndices[i].end());
    }
    MeasureParts();
    m_mesh.vertices.shrink_to_fit();
    return std::move(m_mesh);
}

}  // namespace ringside
