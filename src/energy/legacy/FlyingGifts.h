#pragma once

#include "data/tables/legacy/OlderShopTables.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Script.h"

namespace ringside {

/// Sends gifts across the scene at random. The game does not start it.
class EntityControl final : public Script {
public:
    Routine CloneAnim();

    std::shared_ptr<const std_randomEVENT> data;
    Handle<Node> obj;

private:
    void Spawn(const RowPtr<std_randomEVENT_data>& row);

    int timeOffect = 10;
    int timeMin = 5;
    int timeMax = 10;
    /// One pair for each flight path.
    std::vector<Handle<Node>> startPos;
    std::vector<Handle<Node>> targetPos;

    RINGSIDE_FIELDS(EntityControl, (Script), timeOffect, timeMin, timeMax, startPos, targetPos)
};

/// A flying gift, which a tap puts into the bag.
class Fly final : public Script, public PressReceiver {
public:
    void OnMouseDown() override;

    float speed = 1;
    Vector3 target{0};
    RowPtr<std_randomEVENT_data> data;

private:
    void Update() override;
};

}  // namespace ringside
