#pragma once

#include "data/save/Record.h"
#include "economy/buffs/BuffData.h"

#include <initializer_list>

namespace ringside::GameMain::Buff {

/// The buffs of one owner: at most one of each kind, which stays when it has ended and is started again.
class BuffOwer {
public:
    explicit BuffOwer(int id) : SID(id) {}

    /// Takes a saved buff, without announcing it.
    void InitAddBuff(const std::shared_ptr<BuffData>& buffData);
    bool HaveBuff(EBuff eBuff) const { return GetBuff(eBuff) != nullptr; }
    std::shared_ptr<BuffData> GetBuff(EBuff eBuff) const;
    /// Starts the buff, or lets the running one of its kind begin anew.
    void AddBuff(const std::shared_ptr<BuffData>& buff);
    void StopBuff(std::initializer_list<EBuff> eBuffs) const;
    void Update() const;

    const int SID;

private:
    void End(std::shared_ptr<BuffData> buff) const;

    RecordMap<BuffData> buffs;
};

using IBuffOwer = BuffOwer;

}  // namespace ringside::GameMain::Buff
