/*
 * Holds the employees in one shared map and turns a draw into cards, experience and factors.
 * ReadLocalData fills the map from the save, then OnInit loads the tables and completes the
 * records. RoomCountChange unlocks employees, which decides the qualities that RandomSuperEmployee
 * can deal. GetSuperEmployee credits the cards, sorts, rebuilds the skills and the boxers' sums,
 * saves, and only then sends its events, so listeners find the new factors in place.
 */
#include "economy/superemployees/SuperEmployeeManager.h"

#include "economy/ModuleOpenConst.h"
#include "economy/SavedList.h"
#include "economy/manager/Records.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace ringside {
namespace {

using SysGuideLocalData = SavedList<SuperEmployeeData>;

constexpr int kNormal = static_cast<int>(EEmployeeQuality::normal);
constexpr int kMedium = static_cast<int>(EEmployeeQuality::medium);
constexpr int kAdvanced = static_cast<int>(EEmployeeQuality::advanced);

// Normal cards are what remains of the eight, so 1 advanced and 2 medium leave 5, and an empty
// hand is all normal.
struct Hand {
    int advanced = 0;
    int medium = 0;

    int Normal() const { return SuperEmployeeManager::kCardsPerDraw - advanced - medium; }
};

/// One card is always medium, and each other one is a roll. Raising the lowest roll rules a quality out.
Hand RollHand(int bestQuality) {
    constexpr int kLastAdvancedRoll = 3;
    constexpr int kLastMediumRoll = 20;
    constexpr int kLastRoll = 100;
    constexpr int kMostMedium = 4;

    Hand hand{.medium = 1};
    int lowest = bestQuality == kMedium ? kLastAdvancedRoll + 1 : 1;
    // Starts at 1 because the medium card is dealt already, leaving seven rolls. Rolls of 2, 15
    // and five above 20 make 1 advanced, 2 medium and 5 normal.
    for (int card = 1; card < SuperEmployeeManager::kCardsPerDraw; ++card) {
        const int roll = RandomHelper::Random(lowest, kLastRoll);
        if (roll <= kLastAdvancedRoll) {
            ++hand.advanced;
            // One advanced card is the most a hand gets: later rolls start at 4.
            lowest = kLastAdvancedRoll + 1;
        } else if (roll <= kLastMediumRoll && ++hand.medium == kMostMedium) {
            // With the fourth medium, rolls start at 21, so the remaining cards are normal.
            lowest = kLastMediumRoll + 1;
        }
    }
    // When nothing better than normal is unlocked, even the sure medium card is given up.
    return bestQuality == kNormal ? Hand{} : hand;
}

const char* NameOf(EEmployeeQuality quality) {
    return quality == EEmployeeQuality::normal ? "normal" : quality == EEmployeeQuality::medium ? "medium" : "advanced";
}

}  // namespace

// Has to come before OnInit: the records put in here have no config until CreateSuperEmployee sets
// it.
void SuperEmployeeManager::ReadLocalData() {
    for (const auto& employee : SysGuideLocalData::Read(ConstPath::SuperEmployeeData)) {
        dicSuperEmployeeData()[employee->SID] = employee;
    }
}

void SuperEmployeeManager::SaveLocalData() {
    SysGuideLocalData::Write(dicSuperEmployeeData(), ConstPath::SuperEmployeeData);
}

void SuperEmployeeManager::OnInit() {
    Listen(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::SuperEmployee), &SuperEmployeeManager::EnergyModule);
    Listen(LogicEvent::Logic_AddRoomCount, &SuperEmployeeManager::RoomCountChange);
    m_employees = StaticDataLoader::ResourcesLoadData<std_SuperEmployee>("jsonData/std_SuperEmployee", true);
    m_skills = StaticDataLoader::ResourcesLoadData<std_SuperEmployeeSkill>("jsonData/std_SuperEmployeeSkill", true);
    m_skillLevels =
        StaticDataLoader::ResourcesLoadData<std_SuperEmployeeSkillLevel>("jsonData/std_SuperEmployeeSkillLevel", true);

    // Needs the tables above. It also applies the skills, which leaves the boxers' shares for
    // SummaryBoxerMultiple to turn into factors.
    CreateSuperEmployee();
    SummaryBoxerMultiple();
    SortSuperEmployee();
}

