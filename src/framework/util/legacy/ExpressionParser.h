#pragma once

#include "engine/core/Namespaces.h"

#include <map>
#include <string>
#include <string_view>

namespace ringside::Tools {

/// Works out formulas such as "max(a,3)*2^level". Every operator groups from the left, a leading minus binds
/// tightest, and max, min, sin and cos are the functions. Unknown names, division by 0 and bad syntax give 0.
class ExpressionParser {
public:
    void AddValue(const std::string& key, float value) { values[key] = value; }
    float GetResult(std::string_view expression) const;

private:
    class Evaluation;

    std::map<std::string, float, std::less<>> values;
};

}  // namespace ringside::Tools
