/*
 * Holds the player's money, diamonds and stored energy and decides when a change reaches its file.
 * Money and diamonds still on their way are kept in separate sums, which join the balance in what
 * is written, so that a game ended in mid-flight does not lose them. Gains set a mark that Update
 * turns into a write, while spending is written at once. Stored energy has its own file with one
 * record per world.
 */
#include "economy/GameManager.h"

#include "economy/boxers/BoxerManager.h"
#include "economy/formulas/AbsenceFormulas.h"
#include "economy/manager/Records.h"
#include "energy/effects/MoneyEffect.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/time/TimeManager.h"
#include "tutorial/GuideSystem.h"

#include <algorithm>

namespace ringside {

using namespace Records;

namespace {

constexpr float kSecondsBetweenMoneySaves = 1;
constexpr int kFullCircle = 360;

}  // namespace

void GameManager::AddMoney(BigInteger gain, bool IsAddExp) {
    m_gainMoney = true;
    // The balance rises before the guide checks and the message, so that whatever they read is the
    // new sum.
    m_currentMoney += gain;
    if (IsAddExp) BoxerManager::Instance().AddCurrBoxerExp(gain);
    GuideSystem::Instance().CheckUnLockWorldGuide();
    GuideSystem::Instance().CheckCanHireRoom2E();
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshMoney);
}

void GameManager::ReductMoney(const BigInteger& number) {
    // Held at zero: 300 less 500 leaves 0. The shortfall is not reported, so whoever spends must
    // compare with the balance first.
    m_currentMoney = std::max<BigInteger>(m_currentMoney - number, 0);
    SaveWallet();
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshMoney);
}

void GameManager::AddOnItsWay(const BigInteger& amount, bool saveNow) {
    m_onItsWay += amount;
    // A write now covers earlier unwritten gains too, so the mark is cleared; otherwise it is left
    // for Update.
    m_gainMoney = !saveNow;
    if (saveNow) SaveWallet();
}

void GameManager::RemoveOnItsWay(const BigInteger& amount) {
    m_onItsWay = std::max<BigInteger>(m_onItsWay - amount, 0);
}

void GameManager::AddDiamondsOnItsWay(int count) {
    m_diamondsOnItsWay += count;
    SavePrefData();
}

void GameManager::RemoveDiamondsOnItsWay(int count) {
    m_diamondsOnItsWay = std::max(m_diamondsOnItsWay - count, 0);
}

// Coins arrive by the dozen, so gains are written at most once a second.
void GameManager::Update() {
    if (m_sinceSaveCheck > kSecondsBetweenMoneySaves) {
        m_sinceSaveCheck = 0;
        // The mark is taken down as it is read, so three gains within the second cost one write
        // and a quiet second costs none.
        if (std::exchange(m_gainMoney, false)) SaveWallet();
    }
    m_sinceSaveCheck += Time::DeltaTime();
}

void GameManager::SetStone(int st) {
    m_prefData.stone = st;
    // A money pack's money must reach the file together with its price.
    SaveWallet();
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshBoostItem);
}

void GameManager::SaveWallet() {
    // With 700 in hand and 300 on its way the file gets 1000. InitPrefData reads all of it back as
    // money in hand.
    m_prefData.money = (m_currentMoney + m_onItsWay).ToString();
    SavePrefData();
}

void GameManager::SavePrefData() const {
    if (m_diamondsOnItsWay == 0) return UserDataPrefs::SaveSingleData(m_prefData, ConstPath::prefData);
    // The diamonds on their way go into a copy: with 50 in hand and 3 coming, the file gets 53
    // while m_prefData stays at 50.
    PrefData saved = m_prefData;
    saved.stone += m_diamondsOnItsWay;
    UserDataPrefs::SaveSingleData(saved, ConstPath::prefData);
}

void GameManager::SaveMoney() {
    // Set before SaveWallet, which writes m_prefData; after it, the file would keep the older time
    // and the next start would count too long an absence.
    m_prefData.saveTime = TimeManager::GetNowTime();
    SaveWallet();
    SetCurMatchTime();
    UserDataPrefs::SaveBoostData();
    SaveWatchTimes();
    SaveModules();
    SavePipes();
    SaveBioLabs();
    UserDataPrefs::SaveReplaceBoxerData();
    SaveStars();
}

