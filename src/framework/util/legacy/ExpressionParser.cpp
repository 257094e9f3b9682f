/*
 * Evaluates a formula while reading it, without building a tree. Each GetResult call makes a fresh
 * Evaluation, which consumes the text from the front. Operations recurses from the loosest
 * operators to the tightest, then Operand reads a sign, bracket, function or name, and a bracket
 * leads back to the loosest level. Bad syntax only sets a flag and reading goes on; Result turns
 * the flag into 0.
 */
#include "framework/util/legacy/ExpressionParser.h"

#include "engine/core/NumberText.h"
#include "framework/util/StringTools.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace ringside::Tools {
namespace {

/// The operators, from the loosest to the tightest.
constexpr std::array<std::string_view, 3> kLevels{"+-", "*/", "^"};

float Apply(char operation, float left, float right) {
    switch (operation) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return right == 0 ? 0 : left / right;
        default: return std::pow(left, right);
    }
}

float GetFunRealResult(std::string name, const std::vector<float>& arguments) {
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Operand reads a first argument before it calls this, so the list is never empty, as max, min
    // and front() require. Sin and cos ignore further arguments.
    if (name == "max") return std::ranges::max(arguments);
    if (name == "min") return std::ranges::min(arguments);
    if (name == "sin") return std::sin(arguments.front());
    if (name == "cos") return std::cos(arguments.front());
    return 0;
}

/// Each step hands on its value as it would be written, so 0.1+0.2 is 0.3.
float AsWritten(float value) {
    return static_cast<float>(DecimalValue(value));
}

}  // namespace

/// One pass over one formula.
class ExpressionParser::Evaluation {
public:
    Evaluation(const ExpressionParser& parser, std::string_view text) : m_parser(parser), m_rest(text) {}

    float Result() {
        const float value = Operations(0);
        // Text left over, such as the last bracket of "(1))", also makes the result 0.
        return m_malformed || !Trimmed(m_rest).empty() ? 0 : value;
    }

private:
    /// Takes the next character when it is one of these; otherwise gives 0.
    char Take(std::string_view characters) {
        // Trims even when nothing is taken. TakeName relies on this, as it does not skip spaces
        // itself.
        m_rest = Trimmed(m_rest);
        if (m_rest.empty() || characters.find(m_rest.front()) == characters.npos) return 0;
        const char taken = m_rest.front();
        m_rest.remove_prefix(1);
        return taken;
    }

    std::string_view TakeName() {
        // A point belongs to the name, so "2.5" comes out whole. An underscore ends it, so "a_b"
        // leaves text over.
        const auto end = std::ranges::find_if_not(m_rest, [](unsigned char c) { return std::isalnum(c) || c == '.'; });
        const std::string_view name(m_rest.begin(), end);
        m_rest.remove_prefix(name.size());
        return name;
    }

    float Operations(std::size_t level) {
        if (level == kLevels.size()) return Operand();
        float value = Operations(level + 1);
        while (const char operation = Take(kLevels[level])) {
            // Folds from the left: 8-3-2 is 5-2 = 3, and 2^3^2 is 8^2 = 64.
            value = AsWritten(Apply(operation, value, Operations(level + 1)));
        }
        return value;
    }

    float Operand() {
        // The sign is applied before any operator sees the operand, so -2^2 is (-2)^2 = 4.
        if (Take("-")) return -Operand();
        const std::string_view name = TakeName();
        if (!Take("(")) return getParmValue(name);

        std::vector<float> arguments{Operations(0)};
        while (!name.empty() && Take(",")) arguments.push_back(Operations(0));
        // Only a named bracket takes commas, so "(1,2)" stops at its comma and is malformed here.
        if (!Take(")")) m_malformed = true;
        return name.empty() ? arguments.front() : AsWritten(GetFunRealResult(std::string(name), arguments));
    }

    float getParmValue(std::string_view name) {
        // No name means that an operand is missing, as after the operator in "2*".
        if (name.empty()) m_malformed = true;
        // Numbers are tried first, so a variable with the key "3" is never read.
        if (StringTools::IsNumber(name)) return ParseFloat(name).value_or(0);
        const auto variable = m_parser.values.find(name);
        return variable == m_parser.values.end() ? 0 : variable->second;
    }

    const ExpressionParser& m_parser;
    // A view into the caller's text, which must outlive the evaluation.
    std::string_view m_rest;
    bool m_malformed = false;
};

float ExpressionParser::GetResult(std::string_view expression) const {
    return Evaluation(*this, expression).Result();
}

}  // namespace ringside::Tools
