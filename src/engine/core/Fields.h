#pragma once

#include "engine/core/Math.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Inside a component's class, lists the members that templates may set and that cloning copies:
/// `RINGSIDE_FIELDS(GlodObject, (Script), Speed, m_target)`. In XML a member is named without its "m_".
/// Plain records use BOOST_DESCRIBE_STRUCT, and enums BOOST_DESCRIBE_ENUM.
#define RINGSIDE_FIELDS(Type, Bases, ...)                         \
    [[maybe_unused]] friend Type* NearestDescribed(const Type*) { \
        return nullptr;                                           \
    }                                                             \
    BOOST_DESCRIBE_CLASS(Type, Bases, (), (), (__VA_ARGS__))

namespace ringside {

/// Calls `visit(name, pointerToMember)` for each listed field of T, those of its bases first.
template <class T, class Visitor>
void ForEachField(Visitor&& visit) {
    namespace describe = boost::describe;
    using Members = describe::describe_members<T, describe::mod_any_access | describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(std::string_view{member.name}, member.pointer); });
}

/// The pieces of a text between separators, trimmed, without the empty ones.
std::vector<std::string_view> SplitField(std::string_view text, std::string_view separators);

/// Throws std::invalid_argument, saying what the text should have been.
[[noreturn]] void RejectField(std::string_view text, std::string_view expected);

// Each reads a value as content writes it, or rejects it. Add an overload beside any other type that content sets.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, std::string& value);
/// Numbers with blanks between them; a single number stands for all.
void ParseField(std::string_view text, Vector2& value);
void ParseField(std::string_view text, Vector3& value);
void ParseField(std::string_view text, Vector4& value);
void ParseField(std::string_view text, Color& value);

/// An enumerator by its name, in any case.
template <class T>
requires boost::describe::has_describe_enumerators<T>::value void ParseField(std::string_view text, T& value) {
    const auto sameLetter = [](char a, char b) { return (a | 0x20) == (b | 0x20); };
    std::string names;
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
        const std::string_view name = enumerator.name;
        names.append(names.empty() ? "one of " : ", ").append(name);
        if (!std::equal(name.begin(), name.end(), text.begin(), text.end(), sameLetter)) return;
        value = enumerator.value;
        found = true;
    });
    if (!found) RejectField(text, names);
}

/// Items with commas between them.
template <class T>
void ParseField(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : SplitField(text, ",")) ParseField(item, values.emplace_back());
}

template <class T>
void ParseField(std::string_view text, std::optional<T>& value) {
    ParseField(text, value.emplace());
}

}  // namespace ringside
