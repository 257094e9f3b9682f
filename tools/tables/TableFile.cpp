/*
 * Turns numbers and texts into JSON cells and gathers them as rows in one string, which Write
 * wraps in a "varList" array. Amount and Price return strings, so they end up in quotes, while int
 * and double cells are bare numbers. Rows keep the order in which they were added.
 */
#include "TableFile.h"

#include <fmt/core.h>
#include <cmath>
#include <stdexcept>

#include "TextFile.h"

namespace ringside {
namespace {

constexpr int kAmountDigits = 6;
constexpr int kPriceDigits = 3;

std::string PlainDigits(double value, int significant) {
    // An infinite value would stay infinite under the division below and never leave the loop.
    if (!std::isfinite(value) || value < 0) throw std::runtime_error("the curves give an amount that is out of range");
    int zeros = 0;
    // With six digits, 1234567 becomes 123456.7 and one zero, which gives "1234570". Zeros
    // appended as text also allow amounts beyond the range of long long.
    for (; value >= std::pow(10, significant); value /= 10) ++zeros;
    return std::to_string(std::llround(value)) + std::string(zeros, '0');
}

std::string Quoted(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        json += c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c);
    }
    return json + '"';
}

}  // namespace

std::string Amount(double value) {
    return PlainDigits(value, kAmountDigits);
}
std::string Price(double value) {
    return PlainDigits(value, kPriceDigits);
}

Cell::Cell(const char* column, int value) : json(fmt::format("\"{}\":{}", column, value)) {}
Cell::Cell(const char* column, double value) : json(fmt::format("\"{}\":{:.2f}", column, value)) {}
Cell::Cell(const char* column, const std::string& value) : json(fmt::format("\"{}\":{}", column, Quoted(value))) {}

void TableFile::Add(std::initializer_list<Cell> cells) {
    m_rows += m_rows.empty() ? "" : ",\n";
    // The opening brace serves as the first separator, so a row needs at least one cell.
    char separator = '{';
    for (const Cell& cell : cells) {
        m_rows += separator + cell.json;
        separator = ',';
    }
    m_rows += '}';
}

void TableFile::Write(const std::string& path) const {
    WriteFile(path, "{\"varList\":[\n" + m_rows + "\n]}\n");
}

}  // namespace ringside