void GameManager::GetAndSetSaveE() {
    ReadOrCreateWorlds<SaveEData>(Saves().saveEDic, ConstPath::saveE, [](int world) {
        return SaveEItemData{world, "0"};
    });
}

BigInteger GameManager::GetCurSaveE() const {
    // The record holds text, so each change parses it, reckons and turns the result back into
    // text.
    return SavedAmount(Saves().saveEDic->at(GetCurMatchId())->saveE);
}

void GameManager::AddSaveE(const BigInteger& E) {
    ChangeSaveE(GetCurSaveE() + E);
}

void GameManager::ReductSaveE(const BigInteger& E) {
    ChangeSaveE(std::max<BigInteger>(GetCurSaveE() - E, 0));
}

// Changes the current world's record in memory only; ChangeSaveE adds the file and the message.
void GameManager::SetSaveE(const BigInteger& E) {
    Saves().saveEDic->at(GetCurMatchId())->saveE = E.ToString();
}

void GameManager::SaveStoredEnergy() const {
    UserDataPrefs::SaveData<SaveEData>(Saves().saveEDic, ConstPath::saveE);
}

void GameManager::ChangeSaveE(const BigInteger& E) {
    SetSaveE(E);
    SaveStoredEnergy();
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshMainPanelEnergy, {E});
}

void GameManager::CreateMoneyFlyEffect(Vector3 originalPos, FlyingCoin type, int num, const BigInteger& getMoney,
                                       Action action, bool IsAddExp, CoinLayer layer) const {
    namespace Path = ResPathDefine::WidgetPath;
    const bool diamonds = type == FlyingCoin::Diamond;
    const Node* counter = FindNodeWithTag(diamonds ? "stone" : "money");
    // Without the counter the coins have no place to fly to, so no effect is made.
    if (!counter || num <= 0) return;
    // Last in the windows' group, the coins cover the windows open now, and a window opened later covers them.
    Node* parent = FindNode(layer == CoinLayer::BeneathWindows ? "CoinLayer" : "UI Group - Window");
    if (!parent) parent = FindNode("UI Group - Top");
    Node* effect = Instantiate(diamonds ? Path::GetSuperMoneyEffect : Path::moneyEffect, parent);
    if (!effect) return;
    effect->GetOrAddComponent<MoneyEffect>().SetOrignal(originalPos, counter->Position(), 0, kFullCircle, num, getMoney,
                                                        std::move(action), IsAddExp);
}

void GameManager::SetDayGiftTime(int set) {
    m_prefData.dayGiftTime = set;
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshDayGiftTime);
}

void GameManager::SetDayGiftOverTime(double time) {
    m_prefData.dayGiftOverTime = time;
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshDayGiftTime);
}

// The due date is right even when the game was killed without a save-all. A clock set back never adds to the wait.
void GameManager::AgeDayGift() {
    const std::int64_t untilDue = SecondsBetween(TimeManager::GetNowTime(), m_prefData.dayGiftOverTime);
    // With 600 s stored and the due date 200 s off, 200 is kept; a clock set back that makes it
    // 900 s leaves 600.
    if (untilDue < m_prefData.dayGiftTime) m_prefData.dayGiftTime = static_cast<int>(untilDue);
}

void GameManager::AddUpLuckyWheelStone(int num) {
    m_prefData.luckyWheelAddUp += num;
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshAddUpStone);
}

void GameManager::GainLuckyWheelAddUp() {
    // The pot is emptied first, so that the file never holds its diamonds twice.
    AddStone(std::exchange(m_prefData.luckyWheelAddUp, 0));
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshAddUpStone);
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshSuperCash);
}

RowPtr<std_luckyWheel_data> GameManager::GetLuckyWheelDataById(int id) const {
    return Tables().luckyWheelConfig->GetData(id);
}

}  // namespace ringside
