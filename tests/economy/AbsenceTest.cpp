/*
 * Checks what happens to income and timers while the player is away, the machine sleeps, the game
 * is closed or the clock is moved. Most tests advance the game's clock, then compare the offer
 * announced by Logic_OpenOffLinePanel with income per second times the seconds missed. Others
 * compare counters and balances before and after a restart or a kill. Hear has to be called before
 * the step that may bring the offer, since the tests count what arrives after it.
 */
#include "economy/EconomyTest.h"
#include "economy/buffs/BuffManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/LocalAds.h"

namespace ringside {
namespace {

using namespace LogicEvent;

constexpr double kHour = 3600;
/// What the logo and the loading take, and a little more.
constexpr int kStartSeconds = 8;

class Absence : public EconomyTest {
protected:
    static void BuyBoost(int id) {
        // Gives exactly the price first, so the purchase neither fails for want of stones nor
        // changes the balance.
        Economy().AddStone(Economy().GetBoostItemById(id)->price);
        Send(Logic_BuyBoost, {Economy().GetBoostItemById(id)});
    }
    static int BoostLeft(int id) { return Economy().GetBoostItemDataById(id)->param; }
    static int BuffLeft() { return static_cast<int>(BuffManager::Instance().GetCurrWorldBuff(1)->lastTime); }

