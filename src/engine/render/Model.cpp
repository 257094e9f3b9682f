/*
 * Turns a model's mesh into one draw for each visible section, with poses, palette and materials
 * that belong to the instance. Show takes in a mesh from SetMesh or Load and resets the palette,
 * materials and part nodes to match it, so colours and tints must be set after it. Load keeps to
 * that order: mesh or shapes, colours, texture, tint. Draw lets AddPoses append a matrix for each
 * part, then adds the palette and the draws, which refer to both by index into the frame.
 */
#include "engine/render/Model.h"

#include "engine/assets/ResourceStore.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Highlighter.h"
#include "engine/render/models/ModelReader.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <algorithm>

namespace ringside {
namespace {

// Looks below the owner first and then below its parent, so a part may also be a sibling of the
// model. A name with a slash is looked up as a path by Find, any other by FindDescendant.
Node* FindPart(const Node& owner, const std::string& name) {
    for (const Node* from : {&owner, static_cast<const Node*>(owner.Parent())}) {
        if (!from) continue;
        if (Node* found = name.find('/') == std::string::npos ? from->FindDescendant(name) : from->Find(name))
            return found;
    }
    return nullptr;
}

}  // namespace

void Model::SetMesh(std::string_view path) {
    std::shared_ptr<const Mesh> mesh = LoadMesh(path);
    if (!mesh) throw std::invalid_argument(fmt::format("there is no model \"{}\"", path));
    Show(std::move(mesh));
}

void Model::SetColor(std::string_view name, Color color) {
    // The palette is as long as the mesh's list of names, and empty while there is no mesh, so
    // m_shape is not touched then.
    for (std::size_t i = 0; i < m_palette.size(); ++i) {
        if (m_shape->colorNames[i] == name) m_palette[i] = color;
    }
}

std::optional<Color> Model::GetColor(std::string_view name) const {
    for (std::size_t i = 0; i < m_palette.size(); ++i) {
        if (m_shape->colorNames[i] == name) return m_palette[i];
    }
    return std::nullopt;
}

void Model::SetMaterials(MaterialList materials) {
    // Keeping the old list when given an empty one is what lets GetMaterial take the front and
    // Draw subtract 1 from the size.
    if (!materials.empty()) m_materials = std::move(materials);
}

void Model::SetTint(Color tint) {
    for (const auto& material : m_materials) material->color = tint;
}

void Model::Load(const Element& element) {
    if (!m_mesh.empty()) element.Find("mesh")->Read([this](std::string_view path) { SetMesh(path); });
    if (!element.children.empty()) {
        // A shape at this point can only have come from the mesh field.
        if (m_shape) element.Fail("give a mesh or shapes; <group use=...> adds a mesh to other shapes");
        Show(ReadMesh({.tag = "model", .children = element.children, .origin = element.origin}));
    }
    if (!m_colors.empty()) element.Find("colors")->Read([this](std::string_view text) { ReadColors(text); });
    if (!m_texture.empty()) {
        if (!Resources().Has(m_texture, ".svg")) element.Fail(fmt::format("there is no texture \"{}\"", m_texture));
        GetMaterial().mainTexture = m_texture;
    }
    // Comes after Show, whose new materials start with the default colour.
    SetTint(m_color);

    // Part 0 follows the model's own node, so the search starts at 1. A missing node is an error
    // only here; after a later SetMesh, AddPoses just hides that part.
    for (std::size_t i = 1; i < m_parts.size(); ++i) {
        if (!m_parts[i]) element.Fail(fmt::format("there is no node for the part \"{}\"", m_shape->parts[i].node));
    }
}

void Model::CopyFrom(const Component& original, const CloneMap& map) {
    const auto& model = static_cast<const Model&>(original);
    m_shape = model.m_shape;
    m_palette = model.m_palette;
    m_materials.clear();
    // The mesh is shared, but each material is copied, or tinting the clone would tint the
    // original too.
    for (const auto& material : model.m_materials) m_materials.push_back(std::make_shared<Material>(*material));
    for (const Handle<Node>& part : model.m_parts) m_parts.push_back(map(part));
}

void Model::Show(std::shared_ptr<const Mesh> mesh) {
    m_shape = std::move(mesh);
    m_palette = m_shape->colors;
    MaterialList materials;
    for (const std::string& texture : m_shape->materials) {
        materials.push_back(std::make_shared<Material>(Material{.mainTexture = texture}));
    }
    SetMaterials(std::move(materials));
    FindParts();
}

void Model::ReadColors(std::string_view text) {
    for (const std::string_view entry : SplitField(text, ",")) {
        const auto words = SplitField(entry, " ");
        // GetColor serves as the check for the name, since SetColor would pass over an unknown one
        // in silence.
        if (words.size() != 2 || !GetColor(words[0])) RejectField(entry, "a name of the model's palette and a colour");
        Color color;
        ParseField(words[1], color);
        SetColor(words[0], color);
    }
}

void Model::FindParts() {
    m_parts.clear();
    for (const MeshPart& part : m_shape->parts) {
        m_parts.emplace_back(part.node.empty() ? &GetNode() : FindPart(GetNode(), part.node));
    }
}

std::optional<Model::Bounds> Model::AddPoses(Frame& frame) const {
    std::optional<Bounds> all;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const MeshPart& part = m_shape->parts[i];
        const bool shown = part.halfSize != Vector3{0} && m_parts[i] && m_parts[i]->ActiveInHierarchy();
        // A hidden part still gets a pose, as parts find theirs by counting from firstPose. The
        // zero matrix collapses its triangles.
        frame.poses.push_back(shown ? m_parts[i]->LocalToWorld() : Matrix{0});
        if (!shown) continue;

        const Matrix toView = frame.view * frame.poses.back();
        const Vector3 center = toView * Vector4{part.center, 1};
        Vector3 half{0};
        // Gives the upright box around the turned one. With half sizes 2, 1, 1 and a turn of 45
        // degrees about z, the half width is 2 * 0.71 + 1 * 0.71, about 2.1.
        for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vector3{toView[axis]}) * part.halfSize[axis];
        if (!all) all = Bounds{center, center};
        all = Bounds{glm::min(all->low, center - half), glm::max(all->high, center + half)};
    }
    return all;
}

