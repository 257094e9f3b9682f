/*
 * Turns an employee's level into skill values, texts and game-wide factors. SetConfig rebuilds the
 * table-based part through GetSkillData and SetSkillLv, and ReshLevel ends by applying the skill
 * through UseSkill. The manager's skill tables therefore have to be loaded first. SetExp only
 * moves level and experience, so its caller has to run SetSkillLv afterwards.
 */
#include "economy/superemployees/SuperEmployeeData.h"

#include "data/localization/Localization.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "framework/time/TimeUnits.h"
#include "framework/util/StringTools.h"

#include <algorithm>

namespace ringside {
namespace {

constexpr int kLevelRowsPerSkill = 100;
constexpr int kPerCent = 100;

/// The worlds whose boxers a skill from E7 to E17 makes stronger.
std::vector<int> WorldsOf(ESuperSkill skill) {
    std::vector<int> all{1, 2, 3, 4, 5};
    if (skill == ESuperSkill::E7) return all;
    // From E8 on they come in pairs: one world, then all the others.
    const int offset = static_cast<int>(skill) - static_cast<int>(ESuperSkill::E8);
    // E11 has offset 3, which gives world 2 and, being odd, the worlds 1, 3, 4 and 5.
    const int world = offset / 2 + 1;
    if (offset % 2 == 0) return {world};
    std::erase(all, world);
    return all;
}

}  // namespace

void SuperEmployeeSkillData::ReshLevel(int level) {
    const auto rowAt = [this](int at) {
        // Skill 7 at level 3 is row 703; levels above 100 would run into the next skill's rows.
        return SuperEmployeeManager::Instance().GetSkillLevelData(SkillID * kLevelRowsPerSkill + at);
    };
    Level = level;
    // An employee not yet owned shows the values of level 1, while Level stays 0 and keeps
    // UseSkill from applying them.
    const auto row = rowAt(std::max(level, 1));
    if (!row) return;
    const auto next = level == 0 || level == MaxLevel ? nullptr : rowAt(level + 1);

    value = row->GuideType / kPerCent;
    nextLvValue = next ? next->GuideType / kPerCent : 0;
    NextLvDes = row->Des;
    skillDes = StringTools::Format(Des, {std::to_string(value)});
    NextskillDes = StringTools::Format(NextLvDes, {std::to_string(nextLvValue)});
    UseSkill();
}

void SuperEmployeeSkillData::UseSkill() const {
    if (Level == 0) return;
    using enum ringside::ESuperSkill;
    SuperEmployeeFactors& factors = SuperEmployeeManager::Factors();
    const float share = static_cast<float>(value) / kPerCent;
    switch (ESuperSkill) {
        case E1: factors.OffLineMaxTime = value * kSecondsPerHour; break;
        case E2: factors.offLineAddGain = share + 1; break;
        case E3: factors.EmployeeSkillTime = share + 1; break;
        case E4: factors.EmployeeCdTime = 1 - share; break;
        case E5: factors.ComboGain = share; break;
        case E6: factors.worldMultiple = share + 1; break;
        case E18: factors.AdsAccelerate = share + 1; break;
        case E19: factors.AdsAccelerateTimes = share + 1; break;
        case E20: factors.LookAdsGetGainTimes = value * kSecondsPerMinute; break;
        // Boxer skills add up across employees, so they go into a sum that SummaryBoxerMultiple
        // later turns into factors; the cases above set theirs outright.
        default: SuperEmployeeManager::AddBoxerMultiple(share, WorldsOf(ESuperSkill));
    }
}

void SuperEmployeeData::SetConfig(RowPtr<std_SuperEmployee_data> row) {
    config = std::move(row);
    // A saved level above the table's maximum is cut before the skills and MaxExp are derived from
    // it.
    level = std::clamp(level, 0, MaxLv());
    UnLockDes = Localization::Get(config->unLockDes);
    GetSkillData();
    if (level >= 1) MaxExp = config->costInterval.at(level - 1);
}

void SuperEmployeeData::GetSkillData() {
    skiils.clear();
    for (const int id : config->skillId) {
        const auto row = SuperEmployeeManager::Instance().GetSkillData(id);
        if (!row) continue;
        skiils.push_back({.SkillID = row->id,
                          .ESuperSkill = ESuperSkill{row->GuideType},
                          .MaxLevel = MaxLv(),
                          .Des = row->GuideArgs1});
    }
    SetSkillLv();
}

void SuperEmployeeData::SetSkillLv() {
    CurrSkillDes.clear();
    NextLvSkillDes.clear();
    for (SuperEmployeeSkillData& skill : skiils) {
        skill.ReshLevel(level);
        CurrSkillDes.push_back(skill.skillDes);
        NextLvSkillDes.push_back(skill.NextskillDes);
    }
}

SuperELvStateData SuperEmployeeData::SetExp(int AddExp) {
    SuperELvStateData outcome{.id = SID,
                              .Exp = AddExp,
                              .IsUnLock = level == 0,
                              .UpLevel = level,
                              .UpExp = Exp,
                              .costInterval = config->costInterval};
    if (isMaxLv) {
        outcome.IsMaxLevel = true;
        outcome.LastExp = AddExp;
        return outcome;
    }

    // At level 0 with MaxExp 1 and costs of 2 and 4, four cards use 1 for level 1 and 2 for level
    // 2, and leave Exp at 1 of 4.
    for (Exp += AddExp; Exp >= MaxExp && !isMaxLv;) {
        Exp -= MaxExp;
        if (level == MaxLv()) {
            isMaxLv = outcome.IsMaxLevel = true;
            // The bar stays full and the rest is reported: 13 points against 10 give LastExp 3 and
            // Exp 10. isMaxLv has to end the loop, as Exp still equals MaxExp.
            outcome.LastExp = std::exchange(Exp, MaxExp);
        } else {
            MaxExp = config->costInterval.at(level++);
            outcome.IsLevelUp = true;
        }
    }
    return outcome;
}

}  // namespace ringside
