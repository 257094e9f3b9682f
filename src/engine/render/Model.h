#pragma once

#include "engine/render/Drawing.h"

#include <string>

namespace ringside {

/// How the surfaces of a model are drawn.
struct Material {
    std::string name;
    Shader shader = Shader::Lit;
    /// Multiplies all colours; an alpha below 1 fades the model.
    Color color;
    /// The resource path of an SVG that multiplies them too; empty for none.
    std::string mainTexture;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

/// Shows a mesh at its node, with materials and palette colours of its own (docs/models.md).
class Model final : public Drawable {
public:
    /// Above 0 it is drawn in front of the whole scene.
    int sortingOrder = 0;
    /// If set, no part strays further than this from the node, so that far off screen they need not be looked at.
    float reach = 0;

    /// Shows another model resource, in that model's own colours and materials. Throws if there is none.
    void SetMesh(std::string_view path);
    /// What it shows, for the bench's account of where the triangles go.
    const std::shared_ptr<const Mesh>& GetMesh() const { return m_shape; }

    /// Changes a colour of the palette. A name that the mesh does not have is ignored.
    void SetColor(std::string_view name, Color color);
    std::optional<Color> GetColor(std::string_view name) const;

    /// There is always at least one: that of the plain shapes and one for each texture, in the order of first use.
    const MaterialList& Materials() const { return m_materials; }
    /// Where the list is too short, its last material serves for the rest. An empty list is ignored.
    void SetMaterials(MaterialList materials);
    Material& GetMaterial() const { return *m_materials.front(); }

    /// The first material's colour. Setting it sets that of every material, so that the whole model fades.
    Color Tint() const { return GetMaterial().color; }
    void SetTint(Color tint);

    void Draw(const Camera& camera, Frame& frame) override;

private:
    /// An upright box as the camera sees it.
    struct Bounds {
        Vector3 low{};
        Vector3 high{};
    };

    void Load(const Element& element) override;
    void CopyFrom(const Component& original, const CloneMap& map) override;
    void Show(std::shared_ptr<const Mesh> mesh);
    void ReadColors(std::string_view text);
    void FindParts();
    /// None when nothing of it is shown.
    std::optional<Bounds> AddPoses(Frame& frame) const;

    // What a template says.
    std::string m_mesh;
    std::string m_colors;
    std::string m_texture;
    Color m_color;

    std::shared_ptr<const Mesh> m_shape;
    std::vector<Color> m_palette;
    MaterialList m_materials{std::make_shared<Material>()};
    std::vector<Handle<Node>> m_parts;

    RINGSIDE_FIELDS(Model, (Component), m_mesh, m_colors, m_texture, m_color, sortingOrder, reach)
};

}  // namespace ringside
