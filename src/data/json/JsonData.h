#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Namespaces.h"

namespace ringside::PerloJson {

enum class DataType { Null, Number, String, Bool, Array, Object };

/// One node of a parsed save text.
class JsonData {
public:
    JsonData() = default;
    explicit JsonData(DataType type, std::string text = {}) : m_type(type), m_text(std::move(text)) {}

    /// Nothing when the text is cut off, nested too deeply or otherwise not of the save dialect.
    static std::optional<JsonData> Parse(std::string_view text);

    DataType Type() const { return m_type; }

    /// A leaf's text; a number keeps its digits as written. Empty for arrays and objects.
    const std::string& ToString() const { return m_text; }

    bool IsTrue() const;

    /// The elements of an array or the members of an object, in the order written.
    const std::vector<JsonData>& Children() const { return m_children; }

    /// The name of this node in its object.
    const std::string& Key() const { return m_key; }

    /// The last member of that name; null when there is none or its value is null.
    const JsonData* Get(std::string_view key) const;

    void Add(JsonData child, std::string key = {});

private:
    DataType m_type = DataType::Null;
    std::string m_text;
    std::string m_key;
    std::vector<JsonData> m_children;
};

/// Reads digits exactly, and other forms of a whole number ("3.0", "1E+3") while a double holds them exactly.
std::optional<std::int64_t> ParseInteger(std::string_view text);

}  // namespace ringside::PerloJson
