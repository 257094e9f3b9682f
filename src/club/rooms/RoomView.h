#pragma once

#include "club/rooms/RoomData.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

class ModelOutlet;

/// A room in the scene: its shell and interior, the places of all that stands in it, its name plate and its taps.
class RoomView final : public Object, public Listener {
public:
    RoomView(std::string shellName, const std::string& interiorName, int variant)
        : assetsName(std::move(shellName)), modeAssetsName(InteriorOf(interiorName, variant)) {}

    /// Those that InitView clones for a room of that kind.
    static std::vector<std::string> Templates(const std::string& shellName, const std::string& interiorName,
                                              int variant);

    /// `PosY` is the height of the rooms above it.
    void InitView(int RoomID, float PosY, float RoomHeight);
    void Refresh(const RoomData& Data);
    /// All that was placed in it goes with it.
    void Destroy();

    /// The workers' stations count from 1. Null when there is no such station.
    Node* GetNextEnergyProductionParent(int index) const;
    /// How far the energy that rises over that station's worker is moved across the picture, in the units of the
    /// worker's panel: zero unless the room says otherwise.
    Vector3 EnergyTipShift(int index) const;
    /// An anchor of the room or of its panel, or null.
    Node* GetNodeTransform(std::string_view NodeName) const;

    template <class T>
    T* GetNodeComponent(std::string_view NodeName) const {
        const Node* node = GetNodeTransform(NodeName);
        return node ? node->GetComponent<T>() : nullptr;
    }

private:
    static std::string InteriorOf(const std::string& interiorName, int variant) {
        return interiorName + std::to_string(variant);
    }

    void AddStations(Node& node);
    void ReadPanel();
    bool IsArrowDue() const;
    void EnergyModule();
    Routine ShowNextFrame();
    void ClickRoom() const;

    std::string assetsName;
    std::string modeAssetsName;
    int roomID = 0;
    Handle<Node> target;
    Handle<ModelOutlet> modelOutlet;
    Handle<ModelOutlet> UIRoolOutlet;
    std::vector<Handle<Node>> EnergyProductionParent;
    bool isShowPending = false;
};

using IRoomView = RoomView;

}  // namespace ringside