    /// What an absence is offered or paid. The machine's sleep keeps the focus: the clock jumps between two steps.
    BigInteger RewardFor(double seconds, bool sleeps = false) {
        const auto& offers = Hear(Logic_OpenOffLinePanel);
        const BigInteger before = Economy().GetCurMoney();
        if (sleeps) {
            game.Clock().Advance(seconds);
            game.Step();
        } else {
            game.Away(seconds);
        }
        // Adds the offered sum to whatever was paid directly, so the result is the same whichever
        // way the money comes. An offer must exist, even one of zero, or at() throws.
        return offers.at(0).Get<BigInteger>(1) + Economy().GetCurMoney() - before;
    }
};

TEST_F(Absence, IsPaidByTheSecondUpToTheCap) {
    const BigInteger income = Economy().GetSecondMoney(1);
    ASSERT_GT(income, 0);
    // With a world factor other than 1 the plain products below would not hold.
    ASSERT_EQ(Economy().WorldMu(1), 1);
    const int cap = SuperEmployeeManager::Factors().OffLineMaxTime;

    // Thirty years are cut to the cap, and a clock set back five hours pays nothing instead of a
    // negative sum.
    const std::pair<double, int> cases[] = {{1, 1}, {2 * kHour, 7200}, {30 * 365 * 24 * kHour, cap}, {-5 * kHour, 0}};
    for (const auto& [away, paidSeconds] : cases) EXPECT_EQ(RewardFor(away), income * paidSeconds) << away;
}

TEST_F(Absence, TheMachinesSleepIsPaidAsAnyOtherAbsence) {
    const BigInteger income = Economy().GetSecondMoney(1);
    const int cap = SuperEmployeeManager::Factors().OffLineMaxTime;
    // Begins at 5 seconds, not 1, because a jump of two seconds counts as a hitch further down.
    const std::pair<double, int> cases[] = {{5, 5}, {2 * kHour, 7200}, {30 * 365 * 24 * kHour, cap}};
    for (const auto& [away, paidSeconds] : cases) EXPECT_EQ(RewardFor(away, true), income * paidSeconds) << away;

    // Neither a clock set back nor a hitch of a second or two is an absence.
    const auto& offers = Hear(Logic_OpenOffLinePanel);
    for (const double jump : {-5 * kHour, 2.0}) {
        game.Clock().Advance(jump);
        game.Wait(1);
    }
    EXPECT_TRUE(offers.empty());
}

TEST_F(Absence, ASleepOrALeaveDuringAnAdvertisementIsPaidOnceAndAfterItsReward) {
    const BigInteger income = Economy().GetSecondMoney(1);
    for (const bool sleeps : {true, false}) {
        SCOPED_TRACE(sleeps ? "asleep" : "away");
        const auto& offers = Hear(Logic_OpenOffLinePanel);
        // Stays empty if no reward is ever given, which the comparison with 0 then reports. A 0
        // means that the reward came before the offer.
        std::optional<std::size_t> offersAtTheReward;
        AdsMgr::Instance().PlayRewardAds("absence", Unowned([&](bool earned) {
                                             if (earned) offersAtTheReward = offers.size();
                                         }));
        game.Wait(1);
        if (sleeps) {
            game.Clock().Advance(2 * kHour);
            game.Step();
        } else {
            game.Away(2 * kHour);
        }
        game.Wait(LocalAds::kCountDownSeconds + 2);

        EXPECT_EQ(offersAtTheReward, 0u);
        ASSERT_EQ(offers.size(), 1);
        // The seconds of the advertisement, and the last before it, count as time away too.
        EXPECT_GE(offers[0].Get<BigInteger>(1), income * 7200);
        EXPECT_LE(offers[0].Get<BigInteger>(1), income * (7200 + LocalAds::kCountDownSeconds + 1));
        // Gives a second offer for the same absence time to show up, so that a double payment
        // would be caught.
        game.Wait(3);
        EXPECT_EQ(offers.size(), 1);
    }
}

TEST_F(Absence, AnOfferDoubledByAnAdvertisementIsNotCutShortByASleepDuringIt) {
    const auto& paid = Hear(Logic_GetOffLineMoney);
    const auto& offers = Hear(Logic_OpenOffLinePanel);
    game.Away(kHour);
    ASSERT_EQ(offers.size(), 1);
    game.Wait(0.5);
    game.Tap("OffLinePanel/doubleGainBtn#btn");
    game.Wait(1);
    // A second hour passes while the advertisement for the first offer is running. The first must
    // still be paid twice over, and the second hour must bring an offer of its own instead of
    // being lost or merged.
    game.Clock().Advance(kHour);
    game.Step();
    game.Wait(LocalAds::kCountDownSeconds + 1);

    ASSERT_EQ(paid.size(), 1);
    EXPECT_EQ(paid[0].Get<BigInteger>(0), offers[0].Get<BigInteger>(1) * 2);
    ASSERT_EQ(offers.size(), 2);
    EXPECT_GE(offers[1].Get<BigInteger>(1), Economy().GetSecondMoney(1) * 3600);
    EXPECT_TRUE(Shows("OffLinePanel"));
}

TEST_F(Absence, ANewTimeZoneIsNoAbsenceWhetherTheGameRunsOrNot) {
    // The zone is given in milliseconds: 3600 seconds times 1000.
    constexpr std::int64_t kHourAhead = 3600'000;
    const BigInteger income = Economy().GetSecondMoney(1);
    // Summer time begins while the game runs.
    const auto& offers = Hear(Logic_OpenOffLinePanel);
    game.Clock().SetZone(kHourAhead);
    game.Wait(2);
    EXPECT_TRUE(offers.empty());

    // Then a journey, and summer time ends, while it is closed.
    for (const std::int64_t zone : {9 * kHourAhead, 8 * kHourAhead}) {
        game.Quit();
        game.Clock().SetZone(zone);
        game.Away(kHour / 2);
        game.Start();
        const auto& afterRestart = Hear(Logic_OpenOffLinePanel);
        game.Wait(kStartSeconds);
        ASSERT_EQ(afterRestart.size(), 1) << zone;
        EXPECT_GE(afterRestart[0].Get<BigInteger>(1), income * 1800) << zone;
        EXPECT_LE(afterRestart[0].Get<BigInteger>(1), income * (1800 + kStartSeconds)) << zone;
    }
}

TEST_F(Absence, IsNotCutShortByQuittingDuringTheLoading) {
    const BigInteger income = Economy().GetSecondMoney(1);
    game.Quit();
    game.Away(kHour);
    game.Start();
    // Long enough for the loading to have begun, but short of the eight seconds after which an
    // offer is expected.
    game.Wait(2.5);
    const double saveTime = Economy().GetSaveTime();
    game.Quit();

    game.Start();
    const auto& offers = Hear(Logic_OpenOffLinePanel);
    game.Wait(1);
    // If quitting during the loading had stored a new save time, the hour away would be measured
    // from there and lost.
    EXPECT_EQ(Economy().GetSaveTime(), saveTime);
    game.Wait(kStartSeconds);
    ASSERT_EQ(offers.size(), 1);
    EXPECT_GE(offers[0].Get<BigInteger>(1), income * static_cast<int>(kHour));
}

TEST_F(Absence, TakesItsTimeFromEveryBoostThatOutlastsIt) {
    BuyBoost(2);
    BuyBoost(5);
    const int first = BoostLeft(2), second = BoostLeft(5);

    // The factors of the two boosts are added: 100 seconds pay 700 times the income per second,
    // not 1000 times.
    EXPECT_EQ(RewardFor(100), Economy().GetSecondMoney(1) * 100 * (2 + 5));
    EXPECT_NEAR(BoostLeft(2), first - 100, 1);
    EXPECT_NEAR(BoostLeft(5), second - 100, 1);
}

TEST_F(Absence, EverythingThatRunsGoesOnAfterARestart) {
    OpenModule(ModuleOpenConst::watchAdsModule);
    BuyBoost(2);
    Send(Logic_WatchAds, {Economy().GetCurWatchItemData()});
    Send(Logic_AddBuff, {-1});
    Send(Logic_GetDayGift);
    Send(Logic_InviteStarBoxer);
    Send(Logic_StarComeOn);
    game.Wait(10);
    // No second passes before the quit, so only the shutdown can save this.
    Economy().AddMoney(1'000'000, false);

    // Collects the running counters in a fixed order, so that they can be compared by index and a
    // failure names the one at fault.
    const auto timesLeft = [] {
        return std::vector{BoostLeft(2), Economy().GetWatchCurTime(), BuffLeft(), Economy().GetDayGiftTime(),
                           Economy().GetStarBoxerById(1)};
    };
    const std::vector<int> before = timesLeft();
    const BigInteger money = Economy().GetCurMoney();
    const int diamonds = Economy().GetStone();
    Restart(30);

    const std::vector<int> after = timesLeft();
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Each counter loses the 30 seconds away plus at most the eight of the start. One that
        // stood at 120 must lie between 82 and 90.
        EXPECT_LE(after[i], before[i] - 30) << i;
        EXPECT_GE(after[i], before[i] - 30 - kStartSeconds) << i;
    }
    EXPECT_GE(Economy().GetCurMoney(), money);
    EXPECT_EQ(Economy().GetStone(), diamonds);
    EXPECT_GT(Economy().GetStarBoxer(), 0);
    EXPECT_EQ(Economy().GetWatchAdsProgress(), 1);

