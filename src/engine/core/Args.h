#pragma once

#include "engine/core/Object.h"

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ringside {

class Args;
class BigInteger;

/// One value of any copyable type. Numbers and enums convert into one another, any text is a std::string, and an
/// object (pointer, reference or handle) is read back as a Handle of its class or of a base.
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}

    template <class T>
    requires(!std::is_same_v<T, Boxed> && !std::is_same_v<T, Args>) Boxed(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            m_value = value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            m_value = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            m_value = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            m_value = std::string(value);
        } else if constexpr (std::is_convertible_v<const T&, Handle<const Object>>) {
            // Its link alone, which fits inside the std::any: the messages of every step box objects.
            m_value = detail::Link(Handle<const Object>(value).Get());
        } else {
            static_assert(!std::is_pointer_v<T>, "Box a record as a shared_ptr, and include an object's header");
            m_value = value;
        }
    }

    bool IsNull() const { return !m_value.has_value(); }

    /// None when the value is of another kind.
    template <class T>
    std::optional<T> As() const {
        constexpr bool kIsNumber = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
        if constexpr (kIsNumber || std::is_same_v<T, BigInteger>) {
            if (const auto* whole = std::any_cast<std::int64_t>(&m_value)) return static_cast<T>(*whole);
        }
        if constexpr (kIsNumber && !std::is_enum_v<T>) {
            if (const auto* real = std::any_cast<double>(&m_value)) return static_cast<T>(*real);
        }
        if constexpr (std::is_convertible_v<T, Handle<const Object>>) {
            const auto* link = std::any_cast<detail::Link>(&m_value);
            if (auto* object = dynamic_cast<decltype(T{}.Get())>(link ? link->Target() : nullptr)) return T{object};
        } else if (const T* exact = std::any_cast<T>(&m_value)) {
            return *exact;
        }
        return std::nullopt;
    }

private:
    std::any m_value;
};

/// The arguments of a message, read by position: `Args{roomId, money}`. No list at all (`Args{}`) is null, which
/// differs from `Args::Empty()`.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Boxed> values) : m_values(values), m_isNull(false) {}

    static Args Empty() { return Args(std::initializer_list<Boxed>{}); }

    bool IsNull() const { return m_isNull; }
    int Size() const { return static_cast<int>(m_values.size()); }

    void Add(Boxed value) {
        m_values.push_back(std::move(value));
        m_isNull = false;
    }

    /// A null value when the list is shorter.
    Boxed operator[](int index) const { return Has(index) ? m_values[index] : Boxed{}; }

    /// None when the list is shorter or holds another kind there.
    template <class T>
    std::optional<T> Find(int index) const {
        return Has(index) ? m_values[index].As<T>() : std::nullopt;
    }

    /// As Find, with zero, false, empty or null for none.
    template <class T>
    T Get(int index) const {
        return Find<T>(index).value_or(T{});
    }

private:
    bool Has(int index) const { return index >= 0 && index < Size(); }

    std::vector<Boxed> m_values;
    bool m_isNull = true;
};

}  // namespace ringside
