#pragma once

#include "engine/scene/Script.h"

#include <map>

namespace ringside {

/// A storey that shows one model for each world, and keeps those it has shown.
class FloorItem : public Script {
public:
    /// The one that CreateMatchItem clones for that model.
    static std::string TemplateOf(const std::string& resPath) { return "Prefabs/Entity/floor/" + resPath; }

protected:
    void CreateMatchItem(int id, const std::string& resPath);

    Handle<Node> floor;

private:
    std::map<int, Handle<Node>> floorDic;
};

}  // namespace ringside
