#pragma once

#include "engine/canvas/Image.h"

namespace ringside {

/// An image of a large drawing that belongs to no atlas.
class RawImage final : public Image {
public:
    const SpriteRef& GetTexture() const { return GetSprite(); }
    void SetTexture(SpriteRef texture) { SetSprite(std::move(texture)); }

private:
    void Load(const Element& element) override;

    std::string m_texture;

    RINGSIDE_FIELDS(RawImage, (Image), m_texture)
};

}  // namespace ringside
