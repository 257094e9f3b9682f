#pragma once

#include "data/save/SaveRules.h"
#include "data/tables/BoxerTables.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Namespaces.h"

namespace ringside::GameMain::Boxer {

enum class EBoxerState { Retirement, Active, Lock, CanUnLock };

/// One of a world's line of named boxers. The active one's level multiplies the world's income.
struct BoxerPersonData {
    float currMutiple() const { return MultipleAt(Level); }
    float NextLvMutiple() const { return MultipleAt(Level < MaxLv() ? Level + 1 : MaxLv()); }
    int MaxLv() const { return boxerConfig->maxLv; }
    int UnLockBoxerId() const { return boxerConfig->unLockId; }
    /// What it takes to sign this boxer; empty once that is done.
    std::string UnLockDes() const;

    void SetBoxerConfig(RowPtr<std_boxerPerson_data> row);
    void RefreshLvConfig();
    /// Fills the bar; what does not fit is lost.
    void AddExp(const BigInteger& gain);
    /// Only with a full bar. The window pays the reward.
    void LevelUp();
    void Active();
    void Retirement();
    void CheckCanUnLock();

    // Saved.
    int SID = 0;
    int Level = 1;
    int worldId = 0;
    EBoxerState boxerState = EBoxerState::Lock;
    bool IsMaxLevel = false;
    std::optional<std::string> ExpStr;
    bool isCanLv = false;

    // Rebuilt from the tables.
    RowPtr<std_boxerPerson_data> boxerConfig;
    RowPtr<std_boxer_data> boxerInfoConfig;
    RowPtr<std_boxerPersonLevle_data> boxerLevelConfig;
    float baseMultiple = 0;
    float levelAddMultiple = 0;
    /// The boxer who must reach the last level first, if any.
    std::shared_ptr<BoxerPersonData> unLockBoxer;
    BigInteger CurExp;
    BigInteger MaxExp;
    BigInteger RewardGolds;

private:
    float MultipleAt(int level) const { return baseMultiple + levelAddMultiple * static_cast<float>(level - 1); }
};
BOOST_DESCRIBE_STRUCT(BoxerPersonData, (), (SID, Level, worldId, boxerState, IsMaxLevel, ExpStr, isCanLv))

const SaveRules::Rules<BoxerPersonData>& RulesOf(const BoxerPersonData*);

}  // namespace ringside::GameMain::Boxer
