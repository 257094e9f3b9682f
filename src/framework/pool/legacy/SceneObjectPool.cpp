/*
 * Hands out nodes by name, reusing a waiting one before it instantiates a cached template.
 */
#include "framework/pool/legacy/SceneObjectPool.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"

namespace ringside::GameFramework {

SceneObjectPool& SceneObjectPool::GetInstance() {
    return Shared<SceneObjectPool>();
}

Node* SceneObjectPool::GetObj(const std::string& objName, Vector3 objweizhi, const std::string& rootPath) {
    std::deque<Handle<Node>>& waiting = pool[objName];
    // Nodes destroyed while they waited leave null handles, which must go before front() is
    // dereferenced.
    std::erase(waiting, nullptr);
    if (!waiting.empty()) {
        Node& reused = *waiting.front();
        waiting.pop_front();
        reused.SetActive(true);
        reused.SetPosition(objweizhi);
        return &reused;
    }

    if (!prefabs.contains(objName)) prefabs[objName] = LoadTemplate(rootPath + objName);
    if (!prefabs[objName]) return nullptr;
    Node& instance = Instantiate(*prefabs[objName], objweizhi, kNoRotation);
    // RecycleObj files the node under its current name, so this must equal the key that GetObj
    // looks up.
    instance.SetName(objName);
    return &instance;
}

void SceneObjectPool::RecycleObj(Node& obj) {
    obj.SetActive(false);
    pool[obj.Name()].emplace_back(obj);
}

}  // namespace ringside::GameFramework
