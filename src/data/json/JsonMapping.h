/*
 * Maps C++ values to save text and back, choosing the form at compile time from the type alone.
 * Write and Read are mirror images: each picks a branch by type and calls itself for elements,
 * members and pointed-to values. Records are walked through their Boost.Describe descriptions, so
 * a record must be described and only its public fields take part. ToJson starts at Write;
 * ToObject parses a tree first and then fills a new record from it. A new kind of value needs a
 * matching branch on both sides.
 */
#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "data/json/Json.h"
#include "data/json/JsonData.h"
#include "engine/core/NumberText.h"

namespace ringside::PerloJson {
namespace JsonTools {

// Shared by Write and Read; a changed name would make enums in existing saves read as 0.
inline constexpr char kEnumField[] = "value__";

template <class T>
concept Pointer = requires {
    typename T::element_type;
};
// Covers smart pointers and std::optional. Both test as false when empty and are read through "*".
template <class T>
concept Nullable = Pointer<T> || requires(T value) {
    value.has_value();
};
template <class T>
concept Dictionary = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
    list.emplace_back();
};

template <class T>
bool IsNull(const T& value) {
    if constexpr (Nullable<T>) return !value;
    return false;
}

/// Calls visit(name, field) for a record's own fields and then for those it inherits.
template <class T, class Record, class Visit>
void ForEachMember(Record& record, const Visit& visit) {
    using namespace boost::describe;
    // Yields the fields declared in T itself, so the walk over the bases below visits no field
    // twice.
    boost::mp11::mp_for_each<describe_members<T, mod_public>>(
        [&](auto field) { visit(field.name, record.*field.pointer); });
    boost::mp11::mp_for_each<describe_bases<T, mod_public>>(
        [&](auto base) { ForEachMember<typename decltype(base)::type>(record, visit); });
}

template <class T>
void Write(std::string& out, const T& value);

template <class T>
void WriteList(std::string& out, const T& list) {
    out += '[';
    auto left = list.size();
    for (const auto& element : list) {
        // ReadList skips nulls, so a null written here would vanish on loading and shift the
        // elements after it.
        if (IsNull(element)) throw std::invalid_argument("A saved list cannot hold null");
        Write(out, element);
        if (--left > 0) out += ',';
    }
    out += ']';
}

template <class T>
void WriteDictionary(std::string& out, const T& dictionary) {
    out += '{';
    auto left = dictionary.size();
    for (const auto& [key, value] : dictionary) {
        --left;
        // Null entries are left out, and reading would skip them as well. The comma depends on the
        // entries left, null or not, so 1→5 followed by 2→null gives {1:5,}, which the parser
        // accepts.
        if (IsNull(value)) continue;
        Write(out, key);
        out += ':';
        Write(out, value);
        if (left > 0) out += ',';
    }
    out += '}';
}

template <class T>
void WriteRecord(std::string& out, const T& record) {
    out += '{';
    // The first exchange yields the empty text and later ones the comma, so commas stand only
    // between fields.
    const char* separator = "";
    ForEachMember<T>(record, [&](const char* name, const auto& field) {
        out.append(std::exchange(separator, ",")).append("\"").append(name).append("\":");
        Write(out, field);
    });
    out += '}';
}

// The order of the branches matters: bool is also an integral type and would otherwise be written
// as 1 or 0.
template <class T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out += GeneralText(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Written without escapes, so the text must hold no quote mark or line break if it is to
        // come back unchanged.
        out.append("\"").append(value).append("\"");
    } else if constexpr (std::is_enum_v<T>) {
        out.append("{\"").append(kEnumField).append("\":").append(std::to_string(static_cast<int>(value))).append(",}");
    } else if constexpr (Nullable<T>) {
        value ? Write(out, *value) : void(out += "null");
    } else if constexpr (Dictionary<T>) {
        WriteDictionary(out, value);
    } else if constexpr (List<T>) {
        WriteList(out, value);
    } else {
        WriteRecord(out, value);
    }
}

/// Every reader gives false when a value does not fit.
template <class T>
bool Read(const JsonData& node, T& value);

