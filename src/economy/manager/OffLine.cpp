/*
 * Pays for the time in which a world is not played. InitOffLineMoney loads a record for each world
 * and starts a routine that catches up once and then adds income every second, while the start of
 * the current world's absence keeps moving up to now. GetOffLineMoney settles a single world: it
 * turns the absence into seconds of income, weighed by boosts, star boxer and world buff, and
 * limits the sum to OffLineCap. It also spends boost time and restarts the absence, so it is no
 * mere query.
 */
#include "economy/GameManager.h"

#include "economy/buffs/BuffManager.h"
#include "economy/formulas/AbsenceFormulas.h"
#include "economy/manager/Records.h"
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/time/TimeManager.h"
#include "framework/time/TimeUnits.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace ringside {

using namespace Records;

namespace {

/// `awaySince` is the clock's reading in milliseconds when the absence began.
float WorldBuffSpeed(int worldId, std::int64_t away, double awaySince) {
    const auto buff = BuffManager::Instance().GetCurrWorldBuff(worldId);
    if (!buff || buff->buffSate == EBuffSate::UnActive) return 1;
    // The buff is still running on return, so the whole absence gets the full speed.
    if (buff->Age() <= BuffUtil::kWorldBuffSeconds) return kWorldBuffSpeed;
    // From the whole second in which the player left to the buff's end. Those seconds wrap round in 2038, as in Age.
    const auto left = static_cast<unsigned>(static_cast<std::int64_t>(awaySince / kMillisecondsPerSecond));
    const auto end = static_cast<unsigned>(buff->startTimes) + BuffUtil::kWorldBuffSeconds;
    // The difference is the buffed part of the absence. If a buff of 600 seconds began at 1000 and
    // the player left at 1200, it is 400; it is negative if the buff ended before the player left.
    return PartlyBuffedSpeed(away, static_cast<int>(end - left));
}

}  // namespace

void GameManager::InitOffLineMoney() {
    // A second call must not start another routine, or each second would be credited twice.
    if (GetOffLineDic()) return;
    // Without its file, the absence counts from the last save of the wallet.
    ReadOrCreateWorlds<OffLineMoneyData>(Saves().offLineDic, ConstPath::offLineName, [this](int world) {
        return OffLineItemData{world, "0", m_prefData.saveTime};
    });
    StartRoutine(RefreshOffLineMoney());
}

bool GameManager::GetOffLineDic() const {
    return Saves().offLineDic != nullptr;
}

const RecordMap<OffLineItemData>& GameManager::GetOffLineMoneyDic() const {
    // Before the records are loaded, callers get a reference to this empty map, so a lookup gives
    // null instead of failing.
    static const RecordMap<OffLineItemData> kNone;
    return GetOffLineDic() ? *Saves().offLineDic : kNone;
}

std::shared_ptr<OffLineItemData> GameManager::GetOffLineItemDataById(int id) const {
    return Find(GetOffLineMoneyDic(), id);
}

void GameManager::SetOffLineDataByItem(std::shared_ptr<OffLineItemData> data) {
    if (GetOffLineDic() && Replace(*Saves().offLineDic, data)) SaveOffLine();
}

void GameManager::SetOffLineMoney(int id) {
    const auto record = GetOffLineItemDataById(id);
    if (!record) {
        Util::LogError(fmt::format("不包含id:{}", id));
        return;
    }
    // Only the money is cleared; the start of the absence stays, unlike in SetCurMatchTime.
    record->money = "0";
    SaveOffLine();
}

void GameManager::SetCurMatchTime() {
    const auto record = GetOffLineItemDataById(GetCurMatchId());
    if (!record) return;
    record->money = "0";
    record->timeOffect = TimeManager::GetNowTime();
    SaveOffLine();
}

Routine GameManager::RefreshOffLineMoney() {
    CatchUpOtherWorlds();
    while (true) {
        co_await Seconds{1};
        // This runs before the accrual, so the current world's sum starts from 0 each second and
        // does not pile up while it is played.
        SetCurMatchTime();
        AccrueOffLineMoney();
    }
}

