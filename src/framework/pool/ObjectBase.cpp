/*
 * Sets up a pool entry, refusing a missing target before its instance id is read as the hash code
 * by which the pool can find the entry.
 */
#include "framework/pool/ObjectBase.h"

#include "framework/GameFrameworkException.h"

namespace ringside::GameFramework::ObjectPool {

ObjectBase::ObjectBase(std::string name, Handle<Object> target, bool locked, int priority)
    : m_Name(std::move(name)),
      m_Target(std::move(target)),
      m_Locked(locked),
      m_Priority(priority),
      m_LastUseTime(LocalTime::Now()) {
    if (!m_Target) ThrowMisuse("Target '{0}' is invalid.", m_Name);
    m_HashCode = m_Target->GetInstanceID();
}

}  // namespace ringside::GameFramework::ObjectPool
