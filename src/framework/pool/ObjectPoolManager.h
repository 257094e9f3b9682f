#pragma once

#include "framework/module/GameFrameModule.h"
#include "framework/pool/ObjectPool.h"

namespace ringside::GameFramework::ObjectPool {

/// Owns every object pool. A pool is known by the class of its objects and a name.
class ObjectPoolManager final : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::ObjectPoolPriority; }
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const { return static_cast<int>(m_ObjectPools.size()); }
    /// In the order of their creation, or by rising priority.
    std::vector<Handle<ObjectPoolBase>> GetAllObjectPools(bool sort = false) const;

    ObjectPoolBase* GetObjectPool(const std::type_info& objectType, std::string_view name = "") const;
    template <class T>
    IObjectPool<T>* GetObjectPool(std::string_view name = "") const {
        return static_cast<IObjectPool<T>*>(GetObjectPool(typeid(T), name));
    }
    bool HasObjectPool(const std::type_info& objectType, std::string_view name = "") const {
        return GetObjectPool(objectType, name);
    }
    template <class T>
    bool HasObjectPool(std::string_view name = "") const {
        return HasObjectPool(typeid(T), name);
    }

    /// `CreateSingleSpawnObjectPool<NormalObject>({.name = "ClickPool", .capacity = 30})`. Throws when the name is
    /// taken.
    template <std::derived_from<ObjectBase> T>
    IObjectPool<T>& CreateSingleSpawnObjectPool(const PoolSettings& settings = {}) {
        return static_cast<IObjectPool<T>&>(InternalCreateObjectPool(Make<IObjectPool<T>>(settings, false)));
    }
    template <std::derived_from<ObjectBase> T>
    IObjectPool<T>& CreateMultiSpawnObjectPool(const PoolSettings& settings = {}) {
        return static_cast<IObjectPool<T>&>(InternalCreateObjectPool(Make<IObjectPool<T>>(settings, true)));
    }

    /// Shuts the pool down and drops it; false if there is none.
    bool DestroyObjectPool(const std::type_info& objectType, std::string_view name = "");
    template <class T>
    bool DestroyObjectPool(std::string_view name = "") {
        return DestroyObjectPool(typeid(T), name);
    }
    /// Throws for a pool that is null or gone.
    bool DestroyObjectPool(Handle<ObjectPoolBase> objectPool);

    void Release();
    void ReleaseAllUnused();

private:
    ObjectPoolBase& InternalCreateObjectPool(Owned<ObjectPoolBase> pool);

    std::vector<Owned<ObjectPoolBase>> m_ObjectPools;
};

using IObjectPoolManager = ObjectPoolManager;

}  // namespace ringside::GameFramework::ObjectPool
