/*
 * Checks employees from hiring to the end of their skills. Most tests build a room, put a coach
 * with a chosen skill into it and then send the events that start, end or reset the skill, or let
 * time pass. The effect is read from the room's record and the coach's state, which must agree
 * with each other. Records fetched before a restart are stale after it, so they are fetched again.
 */
#include "ClubTest.h"
#include "data/tables/ConfisHelper.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/core/Runtime.h"
#include "framework/audio/AudioDefine.h"
#include "framework/audio/AudioSetup.h"
#include "framework/util/Util.h"
#include "support/FakeAudio.h"

#include <set>

namespace ringside {
namespace {

using namespace LogicEvent;
using StaffTest = ClubTest;
using TutorialStaff = GameTest;
using Kind = EEmployeeType;

// Each of these skills lowers one of the three numbers that EachSkillChangesItsNumberUntilItEnds
// compares.
constexpr int kShorterRest = 401;
constexpr int kFasterWork = 501;
constexpr int kCheaperLevel = 601;

// Runs on GameTest and does not skip the tutorial, since the fixed choice holds during it.
TEST_F(TutorialStaff, TheTutorialsFirstEmployeesHaveFixedSkills) {
    game.StartPlay();
    EmployeeDataManager& staff = EmployeeDataManager::Instance();
    const auto coach = staff.RandomEmployee(Kind::roomEmployee);
    EXPECT_EQ(std::tuple(coach->SID, coach->TempID, coach->skillId), std::tuple(10001, 104, 503));
    EXPECT_EQ(staff.RandomEmployee(Kind::E2)->skillId, 301);
    EXPECT_EQ(staff.RandomEmployee(Kind::E1)->skillId, 101);
}

TEST_F(StaffTest, AWorldHiresAHundredAndOneOfAKindEachAtItsPriceAndWithItsOwnName) {
    std::set<std::string> names;
    for (int n = 1; n <= 101; ++n) {
        // Asked before the hire, which moves the price on. The prices of this kind start at row
        // 3001, so the hundred and first employee is paid by row 3101.
        ASSERT_EQ(Staff().GetNextEmployeeCost(Kind::roomEmployee),
                  Util::GetPowByString(ConfisHelper::GetEmployeeCostConfigs(3000 + n)->needGolds, true));
        names.insert(Staff().RandomEmployee(Kind::roomEmployee)->m_Name);
    }
    EXPECT_EQ(names.size(), 101u);
    // At the limit the price is -1 and a further request gives no employee, while another kind can
    // still be hired.
    EXPECT_EQ(Staff().GetNextEmployeeCost(Kind::roomEmployee), -1);
    EXPECT_FALSE(Staff().RandomEmployee(Kind::roomEmployee));
    EXPECT_TRUE(Staff().IsCanAddEmployee(Kind::E1));

    const auto bench = Staff().GetEmployeeDatasByType(Kind::roomEmployee);
    // Numbers start at 10001, so 10101 is the last one hired: the bench lists the newest first.
    EXPECT_EQ(bench.front()->SID, 10101);
    EXPECT_TRUE(Staff().HireEmployee(101, bench[0]));
    // The room already has its employee, so the second is refused and stays on the bench as its
    // new front.
    EXPECT_FALSE(Staff().HireEmployee(101, bench[1]));
    EXPECT_EQ(Staff().GetEmployeeDatasByType(Kind::roomEmployee).front(), bench[1]);
}

TEST_F(StaffTest, EachSkillChangesItsNumberUntilItEnds) {
    Build(1);
    const auto coach = Hire(101, kFasterWork);
    const auto numbers = [] {
        return std::array{Record().IdleTime, Record().workTime, Record().NextLevelCostGlods.ToFloat()};
    };
    const auto plain = numbers();
    // In the same order as the numbers above, because the index of a skill is also the index of
    // the number it lowers.
    const int skills[] = {kShorterRest, kFasterWork, kCheaperLevel};
    for (int skill = 0; skill < 3; ++skill) {
        // Changing the record is enough; the next use of the skill reads it from there.
        coach->skillId = skills[skill];
        Play(R"(tap "imgSkillIcon")");
        // For skill 1, number 1 must be lower and numbers 0 and 2 must not be, so a skill that
        // touches a second number fails as well.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(numbers()[i] < plain[i], i == skill) << skills[skill] << ", number " << i;
        EXPECT_EQ(Worker().Data.OnceProductionEnergyTime(), Record().workTime);

        // Ending the skill starts its rest. The reset and the step clear that, or the icon would
        // not start the next skill.
        Send(Logic_EmployeeSkillToIdel);
        EXPECT_EQ(numbers(), plain);
        Send(Logic_ResetEmployeeSkillCD);
        game.Step();
    }

    // An id of -1 addresses all employees instead of one.
    Send(Logic_EmployeeRequestUseSkill, {-1});
    ASSERT_NE(numbers(), plain);
    // Taking the coach out in the middle of his skill must undo its effect on the room, since
    // nobody is left there to end it.
    Send(Logic_RemoveEmployee, {101});
    EXPECT_EQ(numbers(), plain);
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::Idle);
}

TEST_F(StaffTest, ASkillRunsOutAndCoolsDownAcrossARestart) {
    Build(1);
    auto coach = Hire(101, kFasterWork);
    const auto skill = coach->SkillData();
    Send(Logic_EmployeeRequestUseSkill, {coach->SID});
    game.Wait(skill->duration - 1);
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::Work);
    game.Wait(1.1);
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::Idle);

    game.Quit();
    // Leaves 60 of the rest to go. The start of the game uses up some of them, so about 55 remain
    // below.
    game.Away(skill->cd - 60);
    game.StartPlay();
    // The restart has read new records; the old pointer would show the state before it.
    coach = Staff().GetEmployeeDatasByOwerId(101);
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::Idle);
    EXPECT_NEAR(coach->LsatStateTimes, 55, 4);
    game.Away(60);
    game.Step();
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::ReadyWork);

    // Losing the focus ends a skill.
    Send(Logic_EmployeeRequestUseSkill, {coach->SID});
    game.Away(1);
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::Idle);
    // With the skill over, the income with skills and the one without are the same again.
    EXPECT_EQ(Record().RoomProductionEnergy, Record().RoomProductionEnergyWithoutSkill);
}

