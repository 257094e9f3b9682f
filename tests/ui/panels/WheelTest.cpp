/*
 * Checks the lucky wheel from the choice of a sector to the payment of its prize, along with the
 * daily gift and the paid draw in the same window. The fixture opens the window with no diamonds,
 * and its helper returns while the wheel is still turning, so tests can close, destroy or quit in
 * mid-spin. Small prizes collect in a pot held by the economy, and a full pot is paid out as
 * diamonds.
 */
#include "framework/module/GameFrameEntry.h"
#include "framework/pool/ObjectPoolManager.h"
#include "services/ads/LocalAds.h"
#include "ui/main/MainScreenTest.h"
#include "ui/panels/wheel/LuckyWheel.h"

#include <algorithm>

namespace ringside {
namespace {

using namespace LogicEvent;

// Pots of 6 and 39 are the ends of the range where the roll decides; 5 always gives sector 1 and
// 40 always sector 6. The counts add up to the 101 rolls from 0 to 100, with a single roll for
// sector 7. An index outside the eight sectors would throw in at().
TEST(WheelSectorTest, FollowsTheRollUnlessThePotIsNearlyEmptyOrFull) {
    std::vector<int> counts(8);
    for (int roll = 0; roll <= 100; ++roll) {
        ++counts.at(WheelSector(6, roll));
        EXPECT_EQ(WheelSector(39, roll), WheelSector(6, roll));
        EXPECT_EQ(WheelSector(5, roll), 1);
        EXPECT_EQ(WheelSector(40, roll), 6);
    }
    EXPECT_EQ(counts, (std::vector{17, 13, 16, 11, 16, 11, 16, 1}));
}

class WheelTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        Play("give rooms 1");
        // Zero diamonds let the tests compare balances with fixed numbers.
        Economy().SetStone(0);
        Send(Logic_OpenLuckyWheel);
        game.Wait(0.5);
    }

    /// Watches the advertisement, and returns early in the spin.
    void StartSpin() {
        game.Tap("watchAdsBtn#btn");
        game.Wait(LocalAds::kCountDownSeconds + 0.5);
    }

    // The wheel turns under a fixed pointer at its top, so the chosen sector is the one whose icon
    // has the greatest world y.
    static const Node& SectorUnderThePointer() {
        std::vector<Node*> sectors;
        for (int i = 0; i < 8; ++i) sectors.push_back(Sight::Named("Sector" + std::to_string(i)).at(0));
        return **std::ranges::max_element(sectors, {}, [](Node* sector) { return sector->Find("Icon")->Position().y; });
    }

    static int Pot() { return Economy().GetLuckyWheelAddUp(); }
    // What a spin adds while the pot is nearly empty and the roll has no say, which makes the
    // totals below predictable.
    const int smallPrize = 3;
};

TEST_F(WheelTest, ASpinFillsThePotOnceAndAFullPotIsWon) {
    LocalAds::Instance().isReady = false;
    StartSpin();
    game.Wait(3);
    EXPECT_EQ(Pot(), 0);

    LocalAds::Instance().isReady = true;
    StartSpin();
    EXPECT_EQ(Pot(), 0);
    // A second tap during the spin must not earn a second prize: the pot ends at 3, not 6.
    game.Tap("watchAdsBtn#btn");
    game.Wait(10);
    EXPECT_EQ(Pot(), smallPrize);
    EXPECT_EQ(TextAt("addUpStone#text"), "3");
    EXPECT_NEAR(Sight::Find("wheel#go")->LocalEulerAngles().z, 65, 0.1);
    EXPECT_EQ(Economy().GetStone(), 0);

    // 3 + 47 fills the pot to 50, so the next spin must move all 50 to the diamonds and leave the
    // pot at 0.
    Economy().AddUpLuckyWheelStone(47);
    EXPECT_FLOAT_EQ(Sight::Find("wheelBg")->Find("cashPool#go")->LocalPosition().y, -50);
    StartSpin();
    game.Wait(5);
    EXPECT_EQ(Pot(), 0);
    EXPECT_EQ(Economy().GetStone(), 50);
    EXPECT_EQ(TextAt("LuckyWheel/playerMoney#text"), "50");
}

