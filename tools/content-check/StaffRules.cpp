/*
 * Checks the employees, their skills, hiring costs and names, and then the super employees with
 * their skills and levels. Rows refer to each other through computed ids, so much of the work is
 * building an id and asking Refers for its row. Both public checks also gather facts while they
 * walk the rows, such as the kinds met or the owners of a skill kind, and judge these only after
 * the walk, when they are complete.
 */
#include <algorithm>
#include <map>

#include "Checks.h"
#include "TableCheck.h"

namespace ringside {
namespace {

constexpr int kLab = 1;
constexpr int kElevator = 2;
constexpr int kRoom = 3;
constexpr int kNormal = 1;
constexpr int kMedium = 2;
constexpr int kAdvanced = 3;

// Skill 3 at quality 2 has the id 3 x 100 + 2 = 302. Super skills use the same step for their
// levels, so a level of 100 would run into the next skill's ids.
constexpr int kIdsPerSkill = 100;
constexpr int kIdsPerKind = 1000;
constexpr int kMostHires = 101;
constexpr int kTutorialCoach = 104;
constexpr int kFirstWithSkillSound = 101;
constexpr int kLastWithSkillSound = 105;

constexpr int kSuperSkillKinds = 20;
constexpr int kOfflineSkillKind = 1;

// The discount fits each of the three kinds. An unknown employee type can use nothing, so each
// skill row found for it is reported.
bool CanUse(int employeeType, int skillType) {
    constexpr int kDiscount = 6;
    switch (employeeType) {
        case kLab: return skillType == 1 || skillType == kDiscount;
        case kElevator: return skillType == 2 || skillType == 3 || skillType == kDiscount;
        case kRoom: return skillType == 4 || skillType == 5 || skillType == kDiscount;
        default: return false;
    }
}

/// The kinds that raise the worlds' energy add up; of any other kind only the last applied would count.
bool AddsUp(int superSkillKind) {
    // Both ends count: 7 and 17 add up, 6 and 18 do not.
    return superSkillKind >= 7 && superSkillKind <= 17;
}

// An employee lists skill groups, not skill ids, and each group needs a row for all three
// qualities: group 5 needs 501, 502 and 503.
void CheckSkillsOf(const std_employee_data& employee, const Rules& rules) {
    rules.Expect(!employee.skills.empty(), "needs a skill");
    for (const int group : employee.skills) {
        for (int quality = kNormal; quality <= kAdvanced; ++quality) {
            const auto skill = rules.Refers(Tables().employeeSkillConfigs, group * kIdsPerSkill + quality);
            // Refers has already reported a missing row, so that case passes here and is not told
            // twice.
            rules.Expect(!skill || CanUse(employee.employeeType, skill->skillType),
                         "has a skill that its kind cannot use");
        }
    }
}

}  // namespace

void CheckEmployees(Report& report) {
    const GameTables& tables = Tables();
    std::set<int> kinds;
    ForEachRow(report, tables.employeeConfigs, [&](const auto& row, const Rules& rules) {
        kinds.insert(row.employeeType);
        rules.Expect(row.id >= kFirstWithSkillSound && row.id <= kLastWithSkillSound,
                     "only 101 to 105 have skill sounds");
        rules.Expect(!row.skins.empty(), "needs a skin");
        for (const auto& skin : row.skins) rules.SavedText(row.modeAsset + row.icon + skin);
        CheckSkillsOf(row, rules);
    });

    const Rules table = RulesFor(report, tables.employeeConfigs);
    // The sets must be equal, so an extra kind fails as well as a missing one.
    table.Expect(kinds == std::set{kLab, kElevator, kRoom}, "needs the kinds 1, 2 and 3");
    const auto coach = table.Refers(tables.employeeConfigs, kTutorialCoach);
    table.Expect(!coach || coach->employeeType == kRoom, "the tutorial hires 104 for a room");
    for (const int tutorialSkill : {101, 301, 503}) table.Refers(tables.employeeSkillConfigs, tutorialSkill);

    ForEachRow(report, tables.employeeSkillConfigs, [](const auto& row, const Rules& rules) {
        constexpr int kWhole = 10000;
        // Types 4 and 6 reduce something, the others multiply. In ten-thousandths, 8000 is a valid
        // cut to 0.8 and 12000 a valid factor of 1.2; exactly 10000 changes nothing and fails for
        // both.
        const bool isCut = row.skillType == 4 || row.skillType == 6;
        rules.Expect(isCut ? row.value > 0 && row.value < kWhole : row.value > kWhole,
                     "a cut is below 10000, a factor above");
        rules.Expect(row.duration >= 60 && row.cd > 0, "a skill is shown in whole minutes, and needs a cooldown");
    });

    // Each kind has its own block of 101 cost rows: 1001 to 1101, 2001 to 2101 and 3001 to 3101.
    for (const int kind : {kLab, kElevator, kRoom})
        ExpectIds(report, tables.employeeCostConfigs, kind * kIdsPerKind + 1, kind * kIdsPerKind + kMostHires);
    ForEachRow(report, tables.employeeCostConfigs,
               [](const auto& row, const Rules& rules) { rules.Amount(row.needGolds); });

    // Three kinds with 101 hires each make 303 names. This counts the rows and does not look at
    // their ids.
    RulesFor(report, tables.employeeNameConfigs)
        .Expect(std::ssize(tables.employeeNameConfigs->varList) >= 3 * kMostHires,
                "needs a name for every hire of a world");
    ForEachRow(report, tables.employeeNameConfigs,
               [](const auto& row, const Rules& rules) { rules.SavedText(row.nameEN); });
}

void CheckSuperEmployees(Report& report) {
    const auto employees = LoadTable<std_SuperEmployee>("std_SuperEmployee");
    const auto skills = LoadTable<std_SuperEmployeeSkill>("std_SuperEmployeeSkill");
    const auto levels = LoadTable<std_SuperEmployeeSkillLevel>("std_SuperEmployeeSkillLevel");

    // Employee ids by the kind of their skills, in file order. An employee with two skills of one
    // kind is listed twice.
    std::map<int, std::vector<int>> ownersByKind;
    // Both start at the highest room count allowed, so that std::min can lower them. Without these
    // entries operator[] would start at 0 and hide the real first unlock.
    std::map<int, int> firstUnlock = {{kMedium, kRoomsPerWorld}, {kAdvanced, kRoomsPerWorld}};
    ForEachRow(report, employees, [&](const auto& row, const Rules& rules) {
        rules.Expect(row.eQuality >= kNormal && row.eQuality <= kAdvanced, "the quality is 1 to 3");
        rules.Expect(row.unLockType == 1 && row.unLockArgs <= kRoomsPerWorld,
                     "must unlock by a room count that a tower can reach");
        rules.Expect(std::ssize(row.costInterval) == row.MaxLv, "costInterval needs MaxLv entries");
        rules.Expect(row.skillId.size() == 1 || row.skillId.size() == 2, "needs one or two skills");
        report.ExpectText(rules.Place(), row.unLockDes);
        for (const char* atlas : {"SE_Atlas/", "SE_Head/"}) report.ExpectSprite(rules.Place(), atlas + row.icon);
        firstUnlock[row.eQuality] = std::min(firstUnlock[row.eQuality], row.unLockArgs);

        for (const int id : row.skillId) {
            if (const auto skill = rules.Refers(skills, id)) ownersByKind[skill->GuideType].push_back(row.id);
            // Each level up to MaxLv needs its own row: skill 3 with MaxLv 2 needs 301 and 302.
            for (int level = 1; level <= row.MaxLv; ++level) rules.Refers(levels, id * kIdsPerSkill + level);
        }
    });
    ForEachRow(report, levels, [](const auto& row, const Rules& rules) {
        // 300 passes as strength 3, while 350 and 0 fail.
        rules.Expect(row.GuideType > 0 && row.GuideType % 100 == 0, "the strength is a whole value x 100");
    });

    const Rules table = RulesFor(report, employees);
    const auto first = table.Refers(employees, 1);
    // The comparison with {1} also demands that no other employee owns the offline skill. Testing
    // `first` at the start keeps a missing row from being read.
    table.Expect(first && first->eQuality == kNormal && first->unLockArgs <= 1 &&
                     ownersByKind[kOfflineSkillKind] == std::vector{1},
                 "employee 1 is normal, has the offline skill and unlocks with the first room");
    // Unlocking at the same room count is allowed.
    table.Expect(firstUnlock[kMedium] <= firstUnlock[kAdvanced],
                 "a medium one must unlock no later than the first advanced");
    for (int kind = 1; kind <= kSuperSkillKinds; ++kind) {
        // operator[] gives an empty list for a kind nobody has, so it is reported with 0 owners.
        // Two owners pass for kind 7 but fail for kind 6.
        const auto owners = ownersByKind[kind].size();
        table.Expect(owners == 1 || (owners > 1 && AddsUp(kind)),
                     fmt::format("skill kind {} has {} owners", kind, owners));
    }
}

}  // namespace ringside
