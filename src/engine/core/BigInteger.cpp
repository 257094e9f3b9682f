/*
 * Implements BigInteger on GMP, whose mpz_t lives in the object's own byte storage and is reached
 * through Raw. Each constructor starts from the default one, so the number is initialised before
 * it is assigned, and the destructor frees it. Division by zero, doubles that are not finite and
 * results too large for an integer are checked first and throw, since GMP itself would not.
 */
#include "engine/core/BigInteger.h"

#include "engine/core/NumberText.h"

#include <gmp.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

namespace ringside {

/// Reaches the library's number inside a BigInteger.
struct BigIntegerAccess {
    static_assert(sizeof(BigInteger::m_storage) == sizeof(mpz_t));
    // GMP's setters and getters work with long, which has to carry all 64 bits.
    static_assert(sizeof(long) == sizeof(std::int64_t));

    // Gives a writable pointer even for a const value, so callers must pass such a number to GMP
    // as a source only.
    static mpz_ptr Of(const BigInteger& value) {
        return std::launder(reinterpret_cast<mpz_ptr>(const_cast<std::byte*>(value.m_storage)));
    }
};

namespace {

constexpr int kDecimal = 10;

mpz_ptr Raw(const BigInteger& value) {
    return BigIntegerAccess::Of(value);
}

void RequireDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) throw std::domain_error("A big integer was divided by zero.");
}

}  // namespace

BigInteger::BigInteger() noexcept {
    mpz_init(new (m_storage) std::remove_pointer_t<mpz_ptr>);
}

BigInteger::BigInteger(const BigInteger& other) : BigInteger() {
    *this = other;
}

BigInteger::BigInteger(BigInteger&& other) noexcept : BigInteger() {
    *this = std::move(other);
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    mpz_set(Raw(*this), Raw(other));
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    // The source is left with the old number of this object, still valid to destroy or assign.
    mpz_swap(Raw(*this), Raw(other));
    return *this;
}

BigInteger::~BigInteger() {
    mpz_clear(Raw(*this));
}

void BigInteger::SetSigned(std::int64_t value) {
    mpz_set_si(Raw(*this), value);
}

void BigInteger::SetUnsigned(std::uint64_t value) {
    mpz_set_ui(Raw(*this), value);
}

void BigInteger::SetTruncated(double value) {
    if (!std::isfinite(value)) throw std::domain_error("A big integer cannot hold an infinite value or NaN.");
    mpz_set_d(Raw(*this), value);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Checked here because mpz_set_str would also accept white space between digits. A lone sign
    // is turned down as empty, and "+-5" for its second sign.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    BigInteger result;
    mpz_set_str(Raw(result), std::string(text).c_str(), kDecimal);
    return negative ? -result : result;
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    if (exponent < 0) throw std::domain_error("A big integer was raised to a negative power.");
    BigInteger result;
    mpz_pow_ui(Raw(result), Raw(base), static_cast<unsigned long>(exponent));
    return result;
}

std::string BigInteger::ToString() const {
    // The estimate may be one too large; the sign and the terminator need two more.
    std::string text(mpz_sizeinbase(Raw(*this), kDecimal) + 2, '\0');
    mpz_get_str(text.data(), kDecimal, Raw(*this));
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInteger::ToInt() const {
    // mpz_get_si would silently return just the low bits of a larger number.
    if (!mpz_fits_sint_p(Raw(*this))) throw std::overflow_error(ToString() + " does not fit 32 bits.");
    return static_cast<int>(mpz_get_si(Raw(*this)));
}

std::int64_t BigInteger::ToLong() const {
    if (!mpz_fits_slong_p(Raw(*this))) throw std::overflow_error(ToString() + " does not fit 64 bits.");
    return mpz_get_si(Raw(*this));
}

double BigInteger::ToDouble() const {
    long exponent = 0;
    // Splitting off the exponent lets scalbln overflow to infinity; 6 comes as 0.75 and 3, for
    // 0.75 * 2^3.
    const double mantissa = mpz_get_d_2exp(&exponent, Raw(*this));
    return std::scalbln(mantissa, exponent);
}

float BigInteger::ToFloat() const {
    const double value = ToDouble();
    // Converting a double beyond the float range is undefined, so infinity is built by hand with
    // the sign.
    if (std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    return static_cast<float>(Sign()) * std::numeric_limits<float>::infinity();
}

int BigInteger::Sign() const {
    return mpz_sgn(Raw(*this));
}

int BigInteger::Compare(const BigInteger& other) const {
    return mpz_cmp(Raw(*this), Raw(other));
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    // GMP allows the result to be an operand as well, so adding a number to itself works.
    mpz_add(Raw(*this), Raw(*this), Raw(other));
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(Raw(*this), Raw(*this), Raw(other));
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(Raw(*this), Raw(*this), Raw(other));
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    // Checked before the call, so the number is unchanged when this throws.
    RequireDivisor(other);
    mpz_tdiv_q(Raw(*this), Raw(*this), Raw(other));
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
    return stream << value.ToString();
}

}  // namespace ringside
