/*
 * Keeps the list of pools and passes ticks, release requests and shutdown on to them. These walk a
 * snapshot of handles, not m_ObjectPools itself, so the list may change while they run. Lookup is
 * a linear search by object type and name, and creation refuses a pair already present, so at most
 * one pool matches.
 */
#include "framework/pool/ObjectPoolManager.h"

#include "framework/GameFrameworkException.h"

#include <algorithm>

namespace ringside::GameFramework::ObjectPool {
namespace {

using Pools = std::vector<Handle<ObjectPoolBase>>;

/// Releasing the objects of one pool may destroy another.
template <class Call>
void ForEach(const Pools& pools, Call call) {
    for (const Handle<ObjectPoolBase>& pool : pools) {
        if (pool) call(*pool);
    }
}

}  // namespace

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
    ForEach(GetAllObjectPools(), [&](ObjectPoolBase& pool) { pool.Update(elapseSeconds, realElapseSeconds); });
}

void ObjectPoolManager::Shutdown() {
    ForEach(GetAllObjectPools(), [](ObjectPoolBase& pool) { pool.Shutdown(); });
    m_ObjectPools.clear();
}

void ObjectPoolManager::Release() {
    ForEach(GetAllObjectPools(true), [](ObjectPoolBase& pool) { pool.Release(); });
}

void ObjectPoolManager::ReleaseAllUnused() {
    ForEach(GetAllObjectPools(true), [](ObjectPoolBase& pool) { pool.ReleaseAllUnused(); });
}

Pools ObjectPoolManager::GetAllObjectPools(bool sort) const {
    Pools pools(m_ObjectPools.begin(), m_ObjectPools.end());
    // The sort is stable, so equal priorities keep their order of creation: 5, 0, 5 gives the
    // second pool, then the first, then the third.
    if (sort) std::ranges::stable_sort(pools, {}, [](const Handle<ObjectPoolBase>& pool) { return pool->Priority(); });
    return pools;
}

ObjectPoolBase* ObjectPoolManager::GetObjectPool(const std::type_info& objectType, std::string_view name) const {
    for (const Owned<ObjectPoolBase>& pool : m_ObjectPools) {
        if (pool->Name() == name && pool->ObjectType() == objectType) return pool.Get();
    }
    return nullptr;
}

ObjectPoolBase& ObjectPoolManager::InternalCreateObjectPool(Owned<ObjectPoolBase> pool) {
    if (HasObjectPool(pool->ObjectType(), pool->Name()))
        ThrowMisuse("Already exist object pool '{0}'.", pool->FullName());
    // The reference is to the pool, not to its slot, so it stays valid when the vector grows.
    return *m_ObjectPools.emplace_back(std::move(pool));
}

bool ObjectPoolManager::DestroyObjectPool(const std::type_info& objectType, std::string_view name) {
    ObjectPoolBase* pool = GetObjectPool(objectType, name);
    if (!pool) return false;
    pool->Shutdown();
    // Found by address, since Shutdown may have destroyed other pools and shifted the positions.
    std::erase_if(m_ObjectPools, [&](const Owned<ObjectPoolBase>& owned) { return owned.Get() == pool; });
    return true;
}

bool ObjectPoolManager::DestroyObjectPool(Handle<ObjectPoolBase> objectPool) {
    if (!objectPool) ThrowMisuse("Object pool is invalid.");
    // The name is a view into the pool's own string, last read before the pool is erased.
    return DestroyObjectPool(objectPool->ObjectType(), objectPool->Name());
}

}  // namespace ringside::GameFramework::ObjectPool
