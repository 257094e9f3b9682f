/*
 * Checks what the player owns after payments, gains, kills and time away. Most tests change the
 * economy by a call or a message, reopen the game, and read the value again from what was saved.
 * Time away is passed in seconds, and a kill differs from a normal quit in that only what was
 * already written may be relied on.
 */
#include "economy/RoundTablesTest.h"

namespace ringside {
namespace {

using namespace LogicEvent;

class WalletTest : public RoundTablesTest {
protected:
    static void WatchStep() { Send(Logic_WatchAds, {Economy().GetCurWatchItemData()}); }
};

TEST_F(WalletTest, PaymentsAreSavedAtOnceAndGainsWithinASecond) {
    EXPECT_EQ(Economy().GetCurMoney(), 1000);
    Economy().AddMoney(BigInteger::Pow(10, 40), false);
    Wait(1.1);
    // No wait follows, so all of this must be saved by the time of the kill, including the gain
    // that the payment draws on: 700 - 200 = 500.
    Economy().AddSaveE(700);
    Economy().ReductSaveE(200);
    Economy().AddStone(5);
    ReopenAfterKill();
    EXPECT_EQ(Economy().GetCurMoney(), BigInteger::Pow(10, 40) + 1000);
    EXPECT_EQ(Economy().GetCurSaveE(), 500);
    EXPECT_EQ(Economy().GetStone(), 5);

    // One more on top of 10^40 shows that money is kept to the last digit, which a double could
    // not do.
    Economy().AddMoney(1, false);
    Wait(1.1);
    ReopenAfterKill();
    EXPECT_EQ(Economy().GetCurMoney(), BigInteger::Pow(10, 40) + 1001);

    // Both payments exceed what is there, and the balance stops at 0 instead of going negative.
    Economy().ReductMoney(BigInteger::Pow(10, 41));
    Economy().ReductSaveE(501);
    ReopenAfterKill();
    EXPECT_EQ(Economy().GetCurMoney(), 0);
    EXPECT_EQ(Economy().GetCurSaveE(), 0);
}

TEST_F(WalletTest, AModuleOpensOnceAndStaysOpen) {
    // Listening goes on over the restart, so a second announcement of module 9 would make the
    // count 2.
    const auto& opened = Heard("Logic_ModuleOpen9");
    OpenModule(9);
    ReopenAfterKill();
    OpenModule(9);
    OpenModule(99);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(Economy().IsModuleOpen(9));
    EXPECT_FALSE(Economy().IsModuleOpen(8));
}

TEST_F(WalletTest, OnlyTheVeryFirstDoubleBoostIsFree) {
    Economy().SetStone(100);
    Send(Logic_BuyBoost, {Economy().GetBoostItemById(2)});
    EXPECT_EQ(Economy().GetStone(), 100);
    ReopenAfterKill();
    // The free boost is remembered over the kill, so this one costs 20. Each purchase is worth 600
    // seconds, and the two add up to 1200.
    Send(Logic_BuyBoost, {Economy().GetBoostItemById(2)});
    EXPECT_EQ(Economy().GetStone(), 80);
    EXPECT_EQ(Economy().GetBoostItemDataById(2)->param, 1200);
}

TEST_F(WalletTest, AMoneyPackPaysEveryOpenWorldsBareIncomeAndSurvivesAKill) {
    Staff(1);
    Staff(2, 400);
    Economy().SetStone(20);
    Send(Logic_BuyMoney, {Economy().GetBuyMoneyDic().at(1)});
    ReopenAfterKill();
    EXPECT_EQ(Economy().GetStone(), 5);
    // World 1 is held to the lab's 1000 although its room gives 1200, and world 2 to its room's
    // 400: 1000 + 1400 * 100 = 141000.
    EXPECT_EQ(Economy().GetCurMoney(), 1000 + (kIncome + 400) * 100);
}

TEST_F(WalletTest, TheStepsBeginAnewAtTwoInTheMorningAndOnlyThen) {
    WatchStep();
    // The test's clock starts at noon, so this is 01:00, still before the reset.
    Reopen(13 * kHour);
    Reopen(kHour / 2);  // 01:30
    EXPECT_EQ(Economy().GetWatchAdsProgress(), 1);

    // From 01:30 to 02:30, so the reset falls into the time in the background.
    Background(kHour);
    Wait(1);
    EXPECT_EQ(Economy().GetWatchAdsProgress(), 0);

    // Back at 01:30, a day late: the reset must not skip the 02:00 that is about to come.
    WatchStep();
    Background(47 * kHour);
    Wait(1);
    EXPECT_EQ(Economy().GetWatchAdsProgress(), 0);
    WatchStep();
    Background(kHour);
    Wait(1);
    EXPECT_EQ(Economy().GetWatchAdsProgress(), 0);

    WatchStep();
    Reopen(24 * kHour);
    EXPECT_EQ(Economy().GetWatchAdsProgress(), 0);
}

TEST_F(WalletTest, TheWheelsPotIsPaidOnce) {
    for (const int prize : {1001, 1001, 1004}) Send(Logic_GetLuckyWheelItem, {prize});
    // The paid diamonds and the emptied pot must be saved together; a restored pot could be paid a
    // second time.
    ReopenAfterKill();
    EXPECT_EQ(Economy().GetStone(), 10);
    EXPECT_EQ(Economy().GetLuckyWheelAddUp(), 0);
}

TEST_F(WalletTest, TheDayGiftsWaitLastsADayHoweverTheGameEnds) {
    clock->Advance(48 * kHour);  // The last save-all is now older than a whole wait.
    Send(Logic_GetDayGift);
    ReopenAfterKill(kHour);
    Send(Logic_GetDayGift);
    EXPECT_EQ(Economy().GetStone(), 20);
    EXPECT_NEAR(Economy().GetDayGiftTime(), 23 * kHour, 1);

    Reopen(2 * kHour);
    // Quitting and the background both count: 23 - 2 - 1 = 20 hours, less the ten seconds of play.
    Background(kHour);
    Wait(10);
    EXPECT_NEAR(Economy().GetDayGiftTime(), 20 * kHour - 10, 2);

    // A clock that was set back neither lengthens nor shortens the wait; only the ten seconds
    // played count.
    Background(-kHour);
    Wait(10);
    Reopen(-kHour);
    EXPECT_NEAR(Economy().GetDayGiftTime(), 20 * kHour - 20, 3);

    Reopen(kThirtyYears);
    Send(Logic_GetDayGift);
    EXPECT_EQ(Economy().GetStone(), 40);
}

}  // namespace
}  // namespace ringside
