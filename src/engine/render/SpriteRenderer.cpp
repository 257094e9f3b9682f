/*
 * Draws a node's sprite as one quad in the world, and builds such quads for particles too.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Node.h"

namespace ringside {
namespace {

constexpr float kPixelsPerUnit = 100;

}  // namespace

void SpriteRenderer::Draw(const Camera& camera, Frame& frame) {
    if (!m_sprite) return;
    const Node& node = GetNode();
    // A billboard takes the camera's rotation but keeps the node's own position and scale.
    const Matrix place =
        billboard ? Compose(node.Position(), camera.GetNode().Rotation(), node.LossyScale()) : node.LocalToWorld();
    const Vector2 size = m_sprite->size / kPixelsPerUnit;
    // Half the diagonal is the radius that holds the sprite however it is turned.
    if (!camera.Sees(place[3], glm::length(size) / 2 * LargestScale(place))) return;

    frame.Add({SpriteTexture(m_sprite), QuadStyle::Space::World, sortingOrder, true},
              SpriteQuad(place[3], place[0] * size.x, place[1] * size.y, color));
}

// Corners start at the top left; v grows downwards, so it is subtracted along the height.
Quad SpriteQuad(Vector3 center, Vector3 width, Vector3 height, Color color, bool additive) {
    const auto corner = [&](float u, float v) {
        return QuadVertex{center + width * (u - 0.5f) + height * (0.5f - v), {u, v}, color, 0, Color32::Byte(additive)};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace ringside
