#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <map>

namespace ringside::GameFramework {

/// Recycles nodes by their name, with no limit and no expiry.
class SceneObjectPool {
public:
    static SceneObjectPool& GetInstance();

    /// The oldest returned node of that name, or a new instance of the template `rootPath` + `objName`, at the world
    /// position `objweizhi`. Null when there is no such template.
    Node* GetObj(const std::string& objName, Vector3 objweizhi, const std::string& rootPath);
    void RecycleObj(Node& obj);

private:
    std::map<std::string, std::deque<Handle<Node>>> pool;
    std::map<std::string, Handle<Node>> prefabs;
};

}  // namespace ringside::GameFramework
