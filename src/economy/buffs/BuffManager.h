#pragma once

#include "economy/buffs/BuffOwer.h"
#include "economy/controls/Control.h"

namespace ringside::GameMain::Buff {

/// Starts the buffs that "Logic_AddBuff" [owner id] asks for and counts them down. Those of whole worlds are saved.
class BuffManager final : public Singleton<BuffManager, Control> {
public:
    static void ReadLocalData();
    static void SaveLocalData();
    void OnInit() override;
    void OnDispose() override {}

    /// The world-wide buff, running or not; null if the world never had one.
    std::shared_ptr<BuffData> GetCurrWorldBuff(int worldId) const;
    /// False while that owner's world-wide buff runs.
    bool BuffFilter(int OwerId) const;
    /// The world that is shown.
    int worldId() const;

private:
    void AddBuff(const Args& args);
    void GamePause(const Args& args);
    void Update() override;
    BuffOwer& OwnerOf(int id);

    RecordMap<BuffOwer> dicBuffOwer;
};

}  // namespace ringside::GameMain::Buff
