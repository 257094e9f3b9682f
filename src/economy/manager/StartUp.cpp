/*
 * Brings the economy up at launch: tables first, then the player's preferences, then the record
 * maps. InitPrefData also settles what an absence changes, such as the advertisement list and the
 * gift's wait. The game day turns at 02:00 rather than midnight, and StartOfGameDay works out
 * which one is running.
 */
#include "economy/GameManager.h"

#include "economy/manager/Records.h"
#include "framework/time/TimeManager.h"
#include "framework/util/MoneyText.h"
#include "framework/util/Util.h"

namespace ringside {

using namespace Records;

namespace {

constexpr char kStartingMoney[] = "1000";
constexpr int kFirstWorld = 1;

/// The latest 02:00 that has passed, which in the small hours is yesterday's.
double StartOfGameDay() {
    const double today = TimeManager::GetToDayTwoTime();
    // At 01:00 today's mark is still ahead, so a day is taken off and yesterday's 02:00 is
    // returned.
    return TimeManager::GetNowTime() >= today ? today : today - TimeManager::dayOffect;
}

}  // namespace

void GameManager::OnInit() {
    // Must stay first, as the steps below read the tables.
    InitData();
    InitPrefData();
    InitOlderShop();
    GetAndSetPipe();
    GetAndSetMatchMessage();
    GetAndSetBioLab();
    GetAndSetWatchAds();
    GetAndSetReplaceData();
    InitStarBoxerDic();
    InitBoostDic();
    GetAndSetMatch();
    GetAndSetSaveE();
    // Needs the current world from InitPrefData and the map that GetAndSetSaveE has just filled.
    m_saveE = GetCurSaveE();
    InitWatchAdsDic();
    GetAndSetModuleOpenData();
}

void GameManager::InitData() {
    Shared<GameTables>().LoadOnce();
    auto& units = Shared<MoneyUnits>().rows;
    units.clear();
    for (const auto& row : Tables().largeNumConfig->varList) units.push_back({row->id, row->name});
}

void GameManager::InitPrefData() {
    if (const auto saved = UserDataPrefs::ReadSingleData<PrefData>(ConstPath::prefData)) {
        m_prefData = *saved;
    } else {
        m_prefData = {.money = kStartingMoney,
                      .needGuide = 1,
                      .boosyBuyFirst = 1,
                      .saveTime = TimeManager::GetNowTime(),
                      .curMatchId = kFirstWorld};
        SavePrefData();
    }
    // The saved times go on in the zone in which they were written, so that a new zone since is no absence.
    TimeManager& clock = TimeManager::Instance();
    // The preferences hold the zone in seconds, the clock in milliseconds. This must come before
    // StartOfGameDay, which asks the clock.
    if (m_prefData.clockZone) clock.SetClockZone(std::int64_t{*m_prefData.clockZone} * kMillisecondsPerSecond);
    m_prefData.clockZone = static_cast<int>(clock.GetClockZone() / kMillisecondsPerSecond);
    // A save from 23:00 opened at 01:30 is still in the same game day and keeps its list; opened
    // at 03:00 it loses it.
    if (StartOfGameDay() > m_prefData.saveTime) {
        UserDataPrefs::ClearLevelData(ConstPath::watchAdsData, Saves().watchAdsList);
    }
    m_currentMoney = SavedAmount(m_prefData.money);
    SetRefreshTime();
    AgeDayGift();
}

void GameManager::SetRefreshTime() {
    m_todayRefreshTime = StartOfGameDay() + TimeManager::dayOffect;
}

std::optional<std::string> GameManager::GetSystemConfigByKey(const std::string& key) const {
    if (const auto row = Tables().systemConfig->GetData(key)) return row->value;
    Util::LogError("系统表不存在key:" + key);
    return std::nullopt;
}

const GameManager::RowMap<std_largeNum_data>& GameManager::GetLargeDic() const {
    return Tables().largeNumConfig->varDic;
}

}  // namespace ringside
