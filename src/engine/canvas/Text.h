#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sides.h"
#include "engine/canvas/drawing/TextLayout.h"
#include "engine/canvas/layout/Layout.h"

namespace ringside {

/// A label. It is measured only when someone needs to know, so setting it is cheap.
class Text : public Graphic, public ILayoutSource {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    /// The text as the player reads it, without colour tags.
    std::string PlainText() const { return WithoutTags(m_text); }
    void SetFontSize(float size);

    /// At the full font size: the width without wrapping, and the height at the present width.
    Vector2 PreferredSize() const override;
    /// The lines as they are shown, shrunk if need be.
    const TextBlock& Block() const;

    /// A letter that leaves ink, where it is drawn: its pen on the baseline and its size, in the node's units.
    struct PlacedLetter {
        char32_t code = 0;
        Vector2 pen{};
        float size = 0;
        float outline = 0;
    };
    /// Every letter that leaves ink, as Paint places it.
    std::vector<PlacedLetter> PlacedLetters() const;

    void Paint(Painter& painter) override;

private:
    static constexpr Color kInk{0x1B / 255.f, 0x24 / 255.f, 0x47 / 255.f};

    const std::vector<Letter>& Letters() const;
    /// The rectangle less the room that the outline takes.
    Rect Box() const;
    void Invalidate();

    std::string m_text;
    float m_fontSize = 36;
    Alignment m_alignment;
    bool m_wrap = false;
    bool m_bestFit = true;
    float m_minSize = 14;
    float m_lineSpacing = 1;
    float m_outline = 0;
    Color m_outlineColor = kInk;
    Vector2 m_shadow{};
    Color m_shadowColor = kInk;

    mutable std::optional<std::vector<Letter>> m_letters;
    mutable std::optional<TextBlock> m_block;
    mutable Vector2 m_blockBox{};

    RINGSIDE_FIELDS(Text, (Graphic), m_text, m_fontSize, m_alignment, m_wrap, m_bestFit, m_minSize, m_lineSpacing,
                    m_outline, m_outlineColor, m_shadow, m_shadowColor)
};

}  // namespace ringside
