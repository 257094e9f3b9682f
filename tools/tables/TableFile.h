#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace ringside {

/// An amount of money or energy as plain digits, exact below a million and to six digits above.
std::string Amount(double value);

/// A price as plain digits, rounded to the three that the player sees.
std::string Price(double value);

/// One column of a row, as JSON.
struct Cell {
    Cell(const char* column, int value);
    Cell(const char* column, double value);
    Cell(const char* column, const std::string& value);

    std::string json;
};

/// Collects the rows of a table and writes them, one to a line.
class TableFile {
public:
    void Add(std::initializer_list<Cell> cells);
    void Write(const std::string& path) const;

private:
    std::string m_rows;
};

}  // namespace ringside
