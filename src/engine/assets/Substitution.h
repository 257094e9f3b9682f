#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ringside {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each "${name}" by that parameter, and each "${sum}" by its result. A sum has numbers, parameters,
/// + - * / %, brackets and the functions sin and cos (of degrees), abs, floor and noise (a fixed scatter from 0 to 1).
/// Throws std::invalid_argument for what it cannot read.
std::string Substitute(std::string_view text, const Parameters& parameters);

}  // namespace ringside
