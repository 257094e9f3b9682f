/*
 * Lays out and paints a label by way of two caches: the letters read from the text, and the block
 * of lines fitted to the box. A new text drops both, while a new font size or box costs only the
 * block. Paint and PlacedLetters both start from Block, so they agree on lines and size.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/drawing/Painter.h"

namespace ringside {

void Text::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    m_letters.reset();
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_fontSize, size) != size) Invalidate();
}

Vector2 Text::PreferredSize() const {
    // The smallest size equals the full one, so nothing shrinks while measuring.
    const TextRules rules{m_fontSize, m_fontSize, m_wrap, m_lineSpacing};
    Vector2 size = FitText(Letters(), rules, {}).Size();
    // Measured a second time, because the height of a wrapped text depends on the present width.
    if (m_wrap) size.y = FitText(Letters(), rules, {Box().Size().x, 0}).Size().y;
    // Gives back the room that Box takes on both sides: 100 wide with an outline of 3 asks for
    // 106. An empty text stays at 0.
    if (size.x > 0) size.x += 2 * m_outline;
    return glm::ceil(size);
}

const TextBlock& Text::Block() const {
    const Vector2 box = Box().Size();
    // Comparing the box at each call notices a resize without anyone having to report it.
    if (!m_block || m_blockBox != box) {
        m_block = FitText(Letters(), {m_fontSize, m_bestFit ? m_minSize : m_fontSize, m_wrap, m_lineSpacing}, box);
        m_blockBox = box;
    }
    return *m_block;
}

void Text::Paint(Painter& painter) {
    // A text may stick out of its rectangle, but not by much.
    const Vector2 reach{m_fontSize * 8, m_fontSize * 4};
    if (m_text.empty() || !painter.Place().VisibleBounds({Area().min - reach, Area().max + reach})) return;

    const TextBlock& block = Block();
    // If the best fit takes a size of 36 down to 18, the outline and the shadow are halved as
    // well.
    const float shrink = block.fontSize / m_fontSize;
    painter.DrawText(Letters(), block, Box(),
                     {GetColor(), m_alignment, m_outline * shrink, m_outlineColor, m_shadow * shrink, m_shadowColor});
}

std::vector<Text::PlacedLetter> Text::PlacedLetters() const {
    std::vector<PlacedLetter> placed;
    if (m_text.empty()) return placed;
    const TextBlock& block = Block();
    const float size = block.fontSize;
    const float outline = m_outline * size / m_fontSize;
    const std::vector<Vector2> pens = LinePens(block, Box(), m_alignment);
    for (std::size_t i = 0; i < pens.size(); ++i) {
        Vector2 pen = pens[i];
        const TextLine& line = block.lines[i];
        for (const Letter& letter : std::span{Letters()}.subspan(line.first, line.count)) {
            // Spaces and control characters leave no ink, but still move the pen on.
            if (letter.code > ' ') placed.push_back({letter.code, pen, size, outline});
            pen.x += letter.advance * size;
        }
    }
    return placed;
}

const std::vector<Letter>& Text::Letters() const {
    if (!m_letters) m_letters = ReadLetters(m_text);
    return *m_letters;
}

Rect Text::Box() const {
    return Sides{{m_outline, 0}, {m_outline, 0}}.Shrink(Area());
}

void Text::Invalidate() {
    m_block.reset();
    InvalidateLayout(GetNode());
}

}  // namespace ringside
