/*
 * Checks what the player is paid for time away, both after a restart and after a spell in the
 * background. Short absences go straight into the wallet, while longer ones arrive as an offer in
 * a message that the fixture records. Boosts, the world buff and super employees raise the amount,
 * and each timer has to lose the time that passed. Worlds other than the current one collect their
 * money separately until it is gathered.
 */
#include "economy/RoundTablesTest.h"

#include "economy/formulas/AbsenceFormulas.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/scene/Node.h"
#include "framework/time/TimeManager.h"

#include <cmath>

namespace ringside {
namespace {

using namespace LogicEvent;

class OffLineTest : public RoundTablesTest {
protected:
    /// With the first boxer's 1.5.
    static constexpr int kPerSecond = kIncome * 3 / 2;
    // Two hours is the longest absence that is paid for.
    static constexpr int kCap = kPerSecond * 7200;

    void SetUp() override {
        RoundTablesTest::SetUp();
        Staff(1);
        Economy().SetMoney(0);
        // Asking for the list here starts the recording. Without it the first call of Offered
        // would read the last entry of an empty list.
        Heard(Logic_OpenOffLinePanel);
    }

    BigInteger Offered() { return Heard(Logic_OpenOffLinePanel).back().Get<BigInteger>(1); }
    static void BuyBoost(int id) { Send(Logic_BuyBoost, {Economy().GetBoostItemById(id)}); }
    static int BoostSeconds(int id) { return Economy().GetBoostItemDataById(id)->param; }
    static BigInteger Waiting(int world) { return *BigInteger::Parse(Economy().GetOffLineItemDataById(world)->money); }
};

TEST(AbsenceFormulasTest, BoostsAddUpForAsLongAsEachRuns) {
    EXPECT_EQ(WeightedSeconds(1000, {}), 1000);
    EXPECT_EQ(WeightedSeconds(1000, {{2, 600}}), 1600);
    EXPECT_EQ(WeightedSeconds(300, {{2, 600}}), 600);
    // Each boost counts for its own span and the 300 s that neither covers count once: 900 * 3 +
    // 300 * 2 + 300.
    EXPECT_EQ(WeightedSeconds(1200, {{3, 900}, {2, 300}}), 3600);
    EXPECT_EQ(StarSeconds(200, 500, 4), 2000);
    EXPECT_EQ(StarSeconds(200, 100, 4), 250);
    // The buff's fourfold speed holds for 200 of 1,000 s: (800 + 800) / 1,000. An absence of zero
    // gives 1 instead of a division by zero.
    EXPECT_EQ(PartlyBuffedSpeed(1000, 200), 1.6f);
    EXPECT_EQ(PartlyBuffedSpeed(0, -1), 1);
}

TEST_F(OffLineTest, ShortAbsencesArePaidAndLongOnesOfferedUpToTheCap) {
    struct Case {
        double away;
        int paid, offered;
    };
    for (const bool quits : {false, true}) {
        for (const auto& [away, paid, offered] : {Case{1, kPerSecond, 0},
                                                  {59, 59 * kPerSecond, 0},
                                                  {60, 0, 60 * kPerSecond},
                                                  {2 * kHour, 0, kCap},
                                                  {kThirtyYears, 0, kCap},
                                                  {-kThirtyYears, 0, 0}}) {
            SCOPED_TRACE(fmt::format("{} s, quits: {}", away, quits));
            Economy().SetMoney(0);
            quits ? Reopen(away) : Background(away);
            EXPECT_EQ(Economy().GetCurMoney(), paid);
            // Even a return with nothing to offer has to send its message with 0, or this would
            // read the offer of the case before.
            EXPECT_EQ(Offered(), offered);
        }
    }
}

TEST_F(OffLineTest, EveryBoostLosesTheTimeAwayAndNoneGainsFromAClockSetBack) {
    BuyBoost(2);
    BuyBoost(3);
    Economy().SetWatchAdsParamTime(300);

    Reopen(100);
    // Two boosts and the advertisement speed-up run through the whole 100 s and add their factors
    // of 2, 3 and 2.
    EXPECT_EQ(Offered(), 100 * (2 + 3 + 2) * kPerSecond);
    Reopen(-kHour);
    EXPECT_EQ(Economy().GetWatchCurTime(), 200);
    EXPECT_EQ(BoostSeconds(2), 500);
    EXPECT_EQ(BoostSeconds(3), 800);

    Background(1000);
    // The three run out after 200, 500 and 800 s. The last 200 s have no boost and count once.
    EXPECT_EQ(Offered(), (200 * 2 + 500 * 2 + 800 * 3 + 200) * kPerSecond);
    ReopenAfterKill();
    EXPECT_FALSE(Economy().GetBoostItemDataById(3)->isOpen);
    EXPECT_EQ(Economy().GetWatchCurTime(), 0);
}

TEST_F(OffLineTest, TheWorldBuffQuadruplesThePartOfTheAbsenceThatItCovers) {
    Send(Logic_AddBuff, {-1});
    Reopen(100);
    EXPECT_EQ(Offered(), 400 * kPerSecond);
    Background(1000);
    // The buff has 200 s left, so 200 * 4 + 800 seconds are paid.
    EXPECT_EQ(Offered(), 1600 * kPerSecond);

    // The buff has run out, but no frame has ended it yet.
    Background(0);
    EXPECT_EQ(Economy().GetCurMoney(), 0);
}

TEST_F(OffLineTest, TheWorldBuffCountsFromTheWholeSecondInWhichTheAbsenceBegan) {
    // The buff begins on a whole second and the absence 0.6 s later. 999.7 s away count as 999, and the buff's part
    // of them as the 300 s from the second in which the player left to the buff's end.
    clock->Advance(1 - std::fmod(TimeManager::GetNowTime(), 1000) / 1000);
    Send(Logic_AddBuff, {-1});
    clock->Advance(0.6);
    Background(999.7);
    // Each covered second adds three to the one already counted. Using the exact 299.4 s would
    // fall short by 1.8 s of income, well outside the tolerance of a tenth.
    EXPECT_NEAR(Offered().ToInt(), (999 + 3 * 300) * kPerSecond, kPerSecond / 10);
}

TEST_F(OffLineTest, OtherWorldsEarnUpToTheirCapAndLoseNothingByARestart) {
    constexpr int kSecondWorld = 2 * kPerSecond;
    Staff(2);
    EnterWorld(2);
    EnterWorld(1);
    Wait(10);
    const BigInteger earned = Waiting(2);
    EXPECT_NEAR(earned.ToInt(), 10 * kSecondWorld, kSecondWorld);

    Reopen(-kHour);
    EXPECT_EQ(Waiting(2), earned);
    Reopen(kHour + 90.5);
    // The hour forward only makes up for the hour back. The 90.5 s beyond it count as 90 and join
    // the 10 s earned before.
    EXPECT_EQ(Waiting(2), 100 * kSecondWorld);

    const auto& reports = Heard("Logic_RefreshOfflineMoney2");
    Reopen(kThirtyYears);
    EXPECT_EQ(Waiting(2), 2 * kCap);
    Wait(2.5);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.back().Get<BigInteger>(0), 2 * kCap);
}

TEST_F(OffLineTest, GatheringPaysTwentyEqualCoinsAndNeedsItsWholePayload) {
    Economy().GetOffLineItemDataById(2)->money = "1000";
    Economy().GetOffLineItemDataById(3)->money = "2001";
    Send(Logic_GainOffLineMoney, {2});
    // A message without the position and the node must leave the money where it is.
    EXPECT_EQ(Waiting(2), 1000);

    Send(Logic_GainOffLineMoney, {2, Vector3{}, &Node::Create("Background")});
    Wait(4);
    // The doubled sum of 1,000 and 2,001 is 6,002. Split into 20 equal coins it gives 300 each,
    // and the remainder of 2 is dropped.
    EXPECT_EQ(Economy().GetCurMoney(), 6000);
    EXPECT_EQ(Waiting(3), 0);
}

TEST_F(OffLineTest, SuperEmployeesRaiseTheRewardAndPayForAdvertisements) {
    SuperEmployeeManager::Factors().offLineAddGain = 1.2f;
    SuperEmployeeManager::Factors().LookAdsGetGainTimes = 60;
    Background(100);
    EXPECT_EQ(Offered(), 120 * kPerSecond);
    Send(Logic_GetOffLineMoney, {Offered(), Vector3{}});
    // Coins are counted from their messages here, because the last check expects the wallet to
    // hold just the 60 s paid for the advertisement.
    EXPECT_EQ(CoinsPaid(), 120 * kPerSecond);

    Send(Logic_WatchAdsOffLineReward);
    EXPECT_EQ(Economy().GetCurMoney(), 60 * kPerSecond);
}

}  // namespace
}  // namespace ringside
