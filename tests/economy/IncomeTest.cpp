/*
 * Checks the chain from lab to pipe to rooms, whose slowest stage limits what a world earns in a
 * second. The formulas are tested first on bare numbers, then through the economy with the small
 * tables of the fixture. Amounts written in those tables come out a hundred times as large, so a
 * cost of "10" is 1,000 here. Later tests buy levels and read prices up to the end of the 60 rows.
 */
#include "economy/RoundTablesTest.h"

#include "economy/formulas/IncomeFormulas.h"
#include "economy/superemployees/SuperEmployeeManager.h"

namespace ringside {
namespace {

using namespace LogicEvent;
using IncomeTest = RoundTablesTest;

TEST(IncomeFormulasTest, RatesAreExactAndNeverDivideByZero) {
    EXPECT_EQ(BioLabRate(10000, 3000, 6), 1111);  // Loading is cut to 3 s.
    EXPECT_EQ(BioLabRate(10000, 0, 6), 0);
    // Half a second of loading is cut to zero, and with no rest either the cycle counts as one
    // second.
    EXPECT_EQ(BioLabRate(10000, 20000, 0), 10000);

    EXPECT_EQ(PipeRate(30000, 10000, {3, 6.42f, 2}), 1187);  // 6 s and 19.26 s.
    EXPECT_EQ(PipeRate(30000, 10000, {3, 6.4f, 2}), 1190);
    EXPECT_EQ(PipeRate(30000, 0, {3, 6.42f, 2}), 0);
    EXPECT_EQ(PipeRate(30000, 10000, {3, 6.42f, 0}), 0);
    // Loading is cut to zero and there is no way to travel, so the trip counts as a hundredth of a
    // second: 30,000 / 0.01.
    EXPECT_EQ(PipeRate(30000, 70000, {0, 6.42f, 2}), 3000000);

    const BigInteger vast = BigInteger::Pow(10, 60);
    EXPECT_EQ(PipeRate(3 * vast, vast, {0, 6.42f, 2}), vast / 2);

    EXPECT_EQ(RoomRate(300, 100, 1, 2), 150);    // 3 s of work and 1 of rest, for each of two workers.
    EXPECT_EQ(RoomRate(1000, 3000, 1, 1), 750);  // Work is cut to whole milliseconds: 0.333 s.
    EXPECT_EQ(RoomRate(300, 0, 1, 2), 0);
    EXPECT_EQ(RoomRate(300, 3000000, 0, 1), 300000);  // No time at all counts as a millisecond.
    // Work that would last 10^60 s comes back as zero.
    EXPECT_EQ(RoomWorkSeconds(vast, 1), 0);
}

TEST_F(IncomeTest, TheSlowestStaffedStageSetsThePace) {
    EXPECT_EQ(Economy().GetSecondMoney(1), 0);
    Staff(1);
    EXPECT_EQ(Economy().GetPipeSecondEnergy(1), 5000);
    EXPECT_EQ(Economy().GetSecondMoney(1), kIncome);

    Economy().GetCurBioLabItemData()->upGaveEnergySpeed = 4;
    // Four times the speed cuts loading from 4 s to 1 s. With 6 s of rest that makes 10,000 / 7,
    // and the rooms' 1,200 becomes the limit.
    EXPECT_EQ(Economy().GetBioLabSecondEnergy(1), 1428);
    EXPECT_EQ(Economy().GetSecondMoney(1), 1200);
    EXPECT_EQ(Economy().GetSecondMoneyNoSkill(1), kIncome);

    Economy().GetCurPipeItemData()->upGainEnergySpeed = 0.1f;
    // A tenth of the speed makes the pipe load for 30 s and unload for 30 s, so 30,000 / 60 is now
    // the slowest stage.
    EXPECT_EQ(Economy().GetSecondMoney(1), 500);
    Economy().GetCurPipeItemData()->gainEmployee = GameManager::kNoEmployee;
    EXPECT_EQ(Economy().GetSecondMoney(1), 0);

    // Level 2 loads 20,000 in 4 s and rests for twice 6 s: 20,000 / 16.
    EXPECT_EQ(Economy().GetBioLabNextEnergy(1, 2), 1250);  // The preview rests twice.
    EXPECT_EQ(Economy().GetBioLabNextEnergy(1, 61), 0);
}

TEST_F(IncomeTest, TheTierMultipliesTheStagesAndTheCurrentBoxerEveryWorldsPurse) {
    Staff(1);
    Economy().SetReplaceBoxerByItem(Economy().GetReplaceBoxerItemById(2));
    SuperEmployeeManager::Factors().BoxerMultiple[1] = 1.1f;
    SuperEmployeeManager::Factors().worldMultiple = 2;

    // The lab's 1,000 is multiplied by the second tier's 4 and by the 1.1 from the skill.
    EXPECT_EQ(Economy().GetBioLabSecondEnergy(1), 4400);
    EXPECT_EQ(Economy().GetBoxerMuById(2), 1.1f);
    EXPECT_EQ(Economy().WorldMu(1), 3);
    // The current boxer's 1.5, the skill's 2 and the third world's own 3 make 9.
    EXPECT_EQ(Economy().WorldMu(3), 9);
}

TEST_F(IncomeTest, LevelsAreBoughtInBulkAndPayTheBandsTheyPass) {
    const auto& diamonds = Heard(Logic_GainCashEffect);
    Staff(1);
    Economy().SetMoney(1'000'000);
    const auto lab = Economy().GetCurBioLabItemData();
    lab->reductCost = 0.25f;
    lab->upGaveEnergySpeed = 2;

    Send(Logic_UpBioLab, {lab, 9, Vector3{}});
    Wait(4);
    EXPECT_EQ(Economy().GetCurMoney(), 1'000'000 - 45'000 * 3 / 4);
    // Level 10 is the last of the first band, so that band has not been passed yet.
    EXPECT_EQ(diamonds.size(), 0);

    Send(Logic_UpPipe, {Economy().GetCurPipeItemData(), 500, Vector3{}});
    Wait(4);
    EXPECT_EQ(Economy().GetCurMoney(), 0);
    // One message is heard for each diamond. The pipe stops at level 60, inside the third band, so
    // just the first two bands pay.
    EXPECT_EQ(diamonds.size(), 3 + 5);

    ReopenAfterKill();
    const BioLabItemData saved = *Economy().GetCurBioLabItemData();
    EXPECT_EQ(saved.level, 10);
    EXPECT_EQ(saved.gainEmployee, lab->gainEmployee);
    EXPECT_EQ(saved.upGaveEnergySpeed, 2);
    EXPECT_EQ(saved.reductCost, 0.25f);
    EXPECT_EQ(saved.SID, 2001);
    EXPECT_EQ(Economy().GetCurPipeItemData()->level, 60);
    EXPECT_EQ(Economy().GetPipeItemDataById(2)->level, 1);
}

TEST_F(IncomeTest, PricesAndPreviewsStopAtTheEndOfTheTable) {
    int reached = 0;
    // Levels 59 and 60 cost 59,000 and 60,000. The other three asked for do not exist, and 61 is
    // the level after the last.
    EXPECT_EQ(Economy().BatUpBioLab(59, 5, reached), 119'000);
    EXPECT_EQ(reached, 61);

    BigInteger cost;
    EXPECT_EQ(Economy().GetNextLevelPipeItemData(3, cost)->totalEnergyAbsorption, "1200");
    EXPECT_EQ(cost, 12'000);
    EXPECT_EQ(Economy().GetNextLevelPipeItemData(60, cost)->level, 0);
    EXPECT_EQ(Economy().GetPipeLvInterval(61), nullptr);
}

}  // namespace
}  // namespace ringside
