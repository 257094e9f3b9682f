/*
 * Pools scene nodes by asset path on top of the general object pool. Spawn first asks the pool for
 * a returned instance, and only loads and instantiates the asset when there is none. NormalObject
 * supplies what happens to the node: shown on spawning, hidden and parked on return, destroyed on
 * release. CreateObjectPool has to come before Spawn.
 */
#include "framework/pool/NormalPool.h"

#include "engine/scene/Templates.h"
#include "framework/GameFrameworkException.h"
#include "framework/module/GameComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceManager.h"

namespace ringside::GameFramework::ObjectPool {

Node& NormalHelp::InstantiateUIForm(const Node& uiFormAsset) {
    return Instantiate(uiFormAsset);
}

void NormalHelp::ReleaseUIForm(Handle<Node>, Handle<Node> uiFormInstance) {
    Destroy(std::move(uiFormInstance));
}

NormalObject::NormalObject(std::string name, Handle<Node> objAsset, Handle<Node> objInstance,
                           Handle<Node> unspawnParent)
    : ObjectBase(std::move(name), objInstance),
      m_ObjAsset(std::move(objAsset)),
      m_UnspawnParent(std::move(unspawnParent)) {
    if (!m_ObjAsset) ThrowMisuse("object asset is invalid.");
}

void NormalObject::OnSpawn() {
    // Empty on the first spawn, and when the last parent is gone; the node then stays where it is
    // until the caller places it.
    if (m_TargetParent) Instance()->SetParent(m_TargetParent.Get(), false);
    Instance()->SetActive(true);
}

void NormalObject::OnUnspawn() {
    Node& instance = *Instance();
    // Read before the move below, which would otherwise make the waiting parent the one to return
    // to.
    m_TargetParent = instance.Parent();
    instance.SetActive(false);
    instance.SetParent(m_UnspawnParent.Get(), false);
}

void NormalObject::Release() {
    // This also runs for an instance that is already gone, when the pool clears out orphans.
    NormalHelp::ReleaseUIForm(m_ObjAsset, Instance());
}

void NormalPool::CreateObjectPool(std::string poolName, int capacity, float lifeTime, Handle<Node> poolParent) {
    auto* pools = Utility::GetSystemModule<ObjectPoolManager>();
    if (!pools) return;
    m_UnspawnParent = std::move(poolParent);
    m_PoolName = std::move(poolName);
    m_InstancePool = pools->CreateSingleSpawnObjectPool<NormalObject>({m_PoolName, capacity, lifeTime});
}

void NormalPool::DestroyObjectPool() {
    if (auto* pools = Utility::GetSystemModule<ObjectPoolManager>()) pools->DestroyObjectPool<NormalObject>(m_PoolName);
    Destroy(m_UnspawnParent);
}

Node* NormalPool::Spawn(const std::string& objAssetName) {
    if (const NormalObject* reused = m_InstancePool->Spawn(objAssetName)) return reused->Instance();

    Node* asset = ResourceManager::Instance().LoadAssetDataPath<Node>(objAssetName);
    if (!asset) return nullptr;
    Node& instance = NormalHelp::InstantiateUIForm(*asset);
    // Registered as spawned, so the release pass that ends the registration cannot pick the new
    // instance.
    m_InstancePool->Register(Make<NormalObject>(objAssetName, asset, instance, m_UnspawnParent), true);
    return &instance;
}

void NormalPool::UnSpawn(Handle<Node> obj) {
    if (m_InstancePool) m_InstancePool->Unspawn(obj.Get());
}

}  // namespace ringside::GameFramework::ObjectPool
