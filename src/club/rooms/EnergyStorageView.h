#pragma once

#include "club/rooms/RoomData.h"
#include "engine/scene/Node.h"

namespace ringside {

class Text;

/// A tank's model. Its text shows the stock, but its gauge the room's share of the world's production.
class EnergyStorageView {
public:
    /// Those that CreateView clones in the world that is shown.
    static std::vector<std::string> Templates();

    void CreateView();
    /// Gives the point at which energy enters.
    Vector3 SetParent(Node& parent, Vector3 position);
    void RefreshView(const EnergyStorageData& data);

private:
    Handle<Node> target;
    Handle<Node> m_enterPoint;
    Handle<Text> txtEnergyNum;
    Handle<Node> EnergyValue;
};

}  // namespace ringside
