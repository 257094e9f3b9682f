/*
 * Loads the curves file into a map from "section.key" to the value's text and place, and turns
 * that text into words, numbers or growth curves on request. The constructor checks the shape of
 * the lines, but numbers are parsed when asked for, so a malformed one surfaces at its first use.
 * Words feeds List and CurveOf, Parse converts the pieces, and Fail puts the value's file and line
 * before the message.
 */
#include "Curves.h"

#include <fmt/core.h>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ringside {

// Between two points y grows by the same ratio for equal steps of x: with 1:2 and 3:8, At(2) is 2
// * (8 / 2)^(1 / 2) = 4.
double Curve::At(double x) const {
    const auto after = m_points.upper_bound(x);
    if (after == m_points.begin()) return after->second;
    const auto [x0, y0] = *std::prev(after);
    if (after == m_points.end()) return y0;
    return y0 * std::pow(after->second / y0, (x - x0) / (after->first - x0));
}

Curves::Curves(const std::string& path) : m_path(path) {
    std::string section;
    for (const auto& line : ReadSourceLines(path)) {
        // A '#' ends the text wherever it stands, so no value can contain one.
        const std::string text = SplitTrimmed(line.text, '#').front();
        if (text.starts_with('[') && text.ends_with(']')) {
            section = text.substr(1, text.size() - 2);
            continue;
        }
        const auto sides = SplitTrimmed(text, '=');
        if (sides.size() != 2 || sides[1].empty()) throw std::runtime_error(line.place + ": expected \"key = value\"");
        const std::string name = section + "." + sides[0];
        // The first setting stays in the map, so Fail reports the place of the earlier line.
        if (!m_values.emplace(name, SourceLine{sides[1], line.place}).second) Fail(name, "is set again further down");
    }
}

std::vector<std::string> Curves::Words(const std::string& name) const {
    auto words = SplitTrimmed(Value(name).text, ' ');
    // Runs of spaces leave empty pieces, which would be counted as values and fail to parse.
    std::erase(words, "");
    return words;
}

std::vector<double> Curves::List(const std::string& name) const {
    std::vector<double> numbers;
    for (const auto& word : Words(name)) numbers.push_back(Parse(name, word));
    return numbers;
}

double Curves::Nth(const std::string& name, int n) const {
    if (n > Count(name)) Fail(name, fmt::format("needs {} values", n));
    return List(name).at(n - 1);
}

Curve Curves::CurveOf(const std::string& name) const {
    std::map<double, double> points;
    for (const auto& word : Words(name)) {
        const auto point = SplitTrimmed(word, ':');
        // At divides by y and raises the ratio of two of them to a power, so both must be above 0.
        if (point.size() != 2 || Parse(name, point[1]) <= 0) Fail(name, "needs points x:y with y above 0");
        points[Parse(name, point[0])] = Parse(name, point[1]);
    }
    return Curve(std::move(points));
}

const SourceLine& Curves::Value(const std::string& name) const {
    if (!Has(name)) throw std::runtime_error(fmt::format("{}: {} is missing", m_path, name));
    return m_values.at(name);
}

double Curves::Parse(const std::string& name, const std::string& word) const {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end)
        Fail(name, fmt::format("holds \"{}\", which is no number", word));
    return number;
}

void Curves::Fail(const std::string& name, const std::string& why) const {
    throw std::runtime_error(fmt::format("{}: {} {}", Value(name).place, name, why));
}

}  // namespace ringside
