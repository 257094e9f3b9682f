#pragma once

#include <map>
#include <string>
#include <vector>

#include "TextFile.h"

namespace ringside {

/// Points joined by steady growth, flat before the first and after the last.
class Curve {
public:
    explicit Curve(std::map<double, double> points) : m_points(std::move(points)) {}
    double At(double x) const;

private:
    std::map<double, double> m_points;
};

/// The designer's file of curves. A name is "section.key"; a missing or malformed value throws with its line.
class Curves {
public:
    explicit Curves(const std::string& path);

    bool Has(const std::string& name) const { return m_values.contains(name); }
    std::vector<std::string> Words(const std::string& name) const;
    std::vector<double> List(const std::string& name) const;

    /// The nth entry of a list, counted from 1.
    double Nth(const std::string& name, int n) const;
    int Count(const std::string& name) const { return static_cast<int>(Words(name).size()); }
    double Number(const std::string& name) const { return Nth(name, 1); }
    int Whole(const std::string& name, int n = 1) const { return static_cast<int>(Nth(name, n)); }
    Curve CurveOf(const std::string& name) const;

private:
    const SourceLine& Value(const std::string& name) const;
    double Parse(const std::string& name, const std::string& word) const;
    [[noreturn]] void Fail(const std::string& name, const std::string& why) const;

    std::string m_path;
    std::map<std::string, SourceLine> m_values;
};

}  // namespace ringside