void SuperEmployeeManager::GetSuperEmployee() {
    // Taken before the skills are applied again, since SetSkillLv can overwrite the factor.
    const float oldTimes = Factors().AdsAccelerateTimes;
    SuperEmployeeDraw outcomes;
    for (const auto& [id, count] : RandomSuperEmployee()) {
        Util::Log(fmt::format("ID:{}----- 数量：{}", id, count));
        outcomes.push_back(Records::Share(dicSuperEmployeeData().at(id)->SetExp(count)));
    }

    // A first card moves an employee from the unlocked group to the owned one.
    SortSuperEmployee();
    // AddBoxerMultiple only adds, so old shares would count twice. With the sums empty, every
    // employee has to apply its skills again, not just those drawn.
    BoxerMultipleTemp.clear();
    for (const auto& [id, employee] : dicSuperEmployeeData()) employee->SetSkillLv();
    SummaryBoxerMultiple();
    // The price is on disk already, so the cards must be too.
    SaveLocalData();

    if (Factors().AdsAccelerateTimes != oldTimes) {
        // Growth from 1.2 to 1.5 is announced as 1.25.
        const float ratio = Factors().AdsAccelerateTimes / oldTimes;
        Util::Log("广告加速时间雇员增加，通知刷新广告总时间:" + GeneralText(ratio));
        MsgDispatcher::SendMessage(LogicEvent::Logic_SuperEmployeeBuffTime, {ratio});
    }
    MsgDispatcher::SendMessage(LogicEvent::Logic_SuperEmployeeBuff);
    MsgDispatcher::SendMessage(LogicEvent::Logic_AddSuperEmployee, {outcomes});
}

void SuperEmployeeManager::CheckSuperEmployeeState(int count) {
    bool unlockedAny = false;
    for (const auto& [id, employee] : dicSuperEmployeeData()) {
        if (employee->eSuperEState != ESuperEState::Lock) continue;
        // A need of 10 rooms is met at 10. A lower count later on locks nobody again.
        if (employee->eUnLockType() != EUnLockType::RoomCount || employee->UnLockArgs() > count) continue;
        employee->eSuperEState = ESuperEState::Active;
        Util::LogForMat("解锁雇员[{0}] 品质[{1}]", id, NameOf(employee->eEmployee()));
        unlockedAny = true;
    }
    if (unlockedAny) SaveLocalData();
}

int SuperEmployeeManager::CheckUnLockEmployeeQuality() const {
    int best = kNormal;
    for (const auto& [id, employee] : dicSuperEmployeeData()) {
        if (employee->eSuperEState == ESuperEState::Active) best = std::max(best, employee->config->eQuality);
    }
    return best;
}

std::shared_ptr<SuperEmployeeData> SuperEmployeeManager::GetSuperEmployeeById(int id) const {
    auto employee = Records::Find(dicSuperEmployeeData(), id);
    if (!employee) Util::LogError(fmt::format("超级雇员集合中未找到ID为[{0}]的雇员", id));
    return employee;
}

RowPtr<std_SuperEmployeeSkillLevel_data> SuperEmployeeManager::GetSkillLevelData(int id) const {
    auto row = m_skillLevels->GetData(id);
    if (!row) Util::LogForMat("技能等级[{0}]配置文件未找到", id);
    return row;
}

void SuperEmployeeManager::AddBoxerMultiple(float value, const std::vector<int>& worlds) {
    for (const int world : worlds) Instance().BoxerMultipleTemp[world] += value;
}

