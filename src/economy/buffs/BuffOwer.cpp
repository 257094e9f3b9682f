/*
 * Keeps one owner's buffs by kind and announces when they start and end. AddBuff starts or renews
 * a buff, Update counts the active ones down by frame time, and both StopBuff and Update finish
 * them through End. Ended buffs stay in the map as inactive objects for reuse.
 */
#include "economy/buffs/BuffOwer.h"

#include "economy/manager/Records.h"
#include "engine/core/Time.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/util/Util.h"

namespace ringside::GameMain::Buff {
namespace {

const char* NameOf(EBuff kind) {
    return kind == EBuff::AddSpeed ? "AddSpeed" : kind == EBuff::Fight ? "Fight" : "GlobalAddSpeed";
}

}  // namespace

void BuffOwer::InitAddBuff(const std::shared_ptr<BuffData>& buffData) {
    // On a duplicate, the buff taken first is kept.
    if (buffs.try_emplace(buffData->SID, buffData).second) return;
    Util::LogError(fmt::format("初始化buff数据时出错 对象[{0}]已经拥有了buff[{1}]", SID, buffData->SID));
}

std::shared_ptr<BuffData> BuffOwer::GetBuff(EBuff eBuff) const {
    return Records::Find(buffs, static_cast<int>(eBuff));
}

void BuffOwer::AddBuff(const std::shared_ptr<BuffData>& buff) {
    // This yields the stored buff of that kind, or the new one if there was none.
    const std::shared_ptr<BuffData> held = buffs.try_emplace(buff->SID, buff).first->second;
    // Has to be read before ResetTime, which makes the buff active.
    const bool wasActive = held->IsActive();
    // Hammering on the boxer in the ring does not lengthen his flurry.
    if (wasActive && held->eBuff == EBuff::Fight) return;
    held->ResetTime(buff->startTimes);
    // Renewing a running buff is silent, so listeners get one start for each end.
    if (!wasActive) MsgDispatcher::SendMessage(LogicEvent::Logic_ActiveBuff, {SID, held});
}

void BuffOwer::StopBuff(std::initializer_list<EBuff> eBuffs) const {
    for (const EBuff kind : eBuffs) {
        if (const auto buff = GetBuff(kind); buff && buff->IsActive()) End(buff);
    }
}

void BuffOwer::Update() const {
    // By index, as a listener may add a buff.
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const auto& buff = buffs.nth(i)->second;
        if (!buff->IsActive()) continue;
        buff->UseTimes(Time::DeltaTime());
        if (!buff->CheckOver()) continue;
        Util::LogForMat("{0}移除buff[{1}]", SID, NameOf(buff->eBuff));
        End(buff);
    }
}

// Takes its own pointer, since Update passes a reference into the map and a listener that adds a
// buff could invalidate it.
void BuffOwer::End(std::shared_ptr<BuffData> buff) const {
    buff->buffSate = EBuffSate::UnActive;
    MsgDispatcher::SendMessage(LogicEvent::Logic_UnActiveBuff, {SID, buff});
}

}  // namespace ringside::GameMain::Buff
