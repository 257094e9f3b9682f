/*
 * Turns save text into a tree of JsonData nodes by recursive descent. Parse first removes line
 * breaks, then JsonHelper consumes the text from the front through one shrinking view, m_rest. A
 * failure at any depth is passed up as an empty optional, so no partial tree gets out. Leaves keep
 * their text as written, and turning it into numbers is left to later calls such as ParseInteger.
 */
#include "data/json/JsonData.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/NumberText.h"

namespace ringside::PerloJson {
namespace {

// Real records nest five deep at most; the limit keeps a hostile file from overflowing the stack.
constexpr int kMaxDepth = 64;
// Lies below 2^53, up to which a double holds every whole number exactly.
constexpr double kLargestExactWholeNumber = 1e15;

bool SpellsTrue(std::string_view word) {
    return std::ranges::equal(word, std::string_view("true"),
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

/// Drops every line break, and one space after it.
std::string WithoutLineBreaks(std::string_view text) {
    // Runs before parsing, so it also affects quoted strings: "a\r\n  b", with two spaces, becomes
    // "a b".
    std::string result;
    result.reserve(text.size());
    bool afterBreak = false;
    for (const char c : text) {
        const bool isBreak = c == '\r' || c == '\n';
        if (!isBreak && !(afterBreak && c == ' ')) result += c;
        afterBreak = isBreak;
    }
    return result;
}

/// Reads the save dialect: no escapes, keys with or without quotes, and commas that may trail.
class JsonHelper {
public:
    explicit JsonHelper(std::string_view text) : m_rest(text) {}

    // The outermost value must be an object or an array, at depth 1. Text after its closing
    // bracket is not looked at.
    std::optional<JsonData> GetJsonData() {
        if (Take('{')) return GetObject(1);
        if (Take('[')) return GetArray(1);
        return std::nullopt;
    }

private:
    /// Skips spaces, then consumes the character if it is next.
    bool Take(char wanted) {
        while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
        if (!m_rest.starts_with(wanted)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    /// The text before the first of the stop characters; nothing when the text ends first.
    std::optional<std::string_view> TakeUntil(std::string_view stops) {
        // The stop character stays in the text, so the caller can still see which one it was.
        const auto length = m_rest.find_first_of(stops);
        if (length == m_rest.npos) return std::nullopt;
        const auto taken = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return taken;
    }

    std::optional<JsonData> GetObject(int depth) {
        JsonData object(DataType::Object);
        while (!Take('}')) {
            // Commas are skipped wherever a member could start, which is what accepts the trailing
            // one in {"value__":3,}.
            if (Take(',')) continue;
            auto key = GetKey();
            auto value = key ? GetValue(depth) : std::nullopt;
            if (!value) return std::nullopt;
            object.Add(std::move(*value), std::move(*key));
        }
        return object;
    }

    std::optional<JsonData> GetArray(int depth) {
        JsonData array(DataType::Array);
        while (!Take(']')) {
            if (Take(',')) continue;
            // A stray "}" has to fail here. GetFinalValue would stop in front of it, return null
            // and consume nothing, and the loop would add nulls without end.
            auto value = Take('}') ? std::nullopt : GetValue(depth);
            if (!value) return std::nullopt;
            array.Add(std::move(*value));
        }
        return array;
    }

    std::optional<std::string> GetKey() {
        // Stopping at "}" too makes a member without a colon fail instead of borrowing the colon
        // of a later one.
        const auto written = TakeUntil(":}");
        if (!written || !Take(':')) return std::nullopt;
        std::string key(*written);
        // Dropping the quotes makes 12 and "12" the same key.
        std::erase(key, '"');
        return std::string(Trimmed(key));
    }

    std::optional<JsonData> GetValue(int depth) {
        // The check covers leaves too, so a container at level 64 parses when it is empty but
        // fails once it holds a value.
        if (depth >= kMaxDepth) return std::nullopt;
        if (Take('{')) return GetObject(depth + 1);
        if (Take('[')) return GetArray(depth + 1);
        return Take('"') ? GetString() : GetFinalValue();
    }

    std::optional<JsonData> GetString() {
        const auto text = TakeUntil("\"");
        if (!text) return std::nullopt;
        Take('"');
        return JsonData(DataType::String, std::string(*text));
    }

    std::optional<JsonData> GetFinalValue() {
        const auto written = TakeUntil("\",}]");
        if (!written) return std::nullopt;
        const auto word = Trimmed(*written);
        // A value left out, as in {"a":,}, counts as null, and so does a word that starts with a
        // small n.
        if (word.empty() || word.starts_with('n')) return JsonData();
        if (word.find_first_of("tTfF") == 0) return JsonData(DataType::Bool, SpellsTrue(word) ? "true" : "false");
        // Only checks that the word is a number. The node keeps the digits, so a long integer is
        // not rounded by passing through a double.
        if (!ParseDouble(word)) return std::nullopt;
        return JsonData(DataType::Number, std::string(word));
    }

    std::string_view m_rest;
};

}  // namespace

std::optional<JsonData> JsonData::Parse(std::string_view text) {
    // The cleaned text is a temporary that lives until the end of this statement. That is long
    // enough, because the nodes copy their text out of it.
    return JsonHelper(WithoutLineBreaks(text)).GetJsonData();
}

// Searches from the back, so the last duplicate decides: with a first 1 and then null, the result
// is null. The pointer leads into m_children and does not outlive a later Add.
const JsonData* JsonData::Get(std::string_view key) const {
    const auto found = std::find_if(m_children.rbegin(), m_children.rend(),
                                    [key](const JsonData& child) { return child.m_key == key; });
    return found == m_children.rend() || found->m_type == DataType::Null ? nullptr : &*found;
}

bool JsonData::IsTrue() const {
    return SpellsTrue(m_text);
}

void JsonData::Add(JsonData child, std::string key) {
    child.m_key = std::move(key);
    m_children.push_back(std::move(child));
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    if (const auto exact = ParseLong(text)) return exact;
    const auto number = ParseDouble(text);
    // "1E+3" passes as 1000 and "2.5" fails. NaN fails the first comparison because it differs
    // from itself, and infinity fails the limit, which also keeps the cast in range.
    if (!number || std::trunc(*number) != *number || std::abs(*number) >= kLargestExactWholeNumber) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

}  // namespace ringside::PerloJson
