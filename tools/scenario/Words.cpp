/*
 * Splits a line into words in the constructor and then hands them out from left to right. The
 * typed readers take their word through Text, which moves on before the conversion, so a word that
 * fails to convert is already used up.
 */
#include "scenario/Words.h"

#include "engine/core/BigInteger.h"
#include "engine/core/Fields.h"

#include <stdexcept>

namespace ringside {
namespace {

// The carriage return is here so that a line with Windows endings does not carry it into its last
// word.
constexpr std::string_view kBlanks = " \t\r";

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseField(text, value);
    return value;
}

}  // namespace

Words::Words(std::string_view line) {
    // # is looked for only where a word begins, so "close#btn" stays whole.
    for (auto at = line.find_first_not_of(kBlanks); at != line.npos && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        // The increment steps over the opening quote, so the word starts behind it.
        const auto end = quoted ? line.find('"', ++at) : line.find_first_of(kBlanks, at);
        if (quoted && end == line.npos) throw std::invalid_argument("a quote is not closed");
        m_words.push_back({std::string{line.substr(at, end - at)}, quoted});
        at = end == line.npos ? end : line.find_first_not_of(kBlanks, end + 1);
    }
}

// A word that does not match stays in place, so a caller can try several in turn.
bool Words::Accept(std::string_view word) {
    if (AtEnd() || NextIsQuoted() || m_words[m_next].text != word) return false;
    ++m_next;
    return true;
}

std::string Words::Text() {
    if (AtEnd()) throw std::invalid_argument("the line ends too early");
    return m_words[m_next++].text;
}

int Words::Integer() {
    return Parsed<int>(Text());
}

float Words::Number() {
    return Parsed<float>(Text());
}

double Words::Duration() {
    constexpr std::pair<char, double> kUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string text = Text();
    for (const auto& [suffix, seconds] : kUnits) {
        // "1.5h" becomes 1.5 * 3600 = 5400 seconds; a bare "90" falls through to the end.
        if (text.ends_with(suffix)) return Parsed<float>(text.substr(0, text.size() - 1)) * seconds;
    }
    return Parsed<float>(text);
}

Boxed Words::Value() {
    if (NextIsQuoted()) return Text();
    const std::string text = Text();
    if (text == "true" || text == "false") return text == "true";
    if (text.starts_with('$')) return ParseAmount(text.substr(1));
    if (text.find('.') != text.npos) return Parsed<float>(text);
    return Parsed<int>(text);
}

BigInteger ParseAmount(std::string_view text) {
    constexpr int kHundredthsDigits = 2;
    const auto e = text.find('e');
    const int zeros = e == text.npos ? 0 : Parsed<int>(text.substr(e + 1));
    // Zeros are appended as text, so a large amount need not fit an int: "3e12" becomes a 3 with
    // 14 zeros, "250" becomes 25000. A negative exponent counts as 0.
    const auto amount =
        BigInteger::Parse(std::string{text.substr(0, e)}.append(std::max(zeros, 0) + kHundredthsDigits, '0'));
    if (!amount) RejectField(text, "an amount");
    return *amount;
}

}  // namespace ringside
