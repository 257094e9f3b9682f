/*
 * Turns tagged UTF-8 text into measured letters and breaks them into lines that fit a box.
 * Advances and line widths are shares of the font size, so letters are read once and can be broken
 * again at each size tried, with only the width limit divided by that size. Lines refer to letters
 * by index, so they mean something only together with the same letters. Measuring and stripping
 * tags share the helpers that take a tag or character off the front of a view.
 */
#include "engine/canvas/drawing/TextLayout.h"

#include "engine/canvas/drawing/Rasterizer.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <limits>

namespace ringside {
namespace {

constexpr float kLineHeight = 1.15f;
constexpr float kShrinkStep = 0.95f;
/// Keeps a text from breaking in a box that was made exactly as wide as it.
constexpr float kFitTolerance = 0.001f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

constexpr char32_t kFirstWideLetter = 0x2E80;
constexpr float kRoughAdvance = 0.5f;
constexpr std::u32string_view kNeverFirstOnLine = U"，。！？、：；）》”％,.!?:;)%";

constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsWide(char32_t code) {
    return code >= kFirstWideLetter;
}

/// Takes one UTF-8 character off the front.
std::string_view TakeCharacter(std::string_view& text) {
    // The first byte is taken whatever it is, so even malformed text gets shorter and the callers'
    // loops end.
    std::size_t length = 1;
    while (length < text.size() && length < 4 && IsContinuation(text[length])) ++length;
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}

char32_t Decode(std::string_view character) {
    char32_t code = static_cast<unsigned char>(character[0]);
    // Clears the length marker of the lead byte. For three bytes the mask is 0x0F, so E4 B8 AD
    // gives 0x4, then 0x138, then 0x4E2D.
    if (character.size() > 1) code &= 0x7F >> character.size();
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

/// Takes a colour tag off the front, if there is one, and keeps the stack of open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    // With no colour open, a closing tag falls through and stays in the text as ordinary letters.
    if (text.starts_with(kColorClose) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(kColorClose.size());
        return true;
    }
    if (!text.starts_with(kColorOpen)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto color = Color::FromHex(text.substr(kColorOpen.size(), end - kColorOpen.size()));
    // Nothing has been taken off yet, so a tag with an unreadable colour stays as text too.
    if (!color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

/// Chinese has no spaces, so a line may end at any of its letters.
bool MayBreakBetween(char32_t before, char32_t after) {
    // Tested before the wide letters, so that a closing mark stays with the letter before it. A
    // break comes after a space, not before it.
    if (after == ' ' || kNeverFirstOnLine.find(after) != std::u32string_view::npos) return false;
    return before == ' ' || IsWide(before) || IsWide(after);
}

TextLine MakeLine(std::span<const Letter> letters, int first, int end) {
    while (end > first && letters[end - 1].code == ' ') --end;
    TextLine line{first, end - first};
    for (const Letter& letter : letters.subspan(first, line.count)) line.width += letter.advance;
    return line;
}

/// A word longer than a line is cut only with `cutWords`; otherwise it sticks out. A coloured phrase that would be
/// split moves to the next line whole, as a note in colour after a sentence does.
std::vector<TextLine> BreakLines(std::span<const Letter> letters, float maxWidth, bool cutWords) {
    std::vector<TextLine> lines;
    const int count = static_cast<int>(letters.size());
    // The breaks count only when they lie beyond `first`, so they need no reset when a new line
    // starts.
    int first = 0;
    int lastBreak = 0;
    int colourBreak = 0;
    float width = 0;
    for (int i = 0; i < count; ++i) {
        const Letter& letter = letters[i];
        const bool mayBreak = i > first && MayBreakBetween(letters[i - 1].code, letter.code);
        if (mayBreak) lastBreak = i;
        // Leaving a coloured phrase, or entering one where no break is allowed, forgets the place.
        if (i > 0 && letter.color != letters[i - 1].color) colourBreak = mayBreak && letter.color ? i : 0;
        width += letter.advance;
        // Spaces may hang over the edge, and `i > first` leaves at least one letter on each line,
        // so the loop gets on. With advances of 0.5 and a limit of 1.25, "ab cd" overflows at the
        // c and gives "ab" and "cd".
        const bool overflows = width > maxWidth + kFitTolerance && letter.code != ' ' && i > first;
        if (letter.code == '\n') {
            lines.push_back(MakeLine(letters, first, i));
            first = i + 1;
        } else if (overflows && colourBreak > first) {
            lines.push_back(MakeLine(letters, first, colourBreak));
            first = colourBreak;
        } else if (overflows && (lastBreak > first || cutWords)) {
            const int end = lastBreak > first ? lastBreak : i;
            lines.push_back(MakeLine(letters, first, end));
            first = end;
        } else {
            continue;
        }
        // The loop's increment lands on `first`, so letters after the break are measured again for
        // the new line.
        i = first - 1;
        width = 0;
    }
    // Runs for empty text too, so there is at least one line, and `Size` can subtract one from the
    // count.
    lines.push_back(MakeLine(letters, first, count));
    return lines;
}

}  // namespace

Vector2 TextBlock::Size() const {
    float width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    // The first line takes the font size, each further one a step: three lines at size 20 with a
    // step of 23 are 66 high.
    return {width * fontSize, fontSize + lineStep * static_cast<float>(lines.size() - 1)};
}

std::vector<Letter> ReadLetters(std::string_view text) {
    const auto rasterizer = Runtime::Current().Find<Rasterizer>();
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        Letter letter{Decode(TakeCharacter(text))};
        // Dropped so that a carriage return with a newline breaks the line just once.
        if (letter.code == '\r') continue;
        if (letter.code == '\t') letter.code = ' ';
        if (!colors.empty()) letter.color = colors.back();
        letter.advance = rasterizer ? rasterizer->Advance(letter.code) : IsWide(letter.code) ? 1 : kRoughAdvance;
        letters.push_back(letter);
    }
    return letters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (!TakeTag(text, colors)) plain += TakeCharacter(text);
    }
    return plain;
}

TextBlock FitText(std::span<const Letter> letters, const TextRules& rules, Vector2 box) {
    const float maxWidth = box.x > 0 ? box.x : kUnlimited;
    const float maxHeight = box.y > 0 ? box.y : kUnlimited;
    // The floor of one pixel gives way to a smaller font size, so the minimum is never above the
    // starting size.
    const float minSize = std::min(std::max(rules.minSize, 1.f), rules.fontSize);
    // Words are cut only at the smallest size; before that, a word that is too long sticks out,
    // fails `fits` and makes the text shrink.
    const auto blockAt = [&](float size) {
        return TextBlock{size, size * kLineHeight * rules.lineSpacing,
                         BreakLines(letters, rules.wrap ? maxWidth / size : kUnlimited, size <= minSize)};
    };
    const auto fits = [&](const TextBlock& block) {
        const Vector2 size = block.Size();
        return size.x <= maxWidth + kFitTolerance * block.fontSize && (!rules.wrap || size.y <= maxHeight);
    };

    // Shrinking in fixed steps keeps the number of glyph sizes small.
    TextBlock block = blockAt(rules.fontSize);
    while (block.fontSize > minSize && !fits(block)) block = blockAt(std::max(block.fontSize * kShrinkStep, minSize));
    // At the smallest size the block is returned whether it fits or not. From 20 with a minimum of
    // 18.5, the sizes tried are 20, 19 and 18.5.
    return block;
}

int CountCharacters(std::string_view text) {
    // Each character has exactly one byte that is not a continuation byte.
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace ringside