// Goes by the node's text and not its type, so a quoted number is read too; ReadDictionary relies
// on this for its keys.
template <class T>
bool ReadNumber(const JsonData& node, T& value) {
    if constexpr (std::is_integral_v<T>) {
        const auto number = ParseInteger(node.ToString());
        value = static_cast<T>(number.value_or(0));
        // The value is already assigned when the range is checked: 300 for an 8-bit unsigned field
        // leaves 44 there, but the false result makes ToObject discard the record.
        return number && std::in_range<T>(*number);
    } else {
        const auto number = ParseDouble(node.ToString());
        value = static_cast<T>(number.value_or(0));
        return number.has_value();
    }
}

template <class T>
bool ReadList(const JsonData& node, T& list) {
    // Clearing first lets the saved elements replace those a constructor put in, instead of
    // following them. A node of another type leaves the list empty and is no failure.
    list.clear();
    if (node.Type() != DataType::Array) return true;
    for (const auto& child : node.Children()) {
        if (child.Type() != DataType::Null && !Read(child, list.emplace_back())) return false;
    }
    return true;
}

template <class T>
bool ReadDictionary(const JsonData& node, T& dictionary) {
    dictionary.clear();
    if (node.Type() != DataType::Object) return true;
    for (const auto& child : node.Children()) {
        if (child.Type() == DataType::Null) continue;
        typename T::key_type key{};
        typename T::mapped_type value{};
        // The key is wrapped in a string node so that the ordinary Read can convert it, to a
        // number for instance.
        if (!Read(JsonData(DataType::String, child.Key()), key) || !Read(child, value)) return false;
        // For a repeated key the later entry wins, as in JsonData::Get.
        dictionary[key] = std::move(value);
    }
    return true;
}

// An absent or null member counts as a success and leaves the field as its constructor set it.
template <class T>
bool ReadMember(const JsonData& node, const char* name, T& field) {
    const JsonData* member = node.Get(name);
    return !member || Read(*member, field);
}

template <class T>
bool Read(const JsonData& node, T& value) {
    bool fits = true;
    if constexpr (std::is_same_v<T, bool>) {
        value = node.IsTrue();
    } else if constexpr (std::is_arithmetic_v<T>) {
        fits = ReadNumber(node, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        // An enum whose object lacks the field becomes the value 0, not the default of the field
        // it is read into.
        int number = 0;
        fits = ReadMember(node, kEnumField, number);
        value = static_cast<T>(number);
    } else if constexpr (Pointer<T>) {
        // Starts from a new object, so nothing of a previously held one survives. A nested record
        // held by value is instead filled in place.
        value = std::make_shared<typename T::element_type>();
        fits = Read(node, *value);
    } else if constexpr (Nullable<T>) {
        fits = Read(node, value.emplace());
    } else if constexpr (Dictionary<T>) {
        fits = ReadDictionary(node, value);
    } else if constexpr (List<T>) {
        fits = ReadList(node, value);
    } else {
        // After the first misfit the remaining fields are visited but no longer read.
        ForEachMember<T>(value, [&](const char* name, auto& field) { fits = fits && ReadMember(node, name, field); });
    }
    return fits;
}

}  // namespace JsonTools

template <class T>
std::string Json::ToJson(const T& record) {
    std::string text;
    JsonTools::Write(text, record);
    return text;
}

template <class T>
std::shared_ptr<T> Json::ToObject(std::string_view text) {
    const auto tree = JsonData::Parse(text);
    std::shared_ptr<T> record;
    // Reading into an empty pointer takes the pointer branch of Read, which creates the record, so
    // T needs a default constructor. A record that fails halfway is dropped.
    return tree && JsonTools::Read(*tree, record) ? record : nullptr;
}

}  // namespace ringside::PerloJson

/// Compiles the reader and writer of a record here, so that other files need only Json.h.
#define RINGSIDE_COMPILE_RECORD(T)                  \
    template std::string Json::ToJson<T>(const T&); \
    template std::shared_ptr<T> Json::ToObject<T>(std::string_view);
