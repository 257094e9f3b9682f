#pragma once

#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>

namespace ringside::GameFramework {

class VariableBase;

/// What all state machines have, whatever their owner: a name, a clock and named data.
class FsmBase : public Object {
public:
    const std::string& Name() const { return m_Name; }
    /// The owner's class and the name; no two machines share it.
    std::string FullName() const;
    virtual const std::type_info& OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    bool IsDestroyed() const { return m_IsDestroyed; }
    /// Empty while it is not running.
    virtual std::string CurrentStateName() const = 0;
    /// Game seconds spent in the current state.
    float CurrentStateTime() const { return m_CurrentStateTime; }

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

    // An empty name throws.
    bool HasData(const std::string& name) const;
    std::shared_ptr<VariableBase> GetData(const std::string& name) const;
    template <class TData>
    std::shared_ptr<TData> GetData(const std::string& name) const {
        return std::dynamic_pointer_cast<TData>(GetData(name));
    }
    void SetData(const std::string& name, std::shared_ptr<VariableBase> data);
    bool RemoveData(const std::string& name);

protected:
    explicit FsmBase(std::string name) : m_Name(std::move(name)) {}

    void MarkDestroyed();
    /// Throws unless the condition holds.
    static void Require(bool condition, const char* message);
    /// Throws a message that names this machine as {0} and the state as {1}.
    [[noreturn]] void RejectState(const char* format, const std::type_info& stateType) const;

    float m_CurrentStateTime = 0;

private:
    template <class>
    friend class FsmState;

    static const std::string& DataName(const std::string& name);

    std::string m_Name;
    std::map<std::string, std::shared_ptr<VariableBase>> m_Datas;
    bool m_IsDestroyed = false;
};

}  // namespace ringside::GameFramework