TEST_F(WheelTest, ASpinPaysOnceEvenIfItsWindowIsClosedOrDestroyed) {
    StartSpin();
    game.Tap("LuckyWheel/closeBtn#btn");
    game.Wait(3);
    EXPECT_EQ(Pot(), smallPrize);

    Send(Logic_OpenLuckyWheel);
    game.Wait(0.5);
    StartSpin();
    const Handle<Node> window = Sight::Find("LuckyWheel");
    game.Tap("LuckyWheel/closeBtn#btn");
    game.Step(2);
    EXPECT_EQ(Pot(), smallPrize);
    // Closing only returned the window to its pool; this destroys it in mid-spin. The prize must
    // arrive at that moment, and the wait afterwards shows that it isn't paid again.
    GameFrameEntry::GetModule<ObjectPool::ObjectPoolManager>().ReleaseAllUnused();
    game.Step(2);
    ASSERT_FALSE(window);
    EXPECT_EQ(Pot(), 2 * smallPrize);
    game.Wait(3);
    EXPECT_EQ(Pot(), 2 * smallPrize);
}

TEST_F(WheelTest, PaysWhatThePointerShows) {
    std::set<std::string> sectorsSeen;
    for (int spin = 0; spin < 12; ++spin) {
        const int pot = Pot();
        const int diamonds = Economy().GetStone();
        StartSpin();
        game.Wait(2);

        const Node& sector = SectorUnderThePointer();
        // Winning empties the pot, so its difference can't name the prize then; the rise in
        // diamonds tells the two cases apart. Otherwise a pot going from 3 to 6 must show "+3".
        const bool wasPotWon = Economy().GetStone() > diamonds;
        EXPECT_EQ(Sight::TextOf(sector), wasPotWon ? "JACKPOT" : "+" + std::to_string(Pot() - pot));
        sectorsSeen.insert(sector.Name());
    }
    EXPECT_GE(sectorsSeen.size(), 4);
}

TEST_F(WheelTest, QuittingDuringASpinKeepsItsPrize) {
    StartSpin();
    // Makes sure the prize is still unpaid when the game quits.
    ASSERT_EQ(Pot(), 0);
    game.TryTap("LuckyWheel/closeBtn#btn");
    Play("quit\nstart playing");
    EXPECT_EQ(Pot(), smallPrize);
}

// Each gift is worth 20, so 40 proves a second one was granted after 25 hours.
TEST_F(WheelTest, AReusedWindowOffersTheNextDaysGift) {
    Play(R"(tap "DayGift#btn"
            tap "LuckyWheel/closeBtn#btn"
            away 25h
            wait 2
            send Logic_OpenLuckyWheel
            wait 0.5
            expect hidden "DayGift#btn/countDown#text"
            tap "DayGift#btn"
            expect text "LuckyWheel/playerMoney#text" "40")");
}

TEST_F(WheelTest, TheGiftComesOnceADayAndADrawCostsItsPriceOnce) {
    game.Tap("DayGift#btn");
    game.TryTap("DayGift#btn");
    EXPECT_EQ(Economy().GetStone(), 20);
    game.Wait(2);
    EXPECT_EQ(TextAt("DayGift#btn/countDown#text"), "in 23h59m");

    // One below the draw's price of 50, so no card may appear.
    Economy().SetStone(49);
    EXPECT_EQ(TextAt("LuckyWheel/playerMoney#text"), "49");
    game.TryTap("item2/SuperEmployeeBtn#btn");
    EXPECT_FALSE(Shows("DrawCard"));

    Economy().SetStone(100);
    // Taken before the first tap, so the second lands on the same spot even with the card on
    // screen. 100 would pay for two draws, so a remaining 50 proves a single charge.
    const Vector2 button = Sight::TapPoint(*Sight::Find("item2/SuperEmployeeBtn#btn")).value();
    game.TapAt(button);
    game.TapAt(button);
    EXPECT_TRUE(Shows("DrawCard"));
    EXPECT_EQ(Economy().GetStone(), 50);
}

}  // namespace
}  // namespace ringside
