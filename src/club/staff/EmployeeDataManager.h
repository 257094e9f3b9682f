#pragma once

#include "club/staff/EmployeeData.h"
#include "data/save/Record.h"
#include "engine/core/BigInteger.h"

#include <map>

namespace ringside {

/// The names that a world has not given to anyone yet.
struct WorldEmployeeName {
    int id = 0;
    std::vector<int> nameIDs;
};
BOOST_DESCRIBE_STRUCT(WorldEmployeeName, (), (id, nameIDs))

const SaveRules::Rules<WorldEmployeeName>& RulesOf(const WorldEmployeeName*);

/// Keeps every world's employees: it recruits, prices, assigns and saves them. Paying, and telling the owner, are
/// left to the caller.
class EmployeeDataManager {
public:
    using Record = std::shared_ptr<EmployeeData>;

    /// The price of a hire in a world that may hire no more.
    static constexpr int kNoMoreHires = -1;

    static EmployeeDataManager& Instance();
    static void ReadLocalData();
    static void SaveLocalData();

    /// Also mends what a lost save file of a workplace left behind (see RejoinWorkplaces), so it comes after every
    /// record has been read.
    void Init();
    /// The world whose tower is shown.
    int worldId() const;

    /// Each gives null when there is none.
    Record GetEmployeeDatasById(int Sid) const;
    Record GetEmployeeDatasByOwerId(int OwerId) const;
    bool HaveEmployeeByEID(int SID) const { return dicEmployeeDatas.contains(SID); }
    bool HaveEmployee(int OwerID) const { return dicOwerEmployee.contains(OwerID); }
    /// The current world's unassigned employees of that kind, the highest id first.
    std::vector<Record> GetEmployeeDatasByType(EEmployeeType type) const;
    int GetCurrGroupEmployeeCount(int worldID) const;

    BigInteger GetNextEmployeeCost(EEmployeeType type) const;
    bool IsCanAddEmployee(EEmployeeType type) const;
    /// Recruits and saves an unassigned employee; null at the limit. The next one costs more from then on.
    Record RandomEmployee(EEmployeeType type);

    /// False when the owner has an employee already.
    bool HireEmployee(int owerID, const Record& data);
    void FireEmployee(int owerID);
    void ResetWorldEmployee(int worldId);

private:
    /// What a recruit is made of.
    struct Draw {
        RowPtr<std_employee_data> row;
        int skillGroup = 0;
        EEmployeeQuality quality = EEmployeeQuality::normal;
    };

    void IndexOwners();
    void RejoinWorkplaces();
    int CountOfType(EEmployeeType type) const;
    bool IsGuideHire(EEmployeeType type) const;
    static Draw CreateGuideEmployee(EEmployeeType type, RowPtr<std_employee_data> row);
    int GetEmployeeId() const;
    std::string GetEmployeeName();

    RecordMap<EmployeeData> dicEmployeeDatas;
    RecordMap<WorldEmployeeName> NameDatas;
    tsl::ordered_map<int, std::vector<RowPtr<std_employee_data>>> dicEmployeeByType;
    std::map<int, Record> dicOwerEmployee;
};

}  // namespace ringside
