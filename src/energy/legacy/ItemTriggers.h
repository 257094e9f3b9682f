#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Script.h"

namespace ringside {

struct UserVariable;

/// Announces its shop item when a collider tagged "showItemData" enters.
class TriggerCheck final : public Script, public ContactReceiver {
public:
    void setData(std::shared_ptr<UserVariable> record, int batch, float fuel, float efficiency, bool show);
    void OnTriggerEnter(Node& other) override;

private:
    void Announce(bool show) const;

    std::shared_ptr<UserVariable> data;
    int batCoe = 1;
    float reduceFuel = 1;
    float efficiencyCoe = 1;
};

/// Announces that a collider tagged "item" has left.
class BackItemCheck final : public Script, public ContactReceiver {
public:
    void OnTriggerExit(Node& other) override;
};

/// Keeps its node through scene loads. It adds no money.
class AddMoney final : public Script {
    void Start() override { DontDestroyOnLoad(GetNode()); }
};

/// Does nothing.
class ManOld final : public Script {
    int maxStau = 0;

    RINGSIDE_FIELDS(ManOld, (Script), maxStau)
};

}  // namespace ringside
