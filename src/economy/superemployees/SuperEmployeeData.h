#pragma once

#include "data/save/SaveRules.h"
#include "data/tables/EmployeeTables.h"
#include "economy/EEmployeeQuality.h"

namespace ringside {

/// Only an Active employee can come out of a draw.
enum class ESuperEState { Lock = 1, Active };
enum class EUnLockType { RoomCount = 1 };

enum class ESuperSkill {
    E1 = 1,  // Hours of offline earnings.
    E2,      // Offline earnings.
    E3,      // Length of the staff's skills.
    E4,      // Their cool-down.
    E5,      // Combo coins.
    E6,      // Income of all worlds.
    // The boxers of: all worlds; world 1; all but world 1; world 2; all but world 2; and so on.
    E7,
    E8,
    E9,
    E10,
    E11,
    E12,
    E13,
    E14,
    E15,
    E16,
    E17,
    E18,  // Strength of the advertisement speed-up.
    E19,  // Its length.
    E20,  // Minutes of income for every advertisement.
};

/// One skill of a super employee, at the employee's level.
struct SuperEmployeeSkillData {
    void ReshLevel(int level);
    /// Sets the game-wide factor that it stands for.
    void UseSkill() const;

    int SkillID = 0;
    ringside::ESuperSkill ESuperSkill = ringside::ESuperSkill::E1;
    int Level = 0;
    int MaxLevel = 0;
    /// Per cent; hours for E1 and minutes for E20.
    int value = 0;
    int nextLvValue = 0;
    /// The two descriptions with "{0}", and with the values in its place.
    std::string Des;
    std::string NextLvDes;
    std::string skillDes;
    std::string NextskillDes;
};

/// What the cards of one draw did to one employee. A draw announces them as a SuperEmployeeDraw.
struct SuperELvStateData {
    int id = 0;
    int Exp = 0;
    /// The points that the last level had no room for.
    int LastExp = 0;
    bool IsLevelUp = false;
    bool IsMaxLevel = false;
    bool IsUnLock = false;
    /// Level and experience before.
    int UpLevel = 0;
    int UpExp = 0;
    std::vector<int> costInterval;
};
using SuperEmployeeDraw = std::vector<std::shared_ptr<SuperELvStateData>>;

/// A collectible employee, whose skills grow with the cards drawn. At level 0 the player does not own it.
struct SuperEmployeeData {
    const std::string& Name() const { return config->eName; }
    const std::string& Icon() const { return config->icon; }
    const std::string& Des() const { return config->Des; }
    EEmployeeQuality eEmployee() const { return EEmployeeQuality{config->eQuality}; }
    EUnLockType eUnLockType() const { return EUnLockType{config->unLockType}; }
    int UnLockArgs() const { return config->unLockArgs; }
    int MaxLv() const { return config->MaxLv; }
    int ToStone() const { return config->toStone; }

    void SetConfig(RowPtr<std_SuperEmployee_data> row);
    void GetSkillData();
    /// Brings the skills to the employee's level and applies them.
    void SetSkillLv();
    /// Neither applies the skills nor saves.
    SuperELvStateData SetExp(int AddExp);

    // Saved.
    int SID = 0;
    int level = 0;
    int Exp = 0;
    int MaxExp = 1;
    ESuperEState eSuperEState = ESuperEState::Lock;
    bool isMaxLv = false;

    // Rebuilt from the tables.
    RowPtr<std_SuperEmployee_data> config;
    std::string UnLockDes;
    std::vector<std::string> CurrSkillDes;
    std::vector<std::string> NextLvSkillDes;
    std::vector<SuperEmployeeSkillData> skiils;
};
BOOST_DESCRIBE_STRUCT(SuperEmployeeData, (), (SID, level, Exp, MaxExp, eSuperEState, isMaxLv))

const SaveRules::Rules<SuperEmployeeData>& RulesOf(const SuperEmployeeData*);

}  // namespace ringside
