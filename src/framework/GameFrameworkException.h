/*
 * Gives the framework one exception type for misuse, and a helper that formats the message and
 * throws it.
 */
#pragma once

#include "engine/core/Namespaces.h"

#include <fmt/core.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace ringside::GameFramework {

/// Reports a misuse of the framework.
class GameFrameworkException : public std::runtime_error {
public:
    // The cause is optional, so InnerException returns null unless one was passed.
    explicit GameFrameworkException(const std::string& message = "", std::exception_ptr innerException = nullptr)
        : std::runtime_error(message), m_innerException(std::move(innerException)) {}

    std::exception_ptr InnerException() const { return m_innerException; }

private:
    std::exception_ptr m_innerException;
};

/// Throws a GameFrameworkException with a formatted message.
template <class... Values>
[[noreturn]] void ThrowMisuse(fmt::format_string<Values...> format, Values&&... values) {
    // The format_string parameter lets fmt check the placeholders against the argument types at
    // compile time where the compiler supports it.
    throw GameFrameworkException(fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace ringside::GameFramework
