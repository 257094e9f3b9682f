#pragma once

#include "economy/boxers/BoxerPersonData.h"
#include "economy/controls/Control.h"

namespace ringside::GameMain::Boxer {

/// Keeps the boxer persons of all worlds, says which one is current, and opens their two windows.
class BoxerManager final : public Singleton<BoxerManager, Control> {
public:
    using Person = std::shared_ptr<BoxerPersonData>;

    static void ReadLocalData();
    static void SaveLocalData();
    void OnInit() override;

    /// The active boxer of the current world; null until a world is entered.
    const Person& currBoxer() const { return m_currBoxer; }
    /// Makes the world's active boxer current, and announces it.
    void EnterWorld(int worldId);
    void AddCurrBoxerExp(const BigInteger& Exp) const;
    void LevelUpCurrBoxer() const;
    /// Signs a boxer who is ready for it, and retires the current one.
    void UnLockBoxer(int BoxerId);
    void CheckBoxerLockState() const;

    // Each gives null when there is none.
    Person GetBoxerById(int id) const;
    /// The world's active boxer.
    Person GetBoxerByWorldID(int worldId) const;
    RowPtr<std_boxerPerson_data> GetBoxerPersonConfig(int id) const;
    RowPtr<std_boxerPersonLevle_data> GetBoxerPersonLevelConfig(int id) const;
    RowPtr<std_boxer_data> GetBoxerInfoConfig(int id) const;

    std::vector<Person> GetBoxersByWorldID(int worldId) const;

    void OpenBoxerInfoUI();
    void CloseBoxerInfoUI();
    void OpenBoxerLvUI();
    void CloseBoxerLvUI();

private:
    void RefreshMatchId();

    std::shared_ptr<std_boxerPerson> std_BoxerPerson;
    std::shared_ptr<std_boxerPersonLevle> std_BoxerPersonLevle;
    Person m_currBoxer;
    int boxerInfoPanelID = 0;
    int BoxerLvUIId = 0;
};

}  // namespace ringside::GameMain::Boxer