    // With the clock three hours back, a counter may go on falling but must not gain time.
    Restart(-3 * kHour);
    const std::vector<int> setBack = timesLeft();
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_LE(setBack[i], after[i]) << i;
}

TEST_F(Absence, TheDaysStepsBeginAnewAtTwoAndNotBefore) {
    // Half past midnight lies before the change at two, so the restart a minute later must keep
    // the step. Two hours more lead past 02:00 without another midnight, and the step is back at
    // 0.
    Play("clock 2025-06-03 00:30");
    Restart();
    Send(Logic_WatchAds, {Economy().GetCurWatchItemData()});
    Restart(60);
    EXPECT_EQ(Economy().GetWatchAdsProgress(), 1);

    game.Away(2 * kHour);
    game.Wait(61);
    EXPECT_EQ(Economy().GetWatchAdsProgress(), 0);
}

TEST_F(Absence, AStarWhoHasLeftDoesNotComeBack) {
    OpenModule(ModuleOpenConst::watchAdsModule);
    Send(Logic_InviteStarBoxer);
    Send(Logic_StarComeOn);
    game.Away(200);
    Restart();
    EXPECT_EQ(Economy().GetStarBoxerById(1), 0);
    EXPECT_EQ(Economy().GetStarBoxer(), 0);
}

TEST_F(Absence, WhatAnotherWorldEarnedDoesNotShrinkInARestart) {
    Play("give world 2\nwait 20");
    // The sum is stored as text and is parsed here, because comparing the strings would not follow
    // the size of the numbers.
    const auto earned = [] { return *BigInteger::Parse(Economy().GetOffLineItemDataById(1)->money); };
    const BigInteger before = earned();
    ASSERT_GT(before, 0);
    Restart();
    EXPECT_GE(earned(), before);

    Send(Logic_GainOffLineMoney, {2});
    EXPECT_GE(earned(), before);
    // Time measured across a clock set back is negative; the sum may then shrink, but not below
    // zero.
    Restart(-3 * kHour);
    EXPECT_GE(earned(), 0);
}

TEST_F(Absence, ARewardIsNotThereToBeTakenAgainAfterAKill) {
    Send(Logic_GetLuckyWheelItem, {1001});
    // Worked out before the second prize and the day's gift are taken, so it holds the balance
    // after taking each of them once.
    const int expected = Economy().GetStone() + Economy().GetLuckyWheelAddUp() + 20;
    Send(Logic_GetLuckyWheelItem, {1004});
    Send(Logic_GetDayGift);
    // No orderly quit happens here, so the rewards and the note that they were taken must already
    // be stored. Otherwise the repeated requests below would pay again and exceed the expected
    // balance.
    game.Kill();
    game.StartPlay();

    Send(Logic_GetLuckyWheelItem, {1004});
    Send(Logic_GetDayGift);
    EXPECT_EQ(Economy().GetStone(), expected);
}

}  // namespace
}  // namespace ringside