TEST_F(StaffTest, AnEmployeeAskedByNameCallsOutAndOneOfAllDoesNot) {
    const auto output = std::make_shared<FakeAudioOutput>();
    Runtime::Current().Provide<AudioOutput>(output);
    Build(1);
    const auto coach = Hire(101, kFasterWork);
    // The call belongs to the employee's TempID, so it is fixed here to know which sound to count.
    coach->TempID = 104;
    const std::string& call = Shared<GameFramework::AudioSetup>().Find(AudioDefine::employee104)->ResPath;
    const auto calls = [&] { return std::ranges::count(output->played, call, &FakeAudioOutput::Played::path); };

    Send(Logic_EmployeeRequestUseSkill, {coach->SID});
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::Work);
    EXPECT_EQ(calls(), 1);
    Send(Logic_EmployeeSkillToIdel);
    // The rest is cleared so that the second request can start the skill; otherwise the unchanged
    // count would prove nothing.
    Send(Logic_ResetEmployeeSkillCD);
    Send(Logic_EmployeeRequestUseSkill, {-1});
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::Work);
    EXPECT_EQ(calls(), 1);
}

TEST_F(StaffTest, ASuperEmployeeStretchesWhatIsLeftOfASkill) {
    Build(1);
    const auto coach = Hire(101, kFasterWork);
    Send(Logic_EmployeeRequestUseSkill, {coach->SID});
    game.Wait(10);
    const float left = coach->LsatStateTimes;
    // The factor has to stand before the event, which makes the running skills take it up.
    SuperEmployeeManager::Factors().EmployeeSkillTime = 2;
    Send(Logic_SuperEmployeeBuff);
    game.Step();
    EXPECT_NEAR(coach->LsatStateTimes, 2 * left, 0.1);

    // A state of no length still ends.
    coach->StateDurationTimes = 0;
    Send(Logic_SuperEmployeeBuff);
    game.Step();
    EXPECT_EQ(coach->eEmployeeState, EEmployeeState::Idle);
}

TEST_F(StaffTest, ATapOnTheEmployeeAsksForItsRoomsStaffWindow) {
    Build(1);
    Hire(101, kFasterWork);
    // Watching starts before the tap, as it records what is sent from then on. The room's number
    // is the event's second argument.
    const auto shown = Watch(Logic_SetEmployeeBagUIData);
    Play(R"(tap "Employe/Employee")");
    ASSERT_EQ(shown->size(), 1u);
    EXPECT_EQ(shown->front().Get<int>(1), 101);
}

}  // namespace
}  // namespace ringside
