#pragma once

#include "engine/core/Delegate.h"
#include "framework/pool/ObjectBase.h"

#include <limits>
#include <optional>

namespace ringside::GameFramework::ObjectPool {

inline constexpr int DefaultCapacity = std::numeric_limits<int>::max();
inline constexpr float DefaultExpireTime = std::numeric_limits<float>::max();
inline constexpr int DefaultPriority = 0;

/// What a pool is created with.
struct PoolSettings {
    std::string name;
    int capacity = DefaultCapacity;
    /// Seconds; also the first interval between automatic releases.
    float expireTime = DefaultExpireTime;
    int priority = DefaultPriority;
};

/// A snapshot of one entry.
struct ObjectInfo {
    std::string Name;
    bool Locked;
    int Priority;
    LocalTime LastUseTime;
    int SpawnCount;

    bool IsInUse() const { return SpawnCount > 0; }
};

using PooledObjects = std::vector<ObjectBase*>;

/// Chooses which of the candidates to release. Those last used at or before `expireTime` have expired.
using ReleaseObjectFilterCallback =
    Delegate<PooledObjects(PooledObjects candidates, int toReleaseCount, std::optional<LocalTime> expireTime)>;

/// All that have expired, then as many more as the count asks: lowest priority first, least recently used first.
PooledObjects DefaultReleaseObjectFilterCallback(PooledObjects candidates, int toReleaseCount,
                                                 std::optional<LocalTime> expireTime);

/// Keeps objects for reuse, and releases idle ones when there are too many or they have waited too long. An entry
/// whose target was destroyed from outside leaves the pool. Misuse throws a GameFrameworkException.
class ObjectPoolBase : public Object {
public:
    const std::string& Name() const { return m_Name; }
    const std::string& FullName() const { return m_fullName; }
    virtual const std::type_info& ObjectType() const = 0;
    int Count() const { return static_cast<int>(m_Objects.size()); }
    int CanReleaseCount() const { return static_cast<int>(Releasable().size()); }
    /// Whether an object that is in use may be spawned again.
    bool AllowMultiSpawn() const { return m_AllowMultiSpawn; }

    float AutoReleaseInterval() const { return m_AutoReleaseInterval; }
    void SetAutoReleaseInterval(float seconds) { m_AutoReleaseInterval = seconds; }
    int Capacity() const { return m_Capacity; }
    void SetCapacity(int capacity);
    float ExpireTime() const { return m_ExpireTime; }
    void SetExpireTime(float seconds);
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

    bool CanSpawn(std::string_view name = "") const { return FindSpawnable(name) != nullptr; }

    // Each takes the pool's object or its target. Returning what is not in use changes nothing.
    void Unspawn(const ObjectBase* obj);
    void Unspawn(const Object* target);
    void Unspawn(int hashCode);
    void SetLocked(const ObjectBase* obj, bool locked);
    void SetLocked(const Object* target, bool locked);
    void SetPriority(const ObjectBase* obj, int priority);
    void SetPriority(const Object* target, int priority);

    /// Without a count, as many as lie beyond the capacity.
    void Release(const ReleaseObjectFilterCallback& filter = DefaultReleaseObjectFilterCallback);
    void Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter = DefaultReleaseObjectFilterCallback);
    void ReleaseAllUnused();
    std::vector<ObjectInfo> GetAllObjectInfos() const;

    void Update(float elapseSeconds, float realElapseSeconds);
    /// Releases everything, in use or locked or not.
    void Shutdown();

protected:
    ObjectPoolBase(const std::type_info& objectType, const PoolSettings& settings, bool allowMultiSpawn);

    void RegisterObject(Owned<ObjectBase> obj, bool spawned);
    ObjectBase* SpawnObject(std::string_view name);

private:
    template <class Test>
    PooledObjects Select(Test test) const;
    PooledObjects Releasable() const;
    ObjectBase* FindSpawnable(std::string_view name) const;
    ObjectBase& First(const PooledObjects& matches) const;
    ObjectBase& EntryOf(const Object* target) const;
    void Return(ObjectBase& obj);
    void ReleaseObject(ObjectBase* obj);
    void ReleaseOrphans();

    std::string m_Name;
    std::string m_fullName;
    std::vector<Owned<ObjectBase>> m_Objects;
    bool m_AllowMultiSpawn;
    float m_AutoReleaseInterval;
    int m_Capacity = DefaultCapacity;
    float m_ExpireTime = DefaultExpireTime;
    int m_Priority;
    float m_AutoReleaseTime = 0;
};

/// A pool of one class of object.
template <class T>
class IObjectPool final : public ObjectPoolBase {
public:
    IObjectPool(const PoolSettings& settings, bool allowMultiSpawn)
        : ObjectPoolBase(typeid(T), settings, allowMultiSpawn) {}

    const std::type_info& ObjectType() const override { return typeid(T); }
    void Register(Owned<T> obj, bool spawned) { RegisterObject(std::move(obj), spawned); }
    /// The first free object of that name, or null.
    T* Spawn(std::string_view name = "") { return static_cast<T*>(SpawnObject(name)); }
};

}  // namespace ringside::GameFramework::ObjectPool
