#pragma once

#include "engine/core/Args.h"

namespace ringside::GameFramework::Util {

/// A boxed number, flag or text as an integer, halves rounded to even; 0 for null. These throw for any other value
/// and for one that does not fit.
int Int(const Boxed& o);
std::int64_t Long(const Boxed& o);
/// Rounded to two decimals, halves to even.
float Float(const Boxed& o);

/// The text after the last "_", or all of it.
std::string Uid(std::string_view uid);

/// The MD5 digest in lower-case hexadecimal.
std::string md5(std::string_view source);
/// Throws a GameFrameworkException when the file cannot be read.
std::string md5file(const std::string& file);

}  // namespace ringside::GameFramework::Util
