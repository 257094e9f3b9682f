/*
 * Turns requests for buffs into running ones and drives their countdown. Each owner's buffs live
 * in a BuffOwer, while a shared list holds the same objects for saving and for correcting their
 * time after a pause. World-wide buffs take precedence: starting one ends the others, and while
 * the shown world has one running, other requests are refused.
 */
#include "economy/buffs/BuffManager.h"

#include "economy/GameManager.h"
#include "economy/SavedList.h"
#include "economy/manager/Records.h"
#include "framework/time/TimeManager.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace ringside::GameMain::Buff {
namespace {

using LocalData = SavedList<BuffData>;

/// Every buff, in the order in which they were read or made. They are read before the manager is made.
std::vector<std::shared_ptr<BuffData>>& buffDatas() {
    return Shared<LocalData>().datas;
}

/// Frames do not count while the game is away, so the wall clock says what is left. One set back adds nothing.
void Retime(BuffData& buff) {
    // With duration 300, 250 seconds left and an age of 120, the result is min(250, 180) = 180. At
    // age 400 it is -100, which counts as over.
    if (buff.IsActive()) buff.lastTime = std::min(buff.lastTime, buff.duration - static_cast<float>(buff.Age()));
}

}  // namespace

void BuffManager::ReadLocalData() {
    buffDatas() = LocalData::Read(ConstPath::BuffData);
}

void BuffManager::SaveLocalData() {
    // Only the copied list is filtered, so the short buffs stay in the running one.
    LocalData saved{buffDatas()};
    std::erase_if(saved.datas, [](const auto& buff) { return buff->eBuff != EBuff::GlobalAddSpeed; });
    UserDataPrefs::SaveSingleData(saved, ConstPath::BuffData);
}

void BuffManager::OnInit() {
    Listen(LogicEvent::Logic_AddBuff, &BuffManager::AddBuff);
    Listen(GlobalEventType::GamePause, &BuffManager::GamePause);
    for (const auto& buff : buffDatas()) {
        Retime(*buff);
        // A buff that ran out while the game was closed is shelved without a message, and can be
        // started again later.
        if (buff->CheckOver()) buff->buffSate = EBuffSate::UnActive;
        OwnerOf(buff->OwerId).InitAddBuff(buff);
    }
}

std::shared_ptr<BuffData> BuffManager::GetCurrWorldBuff(int worldId) const {
    // World 3 is stored under owner id -3.
    const auto owner = Records::Find(dicBuffOwer, -worldId);
    return owner ? owner->GetBuff(EBuff::GlobalAddSpeed) : nullptr;
}

bool BuffManager::BuffFilter(int OwerId) const {
    const auto buff = GetCurrWorldBuff(-OwerId);
    return !buff || !buff->IsActive();
}

int BuffManager::worldId() const {
    return GameManager::Instance().GetCurMatchId();
}

void BuffManager::AddBuff(const Args& args) {
    const auto ownerId = args.Find<int>(0);
    if (!ownerId) return;
    if (*ownerId < 0) {
        // Iterates over a copy, because ending a buff sends messages whose listeners may add
        // owners to the map.
        for (const auto& [id, owner] : RecordMap<BuffOwer>{dicBuffOwer})
            owner->StopBuff({EBuff::AddSpeed, EBuff::Fight});
    } else if (!BuffFilter(-worldId())) {
        Util::Log("世界的全局buff正在作用当中，不允许添加buff");
        return;
    }

    const auto buff = BuffUtil::CreateBuff(*ownerId, EBuff::AddSpeed);
    buff->startTimes = TimeManager::GetNowTimeInt();
    BuffOwer& owner = OwnerOf(*ownerId);
    // Has to be tested before AddBuff. If the owner already holds this kind, the old object is
    // restarted and the new one discarded, so listing it would leave an entry that never runs.
    if (!owner.HaveBuff(buff->eBuff)) buffDatas().push_back(buff);
    owner.AddBuff(buff);
}

void BuffManager::GamePause(const Args& args) {
    // Only the message with false corrects the times. Buffs found to be over are ended and
    // announced by the next Update.
    if (args.Get<bool>(0)) return;
    for (const auto& buff : buffDatas()) Retime(*buff);
}

void BuffManager::Update() {
    if (!GameManager::Instance().GameStar) return;
    for (std::size_t i = 0; i < dicBuffOwer.size(); ++i) dicBuffOwer.nth(i)->second->Update();
}

BuffOwer& BuffManager::OwnerOf(int id) {
    auto& owner = dicBuffOwer[id];
    if (!owner) owner = std::make_shared<BuffOwer>(id);
    return *owner;
}

}  // namespace ringside::GameMain::Buff