void SuperEmployeeManager::CreateSuperEmployee() {
    for (const auto& row : m_employees->varList) {
        auto& employee = dicSuperEmployeeData()[row->id];
        if (!employee) employee = Records::Share<SuperEmployeeData>({.SID = row->id});
        // Has to precede SetConfig, which derives MaxExp and the skills from the level.
        if (employee->SID == kFirstEmployee && employee->level == 0) employee->level = 1;
        employee->SetConfig(row);
    }
}

// It goes by the table, so a saved employee who has left it is dropped.
void SuperEmployeeManager::SortSuperEmployee() {
    std::vector<std::shared_ptr<SuperEmployeeData>> sorted;
    for (const auto& row : m_employees->varList) sorted.push_back(dicSuperEmployeeData().at(row->id));
    std::ranges::stable_sort(sorted, {}, [](const auto& employee) {
        // Within a group the lower UnLockArgs comes first, and equal ones keep the table's order.
        const int group = employee->eSuperEState != ESuperEState::Active ? 2 : employee->level == 0 ? 1 : 0;
        return std::pair{group, employee->UnLockArgs()};
    });

    // The map's order is that of insertion, so it is emptied and refilled; sorted holds the
    // records meanwhile.
    dicSuperEmployeeData().clear();
    for (const auto& employee : sorted) dicSuperEmployeeData()[employee->SID] = employee;
}

void SuperEmployeeManager::SummaryBoxerMultiple() {
    // Shares of 0.2 and 0.3 for a world give a factor of 1.5. Worlds without a share are not
    // touched.
    for (const auto& [world, sum] : BoxerMultipleTemp) Factors().BoxerMultiple[world] = sum + 1;
}

void SuperEmployeeManager::RoomCountChange(const Args& args) {
    if (const auto rooms = args.Find<int>(0)) CheckSuperEmployeeState(*rooms);
}

void SuperEmployeeManager::EnergyModule() {
    const auto first = GetSuperEmployeeById(kFirstEmployee);
    if (first && first->level == 0) first->SetExp(1);
}

tsl::ordered_map<int, int> SuperEmployeeManager::RandomSuperEmployee() const {
    const int best = CheckUnLockEmployeeQuality();
    Util::Log("超级雇员解锁的品质：" + std::to_string(best));
    const Hand hand = RollHand(best);
    Util::LogForMat("normalCount:{0},mediumCount:{1},advancedCount:{2}", hand.Normal(), hand.medium, hand.advanced);

    tsl::ordered_map<int, int> counts;
    const auto deal = [&](int quality, int cards) {
        const std::vector<int> pool = PoolOf(quality);
        // The same employee can come up again, and its cards are then counted together. An empty
        // pool, as when nobody is unlocked, deals no cards.
        for (int i = 0; i < cards && !pool.empty(); ++i) ++counts[RandomHelper::Randm(pool)];
    };
    // Best first, because the order of dealing is also the order in which the outcomes are
    // announced.
    deal(kAdvanced, hand.advanced);
    deal(kMedium, hand.medium);
    deal(kNormal, hand.Normal());
    return counts;
}

std::vector<int> SuperEmployeeManager::GetActiveEmployee(int quality) const {
    std::vector<int> ids;
    for (const auto& row : m_employees->varList) {
        const bool unlocked = dicSuperEmployeeData().at(row->id)->eSuperEState == ESuperEState::Active;
        if (unlocked && row->eQuality == quality) ids.push_back(row->id);
    }
    return ids;
}

// The draw is paid for, so a quality with nobody unlocked falls back on the nearest lower one, and then on anybody.
std::vector<int> SuperEmployeeManager::PoolOf(int quality) const {
    for (int lower = quality; lower >= kNormal; --lower) {
        if (auto pool = GetActiveEmployee(lower); !pool.empty()) return pool;
    }
    std::vector<int> pool;
    // Reached when neither this quality nor a lower one has anybody; a normal card may then go to
    // a medium or advanced employee.
    for (int higher = quality + 1; higher <= kAdvanced; ++higher) {
        for (const int id : GetActiveEmployee(higher)) pool.push_back(id);
    }
    return pool;
}

}  // namespace ringside
