#pragma once

#include "engine/scene/Node.h"
#include "framework/pool/ObjectPool.h"

namespace ringside::GameFramework::ObjectPool {

namespace NormalHelp {
Node& InstantiateUIForm(const Node& uiFormAsset);
void ReleaseUIForm(Handle<Node> uiFormAsset, Handle<Node> uiFormInstance);
}  // namespace NormalHelp

/// One instance of a template in a NormalPool. It waits hidden, and goes back to its last parent when it is reused.
class NormalObject : public ObjectBase {
public:
    NormalObject(std::string name, Handle<Node> objAsset, Handle<Node> objInstance, Handle<Node> unspawnParent);

    /// Null when it is gone.
    Node* Instance() const { return static_cast<Node*>(Target().Get()); }

private:
    void OnSpawn() override;
    void OnUnspawn() override;
    void Release() override;

    Handle<Node> m_ObjAsset;
    Handle<Node> m_TargetParent;
    Handle<Node> m_UnspawnParent;
};

/// Recycles instances of templates by their resource path.
class NormalPool {
public:
    /// Returned instances wait under `poolParent` for up to `lifeTime` seconds.
    void CreateObjectPool(std::string poolName, int capacity, float lifeTime, Handle<Node> poolParent);
    /// Destroys every instance, returned or not, and the parent.
    void DestroyObjectPool();

    /// A returned instance or a new one, which the caller places; null when there is no such template.
    Node* Spawn(const std::string& objAssetName);
    /// Does nothing once the pool is gone, as at the end of the game.
    void UnSpawn(Handle<Node> obj);

private:
    Handle<IObjectPool<NormalObject>> m_InstancePool;
    Handle<Node> m_UnspawnParent;
    std::string m_PoolName;
};

}  // namespace ringside::GameFramework::ObjectPool