void GameManager::CatchUpOtherWorlds() {
    for (const int world : OpenWorlds()) {
        if (world == GetCurMatchId()) continue;
        OffLineItemData& record = *Saves().offLineDic->at(world);
        // This is plain income, without boosts or buff. The start of the absence is not moved, so
        // `earned` covers all of it, and the line below takes the larger of the two sums instead
        // of adding them. With 500 saved, 800 earned and a cap of 700, the record gets 700.
        const BigInteger earned = OffLineSecondMoney(world) * SecondsAway(record.timeOffect, TimeManager::GetNowTime());
        // What was already earned stays, even if the clock has been set back.
        record.money = std::min(std::max(earned, SavedAmount(record.money)), OffLineCap(world)).ToString();
    }
    SaveOffLine();
}

void GameManager::AccrueOffLineMoney() {
    for (const int world : OpenWorlds()) {
        const auto record = Saves().offLineDic->at(world);
        const BigInteger before = SavedAmount(record->money);
        const BigInteger cap = OffLineCap(world);
        // A sum at or above the cap is set to it, so the saved money shrinks when the cap falls.
        const BigInteger money = before >= cap ? cap : before + OffLineSecondMoney(world);
        record->money = money.ToString();
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_RefreshOfflineMoney, world), {money});
    }
    SaveOffLine();
}

BigInteger GameManager::OffLineSecondMoney(int worldId) const {
    const float factor = WorldMu(worldId) * Shared<SuperEmployeeFactors>().offLineAddGain;
    return Util::MulityWithFloat(GetSecondMoney(worldId), factor);
}

BigInteger GameManager::OffLineCap(int worldId) const {
    const auto& factors = Shared<SuperEmployeeFactors>();
    // The cap is the offline income of OffLineMaxTime seconds: 10 a second with a combined factor
    // of 2 and a limit of 7200 seconds give 144000.
    const float factor = factors.offLineAddGain * (WorldMu(worldId) * static_cast<float>(factors.OffLineMaxTime));
    return Util::MulityWithFloat(GetSecondMoney(worldId), factor);
}

BigInteger GameManager::GetOffLineMoney(int worldId, std::int64_t& timeOffect) {
    OffLineItemData& record = *Saves().offLineDic->at(worldId);
    const double now = TimeManager::GetNowTime();
    // Copied because the record's time is overwritten below, and WorldBuffSpeed needs the time at
    // which the absence began.
    const double awaySince = record.timeOffect;
    const std::int64_t away = SecondsAway(awaySince, now);
    AgeDayGift();

    const float worldMu = WorldMu(worldId);
    const auto boosted = static_cast<float>(SpendBoosts(worldId, away));
    const float star = StarSeconds(away, GetStarBoxerById(worldId), worldMu);
    // The star's seconds are added to the boosted ones before the buff multiplies both: 100 and
    // 900 at a speed of 2 count as 2000 seconds.
    const float seconds = (star + boosted) * WorldBuffSpeed(worldId, away, awaySince);
    const BigInteger energy = Util::MulityWithFloat(GetSecondMoney(worldId), seconds);
    const BigInteger money = std::min(Util::MulityWithFloat(energy, worldMu), OffLineCap(worldId));

    record.money = money.ToString();
    // The next absence starts here, so a second call does not pay for the same time again.
    record.timeOffect = now;
    SaveOffLine();
    timeOffect = away;
    return money;
}

// Takes the absence from the speed-up and the boosts, and gives the seconds of plain income that they made of it.
std::int64_t GameManager::SpendBoosts(int worldId, std::int64_t away) {
    std::vector<RunningBoost> running;
    const auto spend = [&](int weight, int& secondsLeft) {
        // The time left is noted before it is reduced, because WeightedSeconds needs what each
        // boost had when the absence began. With 300 seconds left and 120 away, 300 is noted and
        // 180 remain.
        running.push_back({weight, secondsLeft});
        secondsLeft -= static_cast<int>(std::min<std::int64_t>(secondsLeft, away));
    };
    spend(kAdsBoostWeight, Saves().watchTimeDic->at(worldId)->param);
    for (const auto& [id, boost] : GetBoostDic().at(worldId)) {
        if (!boost->isOpen) continue;
        // The boost's id doubles as its weight, so the ids in the table affect the payout.
        spend(id, boost->param);
        boost->isOpen = boost->param > 0;
    }
    // `spend` has changed the ad pool and the boosts, which are saved separately, so both are
    // written.
    SaveWatchTimes();
    UserDataPrefs::SaveBoostData();
    return WeightedSeconds(away, running);
}

}  // namespace ringside
