#pragma once

#include "data/save/Record.h"
#include "economy/controls/Control.h"
#include "economy/superemployees/SuperEmployeeData.h"
#include "economy/superemployees/SuperEmployeeFactors.h"

namespace ringside {

/// Keeps the super employees, unlocks them as rooms are built, deals the cards and applies the skills.
class SuperEmployeeManager final : public Singleton<SuperEmployeeManager, Control> {
public:
    static constexpr int kCardsPerDraw = 8;
    /// The one whom the player owns without a draw, and whom the tutorial introduces.
    static constexpr int kFirstEmployee = 1;

    static SuperEmployeeFactors& Factors() { return Shared<SuperEmployeeFactors>(); }
    /// By id, in the order of display: owned, then unlocked, then locked.
    static RecordMap<SuperEmployeeData>& dicSuperEmployeeData() { return Shared<RecordMap<SuperEmployeeData>>(); }

    static void ReadLocalData();
    static void SaveLocalData();
    void OnInit() override;

    /// One draw, which the caller has paid for. It ends with "Logic_AddSuperEmployee" [SuperEmployeeDraw].
    void GetSuperEmployee();
    /// Unlocks those whom that many rooms attract.
    void CheckSuperEmployeeState(int count);
    /// The best quality that is unlocked.
    int CheckUnLockEmployeeQuality() const;

    // Each gives null when there is none.
    std::shared_ptr<SuperEmployeeData> GetSuperEmployeeById(int id) const;
    RowPtr<std_SuperEmployeeSkill_data> GetSkillData(int id) const { return m_skills->GetData(id); }
    RowPtr<std_SuperEmployeeSkillLevel_data> GetSkillLevelData(int id) const;

    static void AddBoxerMultiple(float value, const std::vector<int>& worlds);

private:
    void CreateSuperEmployee();
    void SortSuperEmployee();
    void SummaryBoxerMultiple();
    void RoomCountChange(const Args& args);
    void EnergyModule();

    /// How many cards each employee gets, in the order in which they first come up.
    tsl::ordered_map<int, int> RandomSuperEmployee() const;
    std::vector<int> GetActiveEmployee(int quality) const;
    std::vector<int> PoolOf(int quality) const;

    std::shared_ptr<std_SuperEmployee> m_employees;
    std::shared_ptr<std_SuperEmployeeSkill> m_skills;
    std::shared_ptr<std_SuperEmployeeSkillLevel> m_skillLevels;
    std::map<int, float> BoxerMultipleTemp;
};

}  // namespace ringside
