/*
 * Turns the path in m_texture into a sprite once Image::Load has run, and fails the element when
 * nothing is found there.
 */
#include "engine/canvas/RawImage.h"

#include "engine/assets/Element.h"

namespace ringside {

void RawImage::Load(const Element& element) {
    Image::Load(element);
    if (m_texture.empty()) return;
    SetTexture(LoadTexture(m_texture));
    if (!GetTexture()) element.Fail("there is no texture \"" + m_texture + "\"");
}

}  // namespace ringside
