#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Script.h"
#include "framework/bus/MsgDispatcher.h"

#include <vector>

namespace ringside {

/// Keeps the elevator's shaft as long as the tower: one copy of `storey` beside each room, and `foot` under the last.
class ElevatorShaft final : public Script, public Listener {
    void Awake() override { Listen(LogicEvent::Logic_SendGroupHeight, &ElevatorShaft::FitTower); }
    void FitTower(const Args& args);

    Handle<Node> m_storey;
    Handle<Node> m_foot;
    float m_storeyHeight = 1;
    std::vector<Handle<Node>> m_copies;

    RINGSIDE_FIELDS(ElevatorShaft, (Script), m_storey, m_foot, m_storeyHeight)
};

}  // namespace ringside
