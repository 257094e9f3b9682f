/*
 * Keeps the entries of one pool and decides which are reused and which are released. An entry is
 * in use while its spawn count is above zero; registering, returning, changed limits and the timer
 * in Update all end in Release. That drops entries whose target is gone, then lets a filter choose
 * among the unused, unlocked ones. Entry callbacks can call back into the pool, so loops run over
 * copied pointer lists, and counts are set before OnSpawn.
 */
#include "framework/pool/ObjectPool.h"

#include "framework/GameFrameworkException.h"
#include "framework/log/Log.h"
#include "framework/util/UtilityText.h"

#include <algorithm>

namespace ringside::GameFramework::ObjectPool {
namespace {

const ObjectBase& Valid(const ObjectBase* obj) {
    if (!obj) ThrowMisuse("Object is invalid.");
    return *obj;
}

}  // namespace

// Picks every expired candidate, and then fresh ones by lowest priority and longest disuse until
// the count is met. Without an expire time nothing counts as expired.
PooledObjects DefaultReleaseObjectFilterCallback(PooledObjects candidates, int toReleaseCount,
                                                 std::optional<LocalTime> expireTime) {
    const auto hasExpired = [&](const ObjectBase* obj) { return expireTime && obj->LastUseTime() <= *expireTime; };
    const auto fresh = std::stable_partition(candidates.begin(), candidates.end(), hasExpired);
    std::stable_sort(fresh, candidates.end(), [](const ObjectBase* a, const ObjectBase* b) {
        return std::pair(a->Priority(), a->LastUseTime()) < std::pair(b->Priority(), b->LastUseTime());
    });
    // The expired ones are the lower bound. With 5 candidates, 2 of them expired, a count of 0
    // gives 2, a count of 3 adds one fresh entry, and a count of 9 gives all 5.
    candidates.resize(std::clamp<std::ptrdiff_t>(toReleaseCount, fresh - candidates.begin(), std::ssize(candidates)));
    return candidates;
}

// The release interval starts out equal to the expire time, but SetExpireTime does not change it
// later.
ObjectPoolBase::ObjectPoolBase(const std::type_info& objectType, const PoolSettings& settings, bool allowMultiSpawn)
    : m_Name(settings.name),
      m_fullName(Utility::Text::GetFullName(objectType, settings.name)),
      m_AllowMultiSpawn(allowMultiSpawn),
      m_AutoReleaseInterval(settings.expireTime),
      m_Priority(settings.priority) {
    SetCapacity(settings.capacity);
    SetExpireTime(settings.expireTime);
}

/// A copy, since spawning and releasing run scripts that may use the pool themselves.
template <class Test>
PooledObjects ObjectPoolBase::Select(Test test) const {
    PooledObjects matches;
    for (const Owned<ObjectBase>& obj : m_Objects) {
        if (test(*obj)) matches.push_back(obj.Get());
    }
    return matches;
}

void ObjectPoolBase::SetCapacity(int capacity) {
    if (capacity < 0) ThrowMisuse("Capacity is invalid.");
    // Setting the same value again does not trigger a release pass.
    if (std::exchange(m_Capacity, capacity) != capacity) Release();
}

void ObjectPoolBase::SetExpireTime(float seconds) {
    if (seconds < 0) ThrowMisuse("ExpireTime is invalid.");
    if (std::exchange(m_ExpireTime, seconds) != seconds) Release();
}

void ObjectPoolBase::RegisterObject(Owned<ObjectBase> obj, bool spawned) {
    Valid(obj.Get());
    // The reference is to the entry itself, not to its slot in the vector, so it outlasts a
    // reallocation when OnSpawn registers more.
    ObjectBase& added = *m_Objects.emplace_back(std::move(obj));
    added.m_SpawnCount = spawned ? 1 : 0;
    if (spawned) added.OnSpawn();
    Release();
}

ObjectBase* ObjectPoolBase::SpawnObject(std::string_view name) {
    ObjectBase* obj = FindSpawnable(name);
    if (!obj) return nullptr;
    Util::LogForMat("Object pool '{0}' spawn '{1}'.", m_fullName, obj->Name());
    // Counted and stamped before OnSpawn, so a script that uses the pool from there sees the entry
    // as taken.
    ++obj->m_SpawnCount;
    obj->SetLastUseTime(LocalTime::Now());
    obj->OnSpawn();
    return obj;
}

void ObjectPoolBase::Unspawn(const ObjectBase* obj) {
    Unspawn(Valid(obj).HashCode());
}

void ObjectPoolBase::Unspawn(const Object* target) {
    // A late return to an emptied pool is ignored. A null target, or one unknown to a pool that
    // still has entries, throws in EntryOf.
    if (target && m_Objects.empty()) return;
    Return(EntryOf(target));
}

void ObjectPoolBase::Unspawn(int hashCode) {
    // Zero is reserved as no target. Otherwise the first entry with this hash code is returned,
    // which may be one set through SetHashCode.
    if (hashCode == 0) ThrowMisuse("Target is invalid.");
    ObjectBase& obj = First(Select([&](const ObjectBase& entry) { return entry.HashCode() == hashCode; }));
    Util::LogForMat("Object pool '{0}' unspawn '{1}'.", m_fullName, obj.Name());
    Return(obj);
}

void ObjectPoolBase::Return(ObjectBase& obj) {
    // Returning an entry that is not in use does nothing, not even renew its last use time.
    if (obj.m_SpawnCount == 0) return;
    // A target that is gone cannot be hidden, but the entry is still counted down, and the release
    // below removes it as an orphan.
    if (obj.Target()) obj.OnUnspawn();
    obj.SetLastUseTime(LocalTime::Now());
    // A script that was switched off just now may have returned it too.
    obj.m_SpawnCount = std::max(obj.m_SpawnCount - 1, 0);
    // The entry just returned can be released at once, for instance when the capacity is 0.
    Release();
}

void ObjectPoolBase::SetLocked(const ObjectBase* obj, bool locked) {
    SetLocked(Valid(obj).Target().Get(), locked);
}

void ObjectPoolBase::SetLocked(const Object* target, bool locked) {
    ObjectBase& obj = EntryOf(target);
    Util::LogForMat("Object pool '{0}' set locked '{1}' to '{2}.", m_fullName, obj.Name(), locked);
    obj.SetLocked(locked);
}

void ObjectPoolBase::SetPriority(const ObjectBase* obj, int priority) {
    SetPriority(Valid(obj).Target().Get(), priority);
}

void ObjectPoolBase::SetPriority(const Object* target, int priority) {
    ObjectBase& obj = EntryOf(target);
    Util::LogForMat("Object pool '{0}' set priority '{1}' to '{2}.", m_fullName, obj.Name(), priority);
    obj.SetPriority(priority);
}

void ObjectPoolBase::Release(const ReleaseObjectFilterCallback& filter) {
    // Orphans go first, whether spawned or locked, so they do not count towards the excess below.
    ReleaseOrphans();
    // A count of 12 against a capacity of 10 asks for 2. A count of 7 gives -3, which is raised to
    // 0, and the default filter then picks only expired entries.
    Release(Count() - m_Capacity, filter);
}

void ObjectPoolBase::Release(int toReleaseCount, const ReleaseObjectFilterCallback& filter) {
    if (!filter) ThrowMisuse("Release object filter callback is invalid.");
    // Each pass restarts the interval, so returning objects also puts off the automatic release.
    m_AutoReleaseTime = 0;

    // Anything longer is as good as for ever, and would not fit the calendar.
    constexpr float kLongestExpireTime = 1e12f;
    std::optional<LocalTime> expireTime;
    // With 60 seconds, an entry last used 60 or more seconds ago has expired.
    if (m_ExpireTime < kLongestExpireTime) expireTime = LocalTime::Now().AddSeconds(-m_ExpireTime);
    // A filter must choose from the candidates it is given, and name none twice: ReleaseObject
    // checks neither lock nor spawn count, and throws for an entry no longer in the pool.
    for (ObjectBase* obj : filter(Releasable(), std::max(toReleaseCount, 0), expireTime)) ReleaseObject(obj);
}

void ObjectPoolBase::ReleaseAllUnused() {
    for (ObjectBase* obj : Releasable()) ReleaseObject(obj);
}

void ObjectPoolBase::ReleaseOrphans() {
    for (ObjectBase* obj : Select([](const ObjectBase& entry) { return !entry.Target(); })) ReleaseObject(obj);
}

void ObjectPoolBase::ReleaseObject(ObjectBase* obj) {
    if (!obj) ThrowMisuse("Can not release null object.");
    const auto place = std::ranges::find(m_Objects, obj, &Owned<ObjectBase>::Get);
    if (place == m_Objects.end()) ThrowMisuse("Can not release object which is not found.");
    // Taken out of the list before its Release runs, so calls back into the pool no longer find
    // it. The local owner keeps it alive for the log line.
    const Owned<ObjectBase> released = std::move(*place);
    m_Objects.erase(place);
    released->Release();
    Util::LogForMat("Object pool '{0}' release '{1}'.", m_fullName, released->Name());
}

std::vector<ObjectInfo> ObjectPoolBase::GetAllObjectInfos() const {
    std::vector<ObjectInfo> infos;
    for (const Owned<ObjectBase>& obj : m_Objects) {
        infos.push_back({obj->Name(), obj->Locked(), obj->Priority(), obj->LastUseTime(), obj->m_SpawnCount});
    }
    return infos;
}

void ObjectPoolBase::Update(float, float realElapseSeconds) {
    // The interval is measured in real time; game time is ignored.
    m_AutoReleaseTime += realElapseSeconds;
    if (m_AutoReleaseTime < m_AutoReleaseInterval) return;
    Util::LogForMat("Object pool '{0}' auto release start.", m_fullName);
    Release();
    Util::LogForMat("Object pool '{0}' auto release complete.", m_fullName);
}

// Releases spawned and locked entries too. The front is read anew each round, since a Release may
// itself change the list.
void ObjectPoolBase::Shutdown() {
    while (!m_Objects.empty()) ReleaseObject(m_Objects.front().Get());
}

PooledObjects ObjectPoolBase::Releasable() const {
    return Select([](const ObjectBase& obj) { return obj.m_SpawnCount == 0 && !obj.Locked(); });
}

ObjectBase* ObjectPoolBase::FindSpawnable(std::string_view name) const {
    const PooledObjects free = Select([&](const ObjectBase& obj) {
        // With multiple spawning allowed, the earliest registered live match is given out each
        // time, however often it is in use.
        return obj.Name() == name && obj.Target() && (m_AllowMultiSpawn || obj.m_SpawnCount == 0);
    });
    return free.empty() ? nullptr : free.front();
}

ObjectBase& ObjectPoolBase::First(const PooledObjects& matches) const {
    if (matches.empty()) ThrowMisuse("Can not find target in object pool '{0}'.", m_fullName);
    return *matches.front();
}

ObjectBase& ObjectPoolBase::EntryOf(const Object* target) const {
    if (!target) ThrowMisuse("Target is invalid.");
    // Compares the target itself, so a changed hash code makes no difference here.
    return First(Select([&](const ObjectBase& obj) { return obj.Target().Get() == target; }));
}

}  // namespace ringside::GameFramework::ObjectPool
