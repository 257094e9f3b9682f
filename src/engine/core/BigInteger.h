#pragma once

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ringside {

/// A signed whole number of any size. Division truncates towards zero, as with the built-in integers.
class BigInteger {
public:
    BigInteger() noexcept;
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value) : BigInteger() {
        if constexpr (std::is_signed_v<T>) {
            SetSigned(value);
        } else {
            SetUnsigned(value);
        }
    }
    /// Discards the fraction. Throws std::domain_error for an infinite value or NaN.
    template <std::floating_point T>
    explicit BigInteger(T value) : BigInteger() {
        SetTruncated(static_cast<double>(value));
    }
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    /// Reads decimal digits with an optional sign and surrounding white space; none for any other text.
    static std::optional<BigInteger> Parse(std::string_view text);
    /// Throws std::domain_error for a negative exponent.
    static BigInteger Pow(const BigInteger& base, int exponent);

    std::string ToString() const;
    /// These two throw std::overflow_error when the value does not fit.
    int ToInt() const;
    std::int64_t ToLong() const;
    /// These two are infinite when the value does not fit.
    double ToDouble() const;
    float ToFloat() const;

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    /// These two throw std::domain_error for a divisor of 0.
    BigInteger& operator/=(const BigInteger& other);

    BigInteger operator-() const { return BigInteger{} - *this; }
    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return std::move(a *= b); }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return a.Compare(b) <=> 0; }
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    friend struct BigIntegerAccess;

    void SetSigned(std::int64_t value);
    void SetUnsigned(std::uint64_t value);
    void SetTruncated(double value);
    int Compare(const BigInteger& other) const;

    // Room for the library's own number, so that its header stays out of this one.
    alignas(void*) std::byte m_storage[2 * sizeof(int) + sizeof(void*)];
};

}  // namespace ringside

template <>
struct fmt::formatter<ringside::BigInteger> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(const ringside::BigInteger& value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{}", value.ToString());
    }
};
