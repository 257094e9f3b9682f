#pragma once

#include "framework/log/Log.h"

#include <any>

namespace ringside::GameFramework {

/// A value of any type that a state machine keeps by name.
class VariableBase {
public:
    virtual ~VariableBase() = default;

    virtual const std::type_info& Type() const = 0;
    virtual std::any GetValue() const = 0;
    /// Throws std::bad_any_cast for a value of another type.
    virtual void SetValue(const std::any& value) = 0;
    virtual void Reset() = 0;
};

/// A machine's value of one known type.
template <class T>
class Variable : public VariableBase {
public:
    explicit Variable(T value = {}) : m_Value(std::move(value)) {}

    T& Value() { return m_Value; }
    const std::type_info& Type() const override { return typeid(T); }
    std::any GetValue() const override { return m_Value; }
    void SetValue(const std::any& value) override { m_Value = std::any_cast<T>(value); }
    void Reset() override { m_Value = {}; }

    std::string ToString() const {
        if constexpr (requires { m_Value.operator->(); }) {
            return m_Value ? LogText(*m_Value) : "<Null>";
        } else {
            return LogText(m_Value);
        }
    }

private:
    T m_Value;
};

}  // namespace ringside::GameFramework
