/*
 * Holds the rules by which one boxer gains experience, rises in level and changes state. A boxer
 * goes from Lock to CanUnLock when his prerequisite reaches the last level, then to Active when
 * signed, and to Retirement when replaced. SetBoxerConfig has to run before the other methods, as
 * they rely on the table rows it attaches.
 */
#include "economy/boxers/BoxerPersonData.h"

#include "economy/boxers/BoxerManager.h"
#include "economy/manager/Records.h"
#include "tutorial/GuideSystem.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::GameMain::Boxer {
namespace {

// Level rows are keyed by boxer and level: boxer 102 at level 5 uses row 102 * 1000 + 5 = 102005.
// Levels have to stay below 1000, or they would run into the next boxer's rows.
constexpr int kLevelRowsPerBoxer = 1000;
/// The tutorial shows how to sign this one.
constexpr int kSecondBoxer = 102;

}  // namespace

std::string BoxerPersonData::UnLockDes() const {
    if (boxerState == EBoxerState::CanUnLock) return "UnLock";
    if (boxerState != EBoxerState::Lock || !unLockBoxer) return "";
    return fmt::format("{0} LV {1} to UnLock", unLockBoxer->boxerInfoConfig->name, unLockBoxer->MaxLv());
}

void BoxerPersonData::SetBoxerConfig(RowPtr<std_boxerPerson_data> row) {
    const BoxerManager& manager = BoxerManager::Instance();
    boxerConfig = std::move(row);
    // The table holds whole numbers: multiple 150 becomes 1.5 and addMultiple 250 becomes 0.025,
    // so level 3 yields 1.5 + 2 * 0.025 = 1.55.
    baseMultiple = static_cast<float>(boxerConfig->multiple) / 100;
    levelAddMultiple = static_cast<float>(boxerConfig->addMultiple) / 10000;
    boxerInfoConfig = manager.GetBoxerInfoConfig(boxerConfig->infoId);
    unLockBoxer = manager.GetBoxerById(boxerConfig->unLockId);
    // MaxLv reads boxerConfig, so the row must be set by now. The clamp brings a saved level back
    // into range if the table has fewer levels.
    Level = std::clamp(Level, 1, MaxLv());
    CurExp = Records::SavedAmount(ExpStr.value_or(""));
    RefreshLvConfig();
}

void BoxerPersonData::RefreshLvConfig() {
    boxerLevelConfig = BoxerManager::Instance().GetBoxerPersonLevelConfig(SID * kLevelRowsPerBoxer + Level);
    // Without a row, the previous limit and reward stay in force.
    if (!boxerLevelConfig) return;
    MaxExp = Records::TableAmount(boxerLevelConfig->MaxExp);
    RewardGolds = Records::TableAmount(boxerLevelConfig->RewardGolds);
}

void BoxerPersonData::AddExp(const BigInteger& gain) {
    if (IsMaxLevel) return;
    // With a full bar the gain is dropped, and only the tutorial is told again.
    if (isCanLv) {
        GuideSystem::Instance().SendStarEvnet("BoxerCanLv");
        return;
    }

    CurExp += gain;
    // With MaxExp 100, a bar at 90 that gains 25 stops at 100.
    if (CurExp >= MaxExp) {
        isCanLv = true;
        CurExp = MaxExp;
        MsgDispatcher::SendMessage(LogicEvent::Logic_BoxerPersonCanLv);
        GuideSystem::Instance().SendStarEvnet("BoxerCanLv");
    }
    MsgDispatcher::SendMessage(LogicEvent::Logic_ReshBoxerPersonInfo);
    // CurExp itself is not among the saved fields, so its text must be renewed before each save.
    ExpStr = CurExp.ToString();
    BoxerManager::SaveLocalData();
}

void BoxerPersonData::LevelUp() {
    if (IsMaxLevel || !isCanLv) return;
    Level = std::min(Level + 1, MaxLv());
    // Boxers waiting for this one test the flag in CheckBoxerLockState, so it is set before that
    // call. Saving comes last to include their new states.
    IsMaxLevel = Level == MaxLv();
    CurExp = 0;
    ExpStr = CurExp.ToString();
    isCanLv = false;

    RefreshLvConfig();
    MsgDispatcher::SendMessage(LogicEvent::Logic_ReshBoxerPersonInfo);
    BoxerManager::Instance().CheckBoxerLockState();
    BoxerManager::SaveLocalData();
}

void BoxerPersonData::Active() {
    if (boxerState != EBoxerState::CanUnLock) return;
    if (SID == kSecondBoxer) GuideSystem::Instance().SendGuideEvent("ActiveBoxer2");
    Level = 1;
    boxerState = EBoxerState::Active;
    RefreshLvConfig();
    BoxerManager::SaveLocalData();
}

void BoxerPersonData::Retirement() {
    if (boxerState == EBoxerState::Active) boxerState = EBoxerState::Retirement;
}

void BoxerPersonData::CheckCanUnLock() {
    if (boxerState != EBoxerState::Lock || !unLockBoxer || !unLockBoxer->IsMaxLevel) return;
    if (SID == kSecondBoxer) GuideSystem::Instance().SendStarEvnet("CanChangeBoxer");
    boxerState = EBoxerState::CanUnLock;
}

}  // namespace ringside::GameMain::Boxer
