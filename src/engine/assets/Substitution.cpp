/*
 * Replaces the ${...} parts of a text by parameters or by the results of sums. Substitute cuts out
 * each expression, and ValueOf looks it up as a parameter name before handing it to a Calculator.
 * That reads from the front of m_rest, with Sum calling Product and Product calling Factor, so
 * that * binds tighter than +. Errors are raised through RejectField.
 */
#include "engine/assets/Substitution.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace ringside {
namespace {

/// Works out one sum by recursive descent.
class Calculator {
public:
    Calculator(std::string_view text, const Parameters& parameters)
        : m_text(text), m_rest(text), m_parameters(parameters) {}

    double Result() {
        const double value = Sum();
        // Text left over is refused, and so is a result of infinity or NaN, as from 1 / 0 or 5 %
        // 0.
        if (!m_rest.empty() || !std::isfinite(value)) Reject();
        return value;
    }

private:
    [[noreturn]] void Reject() const { RejectField(m_text, "a sum"); }

    // Skips spaces even when the symbol is not there, which is why Result finds nothing left after
    // trailing ones.
    bool Accept(char symbol) {
        while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    double Sum() {
        // Works from the left: 8 - 2 - 1 goes from 8 to 6 to 5.
        for (double value = Product();;) {
            if (Accept('+')) {
                value += Product();
            } else if (Accept('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Accept('*')) {
                value *= Factor();
            } else if (Accept('/')) {
                value /= Factor();
            } else if (Accept('%')) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Accept('-')) return -Factor();
        if (Accept('(')) return Bracketed();
        if (m_rest.empty() || !std::isalpha(static_cast<unsigned char>(m_rest.front()))) return Number();

        const std::string_view name = m_rest.substr(0, m_rest.find_first_of(" +-*/%()"));
        m_rest.remove_prefix(name.size());
        if (Accept('(')) return Apply(name, Bracketed());
        const auto found = m_parameters.find(name);
        if (found == m_parameters.end()) RejectField(name, "a parameter");
        // The value is a sum of its own, so with n as "1 + 2", n * 2 is 6. It gets no parameters,
        // so values cannot refer to each other in a circle.
        return Calculator{found->second, {}}.Result();
    }

    double Bracketed() {
        const double value = Sum();
        if (!Accept(')')) Reject();
        return value;
    }

    double Number() {
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc{}) Reject();
        m_rest.remove_prefix(end - m_rest.data());
        return value;
    }

    static double Apply(std::string_view function, double value) {
        if (function == "sin") return std::sin(value * std::numbers::pi / 180);
        if (function == "cos") return std::cos(value * std::numbers::pi / 180);
        if (function == "abs") return std::abs(value);
        if (function == "floor") return std::floor(value);
        // The seed is the value in thousandths: 1.5 gives 1500, and values that round to the same
        // thousandth share their noise.
        if (function == "noise") return Random{static_cast<std::uint64_t>(std::llround(value * 1000))}.NextDouble();
        RejectField(function, "a function");
    }

    std::string_view m_text;
    std::string_view m_rest;
    const Parameters& m_parameters;
};

std::string ValueOf(std::string_view expression, const Parameters& parameters) {
    // The whole expression is tried as a name first. This lets a parameter hold any text, or have
    // a name such as "max-hp", which a sum would read as max minus hp.
    if (const auto found = parameters.find(expression); found != parameters.end()) return found->second;
    // Rounded, so that cos(90) is written as 0; adding 0 drops the sign of -0.
    constexpr double kPrecision = 1e6;
    return fmt::format("{}", std::round(Calculator{expression, parameters}.Result() * kPrecision) / kPrecision + 0.0);
}

}  // namespace

std::string Substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (auto open = text.find("${"); open != std::string_view::npos; open = text.find("${")) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) RejectField(text.substr(open), "closed by }");
        // In "a${n+1}b", open is 1 and close is 6, so the expression is the 3 characters from 3
        // on. What is put in is not searched again.
        result.append(text.substr(0, open)).append(ValueOf(text.substr(open + 2, close - open - 2), parameters));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace ringside
