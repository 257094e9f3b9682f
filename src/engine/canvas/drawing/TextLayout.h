#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <vector>

namespace ringside {

/// One character of a text. Its advance is a share of the font size.
struct Letter {
    char32_t code = 0;
    float advance = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// A run of letters, without the spaces at its end. Its width is a share of the font size.
struct TextLine {
    int first = 0;
    int count = 0;
    float width = 0;
};

/// How a text may be fitted into its box.
struct TextRules {
    float fontSize = 0;
    /// Equal to the font size for a text that does not shrink.
    float minSize = 0;
    bool wrap = false;
    float lineSpacing = 1;
};

/// A text broken into lines, at the size at which it fits.
struct TextBlock {
    float fontSize = 0;
    /// From one baseline to the next.
    float lineStep = 0;
    std::vector<TextLine> lines;

    Vector2 Size() const;
};

/// Decodes UTF-8, takes out the colour tags and measures every letter.
std::vector<Letter> ReadLetters(std::string_view text);
std::string WithoutTags(std::string_view text);

/// A side of the box that is not positive sets no limit. Only a wrapped text minds the height.
TextBlock FitText(std::span<const Letter> letters, const TextRules& rules, Vector2 box);

/// The number of characters in UTF-8 text.
int CountCharacters(std::string_view text);
void RemoveLastCharacter(std::string& text);

}  // namespace ringside
