#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/models/Shapes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringside {

/// How a shape is coloured.
struct Paint {
    /// A fixed colour, or a colour of the mesh's palette.
    struct Stop {
        Color color;
        std::optional<int> paletteIndex;
    };

    /// One colour, or several spread evenly along the axis.
    std::vector<Stop> stops{Stop{}};
    int axis = 1;
    /// The colour of a disc's rim.
    std::optional<Stop> edge;
    float shade = 1;
    float alpha = 1;
    float glow = 0;
    bool additive = false;
    std::string texture;
    Vector2 tile{1, 1};
};

/// Merges painted shapes into one mesh with as few sections as can be.
class MeshBuilder {
public:
    MeshBuilder();

    /// The index of the part that follows the named node, added when new.
    int Part(std::string_view node);
    /// The index of the named colour, added when new.
    int PaletteIndex(std::string_view name);
    /// Gives a named colour its value, unless it has one.
    void DefineColor(std::string_view name, Color color);
    /// The name of a colour that is used but was given no value.
    std::optional<std::string> UndefinedColor() const;

    void Add(const Surface& shape, const Matrix& placement, const Paint& paint, int part);
    Mesh Finish();

private:
    std::vector<std::uint32_t>& SectionIndices(const Paint& paint);
    void MeasureParts();

    Mesh m_mesh;
    std::vector<std::vector<std::uint32_t>> m_sectionIndices;
    std::vector<bool> m_colorDefined;
};

}  // namespace ringside
