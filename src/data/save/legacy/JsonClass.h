#pragma once

#include "data/save/Record.h"
#include "engine/core/BigInteger.h"

namespace ringside {

/// A sample record with a big number; no file holds it.
struct JsonClass {
    int a = 0;
    BigInteger b;
    int c = 0;
};
BOOST_DESCRIBE_STRUCT(JsonClass, (), (a, b, c))

}  // namespace ringside
