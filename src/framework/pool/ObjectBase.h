#pragma once

#include "engine/core/Object.h"
#include "framework/time/LocalTime.h"

#include <string>

namespace ringside::GameFramework {
inline namespace ObjectPool {}
}  // namespace ringside::GameFramework

namespace ringside::GameFramework::ObjectPool {

/// An entry of an object pool. It stands for one target, usually a node, and is spawned by its name.
class ObjectBase : public Object {
public:
    const std::string& Name() const { return m_Name; }
    Handle<Object> Target() const { return m_Target; }
    /// The target's instance id, unless it was set.
    virtual int HashCode() const { return m_HashCode; }
    virtual void SetHashCode(int hashCode) { m_HashCode = hashCode; }

    /// A locked object is released only when its pool shuts down.
    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }
    /// Lower priorities are released first.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    LocalTime LastUseTime() const { return m_LastUseTime; }
    void SetLastUseTime(LocalTime time) { m_LastUseTime = time; }

protected:
    /// Throws when there is no target.
    ObjectBase(std::string name, Handle<Object> target, bool locked = false, int priority = 0);

    virtual void OnSpawn() {}
    virtual void OnUnspawn() {}
    /// Destroys the target, which may be gone already.
    virtual void Release() = 0;

private:
    friend class ObjectPoolBase;

    std::string m_Name;
    Handle<Object> m_Target;
    int m_HashCode = 0;
    bool m_Locked;
    int m_Priority;
    LocalTime m_LastUseTime;
    int m_SpawnCount = 0;
};

}  // namespace ringside::GameFramework::ObjectPool
