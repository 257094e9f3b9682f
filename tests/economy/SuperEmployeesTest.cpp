/*
 * Draws cards for employees and checks who may get them, how cards turn into levels and skills,
 * and which factors come out. Draw triggers a draw and reads its result from the announcing
 * message, not from a return value. Room counts unlock employees by message, while the later tests
 * set an employee's state or cards directly.
 */
#include "economy/RoundTablesTest.h"

#include "economy/superemployees/SuperEmployeeManager.h"

namespace ringside {
namespace {

using namespace LogicEvent;
using testing::ElementsAre;

// Employee n comes with n rooms. 1 and 2 are normal, 3 is advanced and 4 is medium.
class SuperEmployeesTest : public RoundTablesTest {
protected:
    static SuperEmployeeData& Employee(int id) { return *SuperEmployeeManager::Instance().GetSuperEmployeeById(id); }

    /// The cards by employee.
    std::map<int, int> Draw() {
        // Heard collects only from now on, so it comes before the draw. An empty draw must be
        // announced too, since back() needs an element.
        const auto& draws = Heard(Logic_AddSuperEmployee);
        SuperEmployeeManager::Instance().GetSuperEmployee();
        std::map<int, int> cards;
        for (const auto& outcome : draws.back().Get<SuperEmployeeDraw>(0)) cards[outcome->id] = outcome->Exp;
        return cards;
    }
};

TEST_F(SuperEmployeesTest, ADrawDealsEightCardsOfWhoeverIsUnlocked) {
    EXPECT_TRUE(Draw().empty());
    for (int rooms = 1; rooms <= 4; ++rooms) {
        Send(Logic_AddRoomCount, {rooms});
        int advanced = 0;
        for (int i = 0; i < 60; ++i) {
            auto cards = Draw();
            // This check has to come first: the lookups below insert missing employees with zero
            // cards, and then the last key would be 4 every time.
            EXPECT_LE(cards.rbegin()->first, rooms);
            EXPECT_EQ(cards[1] + cards[2] + cards[3] + cards[4], 8);
            EXPECT_LE(cards[3], 1);
            EXPECT_TRUE(rooms < 4 || (cards[4] >= 1 && cards[4] <= 4));
            advanced += cards[3];
        }
        // One draw may lack the advanced employee by chance, so the cards of 60 draws are added
        // up.
        EXPECT_EQ(advanced > 0, rooms >= 3);
    }
}

TEST_F(SuperEmployeesTest, WithoutALowerQualityAnyUnlockedEmployeeGetsTheCards) {
    Employee(3).eSuperEState = ESuperEState::Active;
    // With a factor of 1.3, 1000 seconds become 1300.
    Economy().SetWatchAdsParamTime(1000);
    EXPECT_THAT(Draw(), ElementsAre(std::pair{3, 8}));
    // The skill lengthens the speed-up that is running, too.
    EXPECT_NEAR(Economy().GetWatchCurTime(), 1300, 1);

    ReopenAfterKill();
    EXPECT_EQ(Employee(3).level, 3);
    EXPECT_FLOAT_EQ(SuperEmployeeManager::Factors().AdsAccelerateTimes, 1.3f);
    EXPECT_EQ(SuperEmployeeManager::dicSuperEmployeeData().front().first, 3);
}

TEST_F(SuperEmployeesTest, BoxerSkillsAddUpByWorldHoweverOftenTheyAreApplied) {
    Employee(2).SetExp(1);
    Employee(4).SetExp(2);
    // Two draws and a restart must leave the same factors. Adding 10% and 20% gives 1.3, where
    // multiplying them would give 1.32.
    for (const bool restarts : {false, false, true}) {
        restarts ? Reopen() : void(Draw());
        EXPECT_FLOAT_EQ(SuperEmployeeManager::Factors().BoxerMultiple.at(3), 1.3f);
        EXPECT_FLOAT_EQ(SuperEmployeeManager::Factors().BoxerMultiple.at(4), 1.1f);
    }
    EXPECT_THAT(Employee(4).CurrSkillDes, ElementsAre("+20%"));
    EXPECT_THAT(Employee(4).NextLvSkillDes, ElementsAre("30"));
}

}  // namespace
}  // namespace ringside
