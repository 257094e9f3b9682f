/*
 * Turns boxed values of unknown kind into numbers, and computes MD5 text. Int and Long go through
 * Whole, which falls back on Real for what is neither text nor a big integer; Float uses Real
 * directly.
 */
#include "framework/util/Conversions.h"

#include "engine/core/BigInteger.h"
#include "engine/core/NumberText.h"
#include "framework/GameFrameworkException.h"

#include <md5.h>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace ringside::GameFramework::Util {
namespace {

template <class T>
T Required(std::optional<T> value) {
    if (!value) throw std::invalid_argument("The value is not a number of that kind.");
    return *value;
}

double Real(const Boxed& o) {
    if (o.IsNull()) return 0;
    if (const auto flag = o.As<bool>()) return *flag ? 1 : 0;
    const auto text = o.As<std::string>();
    return Required(text ? ParseDouble(*text) : o.As<double>());
}

BigInteger Whole(const Boxed& o) {
    // Text must already be a whole number: "2.5" throws, whereas the number 2.5 goes on to be
    // rounded to 2.
    if (const auto text = o.As<std::string>()) return Required(BigInteger::Parse(*text));
    // A big integer avoids the detour through double, which would lose digits beyond 2^53.
    if (const auto whole = o.As<BigInteger>()) return *whole;
    return BigInteger(std::nearbyint(Real(o)));
}

}  // namespace

int Int(const Boxed& o) {
    return Whole(o).ToInt();
}

std::int64_t Long(const Boxed& o) {
    return Whole(o).ToLong();
}

float Float(const Boxed& o) {
    const double single = static_cast<float>(Real(o));
    // A half goes to the even neighbour: 0.125 becomes 12.5, then 12, and the result is 0.12.
    return static_cast<float>(std::nearbyint(single * 100) / 100);
}

std::string Uid(std::string_view uid) {
    const std::size_t separator = uid.rfind('_');
    // "a_b_17" gives "17"; a text that ends in "_" gives an empty one.
    return std::string(separator == uid.npos ? uid : uid.substr(separator + 1));
}

std::string md5(std::string_view source) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(source.data()), source.size(), digest);
}

std::string md5file(const std::string& file) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    if (!MD5File(file.c_str(), digest)) ThrowMisuse("md5file() fail, error:{0}", std::strerror(errno));
    return digest;
}

}  // namespace ringside::GameFramework::Util
