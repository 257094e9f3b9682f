/*
 * Hands out one shared script on a lasting node, found or created again whenever the stored handle
 * is empty.
 */
#include "framework/module/legacy/GlobalMono.h"

#include "engine/core/Runtime.h"
#include "framework/util/NodeUtil.h"

namespace ringside::GameFramework {

GlobalMono& GlobalMono::Instance() {
    auto& instance = Shared<Handle<GlobalMono>>();
    if (!instance) {
        Node& node = Util::FindOrCreateNode(monoObjName);
        DontDestroyOnLoad(node);
        instance = node.GetOrAddComponent<GlobalMono>();
    }
    return *instance;
}

}  // namespace ringside::GameFramework