void Model::Draw(const Camera& camera, Frame& frame) {
    if (reach > 0 && !camera.Sees(GetNode().Position(), reach * LargestScale(GetNode().LocalToWorld()))) return;
    const std::size_t firstPose = frame.poses.size();
    const std::optional<Bounds> bounds = AddPoses(frame);
    if (!bounds || bounds->low == bounds->high || !camera.SeesBox(bounds->low, bounds->high)) {
        // Takes the poses back, so that a model out of view leaves nothing in the frame; the
        // palette has not been added yet.
        frame.poses.resize(firstPose);
        return;
    }

    // The radius leaves out depth: a box of 6 by 8 across the view has radius 5. A negative
    // determinant means that the node mirrors the mesh, which reverses the winding of its
    // triangles.
    MeshDraw draw{.mesh = m_shape,
                  .firstPose = static_cast<int>(firstPose),
                  .firstColor = static_cast<int>(frame.palettes.size()),
                  .center = (bounds->low + bounds->high) * 0.5f,
                  .radius = glm::length(Vector2{bounds->high - bounds->low}) / 2,
                  .mirrored = glm::determinant(GetNode().LocalToWorld()) < 0,
                  .order = sortingOrder};
    frame.palettes.insert(frame.palettes.end(), m_palette.begin(), m_palette.end());
    if (const Highlighter* highlighter = GetNode().GetComponentInParent<Highlighter>()) {
        draw.outline = highlighter->Outline();
        draw.flash = highlighter->Flash();
    }
    for (const MeshSection& section : m_shape->sections) {
        const Material& material = *m_materials[std::min<std::size_t>(section.material, m_materials.size() - 1)];
        draw.shader = material.shader;
        draw.tint = material.color;
        draw.texture = material.mainTexture.empty() ? nullptr : SpriteTexture(LoadSpriteFile(material.mainTexture));
        if (draw.tint.a > 0) frame.meshes.push_back(draw);
        // Counts sections that are fully transparent too, so that the number stays the index into
        // the mesh's sections.
        ++draw.section;
    }
}

}  // namespace ringside
