/*
 * Opens the panels that pay, sell or sign, and checks that each sum arrives or leaves exactly
 * once, whichever way a panel is left. Rewards fly in as coins, so a test reads the balance after
 * MoneyOnceTheCoinsHaveLanded. LocalAds::failsToShow decides whether an advertisement plays,
 * WatchToTheEnd waits for its end, and PressCovered reaches a button beneath it by calling its
 * handler. Further tests quit or kill the game with an offer open or coins in the air, or walk
 * through the ladder of advertisements and the world map. Layout tests measure the confirm dialog,
 * the boost card and the arrow.
 */
#include "economy/boxers/BoxerManager.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Templates.h"
#include "framework/util/Money.h"
#include "services/ads/LocalAds.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"
#include "ui/main/MainScreenTest.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

#include <cctype>

namespace ringside {
namespace {

using namespace LogicEvent;

/// Nobody works in this club, so the wallet holds only what the panels pay.
class Panels : public MainScreenTest {
protected:
    // The game has to be started before the wallet can be emptied. From 0 on, the balance is
    // simply what was paid.
    void SetUp() override {
        MainScreenTest::SetUp();
        SetMoney(0);
    }

    // A fixed wait, long enough for the coins that these tests send. Reading earlier would catch
    // only a part of the sum.
    BigInteger MoneyOnceTheCoinsHaveLanded() {
        game.Wait(8);
        return Economy().GetCurMoney();
    }

    /// Presses a button that an advertisement covers.
    static void PressCovered(std::string_view button) { Sight::Find(button)->GetComponent<Button>()->onClick(); }
    // The half second past the countdown leaves time for what follows the advertisement's end.
    void WatchToTheEnd() { game.Wait(LocalAds::kCountDownSeconds + 0.5); }

    static BoxerPersonData& CurrentBoxer() { return *BoxerManager::Instance().currBoxer(); }
    // Adds a whole bar to what is there, so the bar is full whatever it held. The level itself
    // rises only when it is taken.
    static void FillTheBar() { BoxerManager::Instance().AddCurrBoxerExp(CurrentBoxer().MaxExp); }
};

TEST_F(Panels, EveryWayOutOfALevelUpPaysOnce) {
    // The factor is what the way out pays, as a multiple of the plain reward.
    struct Case {
        const char* button;
        bool adFails;
        int factor;
    };
    // The double button appears twice: it pays 2 when the advertisement plays and falls back to 1,
    // not to nothing, when it fails to show.
    for (const Case& way : {Case{"GainBtn#btn", false, 1}, Case{"CloseButton#btn", false, 1},
                            Case{"doubleGainBtn#btn", false, 2}, Case{"doubleGainBtn#btn", true, 1}}) {
        // Empties the wallet again, so each way is measured by itself.
        SetMoney(0);
        FillTheBar();
        const int level = CurrentBoxer().Level;
        // Level and reward are read before the window opens, because taking the level changes
        // both.
        const BigInteger reward = CurrentBoxer().RewardGolds;
        LocalAds::Instance().failsToShow = way.adFails;
        Play("tap \"LevelUp#btn\"\nwait 0.5");
        game.Tap(way.button);
        // A second tap on a window that is closing must not pay again. TryTap accepts that the
        // button may be gone.
        game.TryTap(way.button);

        EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), reward * way.factor) << way.button;
        EXPECT_EQ(CurrentBoxer().Level, level + 1);
    }
}

TEST_F(Panels, AnAdvertisementForALevelThatIsTakenPaysNothingAndLeavesTheNextAlone) {
    FillTheBar();
    const BigInteger reward = CurrentBoxer().RewardGolds;
    // The advertisement for the double reward is running now, and the plain reward is taken
    // beneath it.
    Play("tap \"LevelUp#btn\"\nwait 0.5\ntap \"doubleGainBtn#btn\"");
    PressCovered("GainBtn#btn");
    // Back in the pool, the same window is opened for the next level.
    game.Wait(0.5);
    FillTheBar();
    // Opens the window for the next level while the advertisement for the first is still on the
    // screen.
    PressCovered("LevelUp#btn");

    WatchToTheEnd();
    // One plain reward and no more: the advertisement's end finds its level already taken. It must
    // not touch the window open by then, so the boxer stays at 2 and level 3 is still on offer.
    EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), reward);
    EXPECT_EQ(CurrentBoxer().Level, 2);
    EXPECT_EQ(TextAt("NextLv#text"), "Lv 3");
}

TEST_F(Panels, TheRosterSignsOnlyTheNextBoxerAndFollowsTheWorld) {
    // The roster opens on the current boxer, who is the first, so there is nobody to the left.
    Play(R"(tap "HeadIcon#btn"
            wait 0.5
            expect hidden "leftBtn#btn")");
    // A blank after the level's letters and after the multiplier's x.
    EXPECT_EQ(TextAt("ReplaceBoxerPanel/Level#text"), fmt::format("LV {}", CurrentBoxer().Level));
    EXPECT_EQ(TextAt("ReplaceBoxerPanel/endMu#text"), "x " + GeneralText(CurrentBoxer().currMutiple()));
    // The next boxer can be looked at but not signed while the current one is below level 10.
    Play(R"(tap "rightBtn#btn"
            expect text "ReplaceBoxerPanel/Level#text" "LV 1"
            expect contains "UnlockDes#text" "LV 10 to UnLock"
            expect hidden "signBtn#btn"
            tap "ReplaceBoxerPanel/closeBtn#btn")");
    // Raises the boxer through the manager, without the window, until he can be replaced.
    while (!CurrentBoxer().IsMaxLevel) {
        FillTheBar();
        BoxerManager::Instance().LevelUpCurrBoxer();
    }
    // The signed boxer starts at level 1. The roster is then opened afresh in world 2 and must
    // list that world's boxers.
    Play(R"(tap "HeadIcon#btn"
            tap "rightBtn#btn"
            tap "signBtn#btn"
            expect visible "ReplaceBoxerEffect"
            until hidden "ReplaceBoxerEffect" within 7
            expect text "Levle#text" "Level 1"
            give world 2
            wait 4
            tap "HeadIcon#btn")");
    EXPECT_EQ(TextAt("ReplaceBoxerPanel/name#text"), BoxerManager::Instance().GetBoxerById(201)->boxerInfoConfig->name);
    // One point for each boxer of this world, with none left over from the other.
    EXPECT_EQ(Sight::FindAll("point/off#img").size(), BoxerManager::Instance().GetBoxersByWorldID(2).size());
    // The first point has a sprite of its own, as the roster opens on the first boxer.
    EXPECT_EQ(Sight::Find("point/off#img[0]")->GetComponent<Image>()->GetSprite()->name, "bd");
    EXPECT_EQ(Sight::Find("point/off#img[1]")->GetComponent<Image>()->GetSprite()->name, "nd");
}

TEST_F(Panels, AnOpenTierPanelSignsForTheWorldThatIsShown) {
    OpenModule(ModuleOpenConst::replaceBoxer);
    // The panel is opened in world 1 and stays open while the world changes.
    Play("give rooms 1\ntap \"MessagePanel/bg#btn\"\ngive world 2\nwait 4");
    // Looked up after the change, so this is the tier of world 2.
    const auto tier = Economy().GetReplaceBoxerItemById(2);
    EXPECT_EQ(TextAt("ChangeBoxerPanel/muOri#text"), "x " + GeneralText(Economy().GetCurReplaceBoxer()->mu));
    EXPECT_EQ(TextAt("ChangeBoxerPanel/endMu#text"), "x " + GeneralText(tier->mu));
    EXPECT_EQ(TextAt("ChangeBoxerPanel/endSuperMoney#text"), fmt::format("+ {}", tier->surperMoney));
    const auto priceColor = [] { return Sight::Find("ChangeBoxerPanel/cost#text")->GetComponent<Text>()->GetColor(); };
    // The price is kept as text and becomes a number that can be compared with the wallet. One
    // hundredth less must colour the price and stop the signing.
    SetMoney(Util::GetPowByString(tier->cost, true, true) - 1);
    EXPECT_EQ(priceColor(), FigureColor::kLacking);
    game.Tap("ChangeBoxerPanel/signBtn#btn");
    EXPECT_FALSE(tier->gain);

    // Adds the missing hundredth while the panel is open, so the colour has to follow the wallet
    // by itself.
    Economy().AddMoney(1, false);
    EXPECT_EQ(priceColor(), FigureColor::kPlain);
    game.Tap("ChangeBoxerPanel/signBtn#btn");
    EXPECT_EQ(Economy().GetCurMoney(), 0);
    // Signed in the world that is shown, and not in the one where the panel was opened.
    EXPECT_EQ(Economy().GetReplaceBoxerItemByWorldId(2), 1);
    EXPECT_EQ(Economy().GetReplaceBoxerItemByWorldId(1), 0);
}

TEST_F(Panels, TheTiersEndAtTheFifth) {
    OpenModule(ModuleOpenConst::replaceBoxer);
    int diamonds = Economy().GetStone();
    // The first tier is there from the start, so four are left to sign.
    for (int id = 2; id <= 5; ++id) {
        const auto tier = Economy().GetReplaceBoxerItemById(id);
        // Each signing also pays diamonds, so the expected number grows along with the tiers.
        diamonds += tier->surperMoney;
        // Exactly the price, which lets the script demand an empty wallet after the signing.
        SetMoney(Util::GetPowByString(tier->cost, true, true));
        Play(R"(until tappable "MessagePanel/bg#btn"
                tap "MessagePanel/bg#btn"
                wait 0.5
                tap "ChangeBoxerPanel/signBtn#btn"
                expect money == 0
                wait 1
                tap "ColseButton#btn"
                wait 1)");
    }
    EXPECT_EQ(Economy().GetStone(), diamonds);
    // After the fifth there is no price and no next boxer to show.
    Play(R"(tap "MessagePanel/bg#btn"
            wait 0.5
            expect text "ChangeBoxerPanel/cost#text" "Max"
            expect hidden "ChangeBoxerPanel/endImg#img")");
}

TEST_F(Panels, TheFirstBoostIsFreeAndNothingIsBoughtWithoutItsDiamonds) {
    // Both the row and the dialog name a price of 0, and the purchase leaves no debt in diamonds.
    Play(R"(tap "Backpack#btn"
            wait 0.5
            expect text "BoostItem/stoneLbl#text" "0"
            tap "BoostItem/stoneBg#btn"
            wait 0.5
            expect text "TipsPanel/cost#text" "0"
            tap "enter#btn"
            expect diamonds == 0)");
    // The boost's remaining time, which is kept to compare with after the refused purchase.
    const int seconds = Economy().GetBoostItemDataById(2)->param;
    EXPECT_GT(seconds, 0);

    // The diamonds go elsewhere while the dialog is open.
    Economy().SetStone(Economy().GetBoostItemById(2)->price);
    Play("tap \"BoostItem/stoneBg#btn\"\nwait 0.5");
    // The dialog opened with exactly enough, and now one is missing. The balance has to be checked
    // again when the purchase is confirmed.
    Economy().ReductStone(1);
    game.Tap("enter#btn");
    EXPECT_EQ(Economy().GetStone(), Economy().GetBoostItemById(2)->price - 1);
    // At most the old time, since the boost runs down meanwhile. A purchase would have made it
    // longer.
    EXPECT_LE(Economy().GetBoostItemDataById(2)->param, seconds);
}

// "for 30 / minutes." reads as two thoughts. Every boost and pack that the dialog can describe breaks into lines of
// two words or more, keeps each figure with its unit, and needs no smaller type.
TEST_F(Panels, TheConfirmDialogLeavesNoWordAloneOnALine) {
    Play(R"(tap "Backpack#btn"
            wait 0.5
            tap "BoostItem/stoneBg#btn"
            wait 0.5)");
    // The dialog's own label is used for each text, so the widths and the type are the real ones.
    Text& describe = *Sight::Find("TipsPanel/describe#text")->GetComponent<Text>();
    constexpr float kParagraphSize = 38;
    std::vector<std::string> texts;
    for (const auto& [id, row] : Economy().GetBoostData()) texts.push_back(row->describe);
    for (const auto& [id, row] : Economy().GetBuyMoneyDic()) texts.push_back(row->describe);
    // Boosts and packs together. An exact count also keeps the loop from passing over missing data
    // unnoticed.
    ASSERT_EQ(texts.size(), 8);
    for (const std::string& text : texts) {
        describe.SetText(text);
        const TextBlock& block = describe.Block();
        // A smaller size would mean that the text was shrunk to fit.
        EXPECT_EQ(block.fontSize, kParagraphSize) << text;
        for (const TextLine& line : block.lines) {
            // A line is kept as a start and a length within the text that was set.
            const std::string shown = text.substr(line.first, line.count);
            EXPECT_NE(shown.find(' '), std::string::npos) << text << ": \"" << shown << "\" stands alone";
            // A line that ends in a digit, such as "for 30", leaves its unit to the next line. The
            // cast is needed because isdigit is undefined for a negative char.
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(shown.back())))
                << text << ": a figure leaves its unit";
        }
    }
}

// The coach's arrow on the first boost comes down onto its card. At the top of its hop it must not stand on the
// shelf's heading ("Inc|ome boosts") or reach the card beside it.
TEST_F(Panels, TheFirstBoostsArrowHopsWithinItsCard) {
    Play(R"(tap "Backpack#btn"
            wait 0.5)");
    Node& target = *Sight::Find("BoostItem/stoneBg#btn")->FindDescendant("ArrowTarget");
    // The tutorial has been skipped, so the arrow's place is switched on and the arrow put there
    // by hand.
    target.SetActive(true);
    Node& arrow = *Instantiate("Prefabs/Effect/2DArrow", &target);
    const Rect card = ScreenRect(*Sight::Find("BoostItem/bg")).value();
    constexpr int kSamples = 9;  // over a whole hop
    // Nine samples 0.09 seconds apart cover 0.81 seconds.
    for (int sample = 0; sample < kSamples; ++sample) {
        game.Wait(0.09);
        // Measures the node named Hop inside the arrow, not the arrow's root.
        const Rect at = ScreenRect(*arrow.FindDescendant("Hop")).value();
        EXPECT_TRUE(at.min.x >= card.min.x && at.max.x <= card.max.x && at.min.y >= card.min.y &&
                    at.max.y <= card.max.y)
            << "sample " << sample << ": the arrow spans " << at.min.x << "-" << at.max.x << " by " << at.min.y << "-"
            << at.max.y << ", the card " << card.min.x << "-" << card.max.x << " by " << card.min.y << "-"
            << card.max.y;
    }
}

// Its diamonds would go for nothing. Once the club earns by itself, the same row, shown again, sells.
TEST_F(Panels, AMoneyPackIsNotSoldWhileItWouldPayNothing) {
    // Plenty of diamonds, so only the missing income can keep the button from working.
    Economy().SetStone(1000);
    const auto canBuy = [] {
        return Sight::Find("BoostByMoneyItem/stoneBg#btn")->GetComponent<Button>()->Interactable();
    };
    Play(R"(tap "Backpack#btn"
            wait 0.5
            expect text "BoostByMoneyItem/moneyLbl#text" "+0")");
    EXPECT_FALSE(canBuy());
    // The panel is closed and opened again, so the row is filled anew with an income behind it.
    Play(R"(tap "BoostPanel/closeBtn#btn"
            wait 0.5
            give rooms 1
            give employee 101
            give employee 1001
            give employee 2001
            tap "Backpack#btn"
            wait 0.5)");
    // Without an income the button would rightly stay off, and the check after it would mislead.
    ASSERT_GT(Economy().GetAllSecondMoney(1), 0);
    EXPECT_TRUE(canBuy());
    Play(R"(tap "BoostByMoneyItem/stoneBg#btn"
            wait 0.5
            tap "enter#btn")");
    // The price in diamonds is taken once.
    EXPECT_EQ(Economy().GetStone(), 1000 - Economy().GetBuyMoneyDic().at(1)->price);
}

TEST_F(Panels, TheBoostCardFitsTheBoostsThatRunAndThenTheLineForNone) {
    const auto rectOf = [](std::string_view selector) { return ScreenRect(*Sight::Find(selector)).value(); };
    // Edges that touch still count as inside.
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    };
    // The boost is a short one, so it runs out by itself while the card is open.
    Play("give speed-up 3\ntap \"wenhao#btn\"\nwait 0.5");
    const Rect row = rectOf("OverViewItem");
    const Rect well = rectOf("BoostOverViewPanel/Well");
    EXPECT_TRUE(inside(row, well));
    // Less than one and a half rows high: the well has shrunk to the single boost in it.
    EXPECT_LT(well.Size().y, row.Size().y * 1.5f);
    EXPECT_TRUE(inside(well, rectOf("BoostOverViewPanel/bg")));

    // The short wait lets the card settle at its new size, and the well is then measured again.
    Play("until visible \"Nothing#go/Words\"\nwait 0.2");
    const Rect emptyWell = rectOf("BoostOverViewPanel/Well");
    EXPECT_TRUE(inside(rectOf("Nothing#go/Icon"), emptyWell));
    EXPECT_TRUE(inside(rectOf("Nothing#go/Words"), emptyWell));
    EXPECT_TRUE(inside(emptyWell, rectOf("BoostOverViewPanel/bg")));
}

TEST_F(Panels, AnOfflineOfferIsPaidOnceAndNeverLost) {
    Send(Logic_OpenOffLinePanel, {600, BigInteger{2000}});
    // A second offer on top of the first is added to it: 2000 + 100000 = 102000 in the end.
    Send(Logic_OpenOffLinePanel, {600, BigInteger{100'000}});
    LocalAds::Instance().failsToShow = true;
    // An advertisement that fails leaves the offer open and unpaid.
    Play("wait 0.5\ntap \"doubleGainBtn#btn\"\nwait 1\nexpect visible \"OffLinePanel\"");

    // The plain reward is taken behind the advertisement.
    LocalAds::Instance().failsToShow = false;
    game.Tap("doubleGainBtn#btn");
    PressCovered("OffLinePanel/gainBtn#btn");
    // The wait goes past the advertisement's end. Its double reward must not be added to the plain
    // one that was taken.
    EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), 102'000);
}

TEST_F(Panels, EachWayOutOfAnOfflineOfferPaysItsShare) {
    // The number is the multiple of the offer that each way pays. Closing pays as much as the
    // double button, and skipping as much as the plain one.
    const std::pair<std::string, int> ways[] = {
        {"gainBtn#btn", 1}, {"doubleGainBtn#btn", 2}, {"closeBtn#btn", 2}, {"Skip#btn", 1}};
    for (const auto& [button, factor] : ways) {
        SetMoney(0);
        Send(Logic_OpenOffLinePanel, {600, BigInteger{2000}});
        game.Wait(0.5);
        game.Tap("OffLinePanel/" + button);
        // The second tap may find the window gone, and must not pay again.
        game.TryTap("OffLinePanel/" + button);
        EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), 2000 * factor) << button;
        EXPECT_FALSE(Shows("OffLinePanel")) << button;
    }
    // Skip#btn was the last way tried, and this is the panel that is open after it.
    EXPECT_TRUE(Shows("SuperEmployMainPanel"));
}

// The welcome back opens over the world map while the guide points at the Unlock button beneath it: the arrow waits
// there, and the window's own arrow shows its way on, until it is collected.
TEST_F(Panels, TheUnlockArrowWaitsBeneathTheWelcomeBack) {
    OpenModule(ModuleOpenConst::changeWorld);
    Play("wait 0.5\ntap \"matchBtn#btn\"\nwait 1.5");
    Guidesystem::GuideArrowMono* unlock = Guidesystem::GuideSystem::Instance().GetArrowMono(54);
    // The arrow is there only once the map is open, and it is used without a further check.
    ASSERT_TRUE(unlock);
    unlock->Active(true);
    // The arrow needs a moment to appear after it was switched on.
    game.Step(2);
    // The same node is asked three times: before, during and after the window above it.
    const Node& unlockArrow = *FindNode("guide54")->Find("ArrowTarget");
    EXPECT_TRUE(unlockArrow.ActiveInHierarchy());

    Send(Logic_OpenOffLinePanel, {600, BigInteger{2000}});
    game.Wait(0.5);
    EXPECT_FALSE(unlockArrow.ActiveInHierarchy()) << "one arrow, on the window's way on";
    const Node* wayOn = FindNode("guide254");
    ASSERT_TRUE(wayOn);
    EXPECT_TRUE(wayOn->Find("ArrowTarget")->ActiveInHierarchy());

    game.Tap("OffLinePanel/gainBtn#btn");
    game.Wait(1);
    EXPECT_FALSE(Shows("OffLinePanel"));
    EXPECT_TRUE(unlockArrow.ActiveInHierarchy()) << "back on the Unlock button";
}

TEST_F(Panels, AnOfflineOfferThatIsOpenAtQuittingIsKept) {
    Send(Logic_OpenOffLinePanel, {600, BigInteger{2000}});
    Play("wait 0.5\nquit\nstart playing");
    // Read right after the start, without a wait for coins: the plain offer is in the wallet at
    // once.
    EXPECT_EQ(Economy().GetCurMoney(), 2000);
}

TEST_F(Panels, AnOpenOfflineOfferAndCoinsInTheAirAreNeitherLostToAKillNorPaidTwice) {
    // Coins and diamonds in the air and an open offer, then a kill.
    const int diamonds = Economy().GetStone();
    // One flight of 20 coins carries 3000 in all, and another brings 5 diamonds.
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Money, 20, 3000, {}, false);
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Diamond, 5);
    Send(Logic_OpenOffLinePanel, {600, BigInteger{2000}});
    // A single step, so that the offer is open and the coins are still on their way when the game
    // is killed.
    game.Step();
    game.Kill();
    game.StartPlay();
    // The 3000 in the air and the 2000 on offer come back after the restart, and the offer does
    // not open again.
    EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), 5000);
    EXPECT_EQ(Economy().GetStone(), diamonds + 5);
    EXPECT_FALSE(Shows("OffLinePanel"));

    // All have arrived before the kill.
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Diamond, 5);
    Send(Logic_OpenOffLinePanel, {600, BigInteger{2000}});
    game.Wait(0.5);
    game.Tap("OffLinePanel/gainBtn#btn");
    // Everything is paid before the kill: 5000 + 2000. The next start must add nothing to it.
    ASSERT_EQ(MoneyOnceTheCoinsHaveLanded(), 7000);
    ASSERT_EQ(Economy().GetStone(), diamonds + 10);
    game.Kill();
    game.StartPlay();
    EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), 7000);
    EXPECT_EQ(Economy().GetStone(), diamonds + 10);
}

TEST_F(Panels, CoinsStillFlyingAtQuittingArePaid) {
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Money, 20, 2000, {}, false);
    Play("wait 0.5");
    // Makes sure that no coin has landed yet, otherwise quitting would have nothing to pay.
    ASSERT_EQ(Economy().GetCurMoney(), 0);
    Play("quit\nstart playing");
    EXPECT_EQ(Economy().GetCurMoney(), 2000);
}

TEST_F(Panels, TheLadderClimbsOnlyByWatchedAdvertisementsAndEndsAtItsTop) {
    OpenModule(ModuleOpenConst::watchAdsModule);
    Play("wait 0.5\ntap \"boostBtn#btn\"\nwait 0.5");
    LocalAds::Instance().failsToShow = true;
    game.Tap("WatchAds/gainBtn#btn");
    WatchToTheEnd();
    // An advertisement that failed to show earns no time.
    EXPECT_EQ(Economy().GetWatchCurTime(), 0);

    LocalAds::Instance().failsToShow = false;
    const auto& ladder = Economy().GetWatchAdsData();
    int seconds = 0;
    for (const auto& [id, step] : ladder) {
        game.Tap("WatchAds/gainBtn#btn");
        WatchToTheEnd();
        seconds += step->param;
        // The bar fills in equal parts, one for each step: on a ladder of 5, the second step fills
        // 0.4, and 0.4 * 5 is its id, 2. This relies on ids that count from 1.
        EXPECT_FLOAT_EQ(Sight::Find("WatchAds/progress#img")->GetComponent<Image>()->FillAmount() * ladder.size(), id);
    }
    // The time runs down while further advertisements are watched, hence the tolerance.
    EXPECT_NEAR(Economy().GetWatchCurTime(), seconds, 30);
    // At the top of the ladder the button no longer works.
    EXPECT_FALSE(Sight::Find("WatchAds/gainBtn#btn")->GetComponent<Button>()->Interactable());
}

TEST_F(Panels, MoneyThatWasGatheredOnTheMapIsNotOfferedAgainOnEntering) {
    OpenModule(ModuleOpenConst::changeWorld);
    Play("give world 2\nwait 5");
    // The amount is kept as text in hundredths, so the map shows "2000" as "20.0".
    Economy().GetOffLineItemDataById(1)->money = "2000";
    Play(R"(give rooms 1
            tap "matchBtn#btn"
            expect text "OfflineGlods#text" "20.0")");
    // Straight to the advertisement's end, so that no update of the amounts comes between it and the entering.
    game.Tap("gainBtnDouble#btn");
    // Waits for the moment when the reward has been paid and the amount set to 0, and goes on from
    // there at once.
    ASSERT_TRUE(game.Until([] { return Economy().GetOffLineItemDataById(1)->money == "0"; }, 5));
    PressCovered("World1/WroldClick");
    PressCovered("EnteerWorld#btn");

    // Twice 2000 for the advertisement. If entering offered the old amount again, a window with it
    // would open.
    EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), 4000);
    EXPECT_EQ(Economy().GetCurMatchId(), 1);
    EXPECT_FALSE(Shows("OffLinePanel"));
}

TEST_F(Panels, AWorldEnteredAsSoonAsTheMapOpensOffersWhatItEarnedMeanwhile) {
    OpenModule(ModuleOpenConst::changeWorld);
    Play("give world 2\nwait 5");
    Economy().GetOffLineItemDataById(1)->money = "2000";
    Play(R"(give rooms 1
            tap "matchBtn#btn")");
    // Before the map has heard a single update of the amounts.
    PressCovered("World1/WroldClick");
    PressCovered("EnteerWorld#btn");
    // The 2000 hundredths must be on offer although the map had no time to show them.
    Play(R"(until visible "OffLinePanel/gainMoneyLbl#text"
            expect text "OffLinePanel/gainMoneyLbl#text" "20.0")");
}

TEST_F(Panels, AMapHintThatIsShownOrStillFadingStaysAsItIs) {
    // With one open world both buttons only say why they do nothing. The x2 hint fades from 2 s to 3 s after it
    // shows, the speed-up hint from 3 s to 4 s.
    constexpr const char* kGather = "gainDoubleImg#img";
    constexpr const char* kSpeedUp = "gainImg#img";
    // The time is counted from the tap before, not from the start of the case.
    struct Tap {
        double after;
        const char* button;
    };
    struct Case {
        const char* what;
        std::vector<Tap> taps;
        const char* shown;
        // Seconds from the last tap until the hint is gone.
        double goneIn;
    };
    // In the first case the second tap comes at 2.5 seconds and does not renew the hint, so 0.5 of
    // its 3 seconds are left. In the third, the x2 hint is still fading when its button is tapped
    // again, so the speed-up hint stays for the rest of its time: 4 - 0.1 = 3.9. A hint that has
    // not begun to fade can be called back, and then runs its full 3 seconds.
    const std::vector<Case> cases{
        {"the same button while its hint fades", {{0, "gainBtnDouble#btn"}, {2.5, "gainBtnDouble#btn"}}, kGather, 0.5},
        {"the other button", {{0, "gainBtnDouble#btn"}, {0.5, "gainBtn#btn"}}, kSpeedUp, 4},
        {"back to a hint that fades",
         {{0, "gainBtnDouble#btn"}, {2.5, "gainBtn#btn"}, {0.1, "gainBtnDouble#btn"}},
         kSpeedUp,
         3.9},
        {"back to a hint yet to fade",
         {{0, "gainBtnDouble#btn"}, {0.5, "gainBtn#btn"}, {0.5, "gainBtnDouble#btn"}},
         kGather,
         3},
        {"the same button once its hint is gone", {{0, "gainBtnDouble#btn"}, {3.2, "gainBtnDouble#btn"}}, kGather, 3},
    };

    OpenModule(ModuleOpenConst::changeWorld);
    Play("wait 0.5\ntap \"matchBtn#btn\"\nwait 1.5");
    const Node& down = *Sight::Find("WorldMap/Down");
    // The third hint belongs to neither button's answer here, and is in the list to show that it
    // stays hidden.
    const std::array hints{down.Find(kGather), down.Find(kSpeedUp), down.Find("cantSpeedImg#img")};
    // An empty name matches none of the hints, so it demands that all are hidden.
    const auto onlyShows = [&hints](const char* shown) {
        for (const Node* hint : hints) EXPECT_EQ(hint->ActiveSelf(), hint->Name() == shown) << hint->Name();
    };
    // A fade lowers the opacity of picture and text, and both must be back at the default colour
    // or the next showing would be invisible.
    const auto opaqueWhite = [](const Node& hint) {
        return hint.GetComponent<Image>()->GetColor() == Color{} &&
               hint.GetComponentInChildren<Text>(true)->GetColor() == Color{};
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const Tap& tap : test.taps) {
            game.Wait(tap.after);
            game.Tap(fmt::format("WorldMap/{}", tap.button));
        }
        onlyShows(test.shown);
        // Looks 0.2 seconds before the expected end and, after 0.4 more, 0.2 seconds past it.
        game.Wait(test.goneIn - 0.2);
        onlyShows(test.shown);
        game.Wait(0.4);
        onlyShows("");
        // Every fade is over before the next case.
        game.Wait(4);
        for (const Node* hint : hints) EXPECT_TRUE(opaqueWhite(*hint)) << hint->Name();
    }
}

TEST_F(Panels, TheMapUnlocksTheWorldsInTurnOnAButtonThatIsGreyWhileShortAndThenSpeedsThemAllUp) {
    OpenModule(ModuleOpenConst::changeWorld);
    const auto unlockSprite = [] { return Sight::Find("UnLockWorld#btn")->GetComponent<Image>()->GetSprite()->name; };
    // Each world is unlocked from the one before, so the order of the ids matters.
    for (int id = 2; id <= 5; ++id) {
        const BigInteger cost = Util::GetPowByString(Economy().GetMatchItemDataById(id)->condition, true, true);
        // One hundredth short. The map stays open while the money is set to the full price below,
        // so the button must turn green by itself.
        SetMoney(cost - 1);
        Play(R"(wait 0.5
                until tappable "matchBtn#btn"
                tap "matchBtn#btn"
                wait 1.5)");
        EXPECT_EQ(unlockSprite(), "ButtonGrey") << id;
        SetMoney(cost);
        EXPECT_EQ(unlockSprite(), "ButtonGreen") << id;
        // The price and its button lie in open water, over no island.
        for (const char* part : {"state2#go/Sign", "UnLockWorld#btn"}) {
            const Rect sign = ScreenRect(*Sight::Find(part)).value();
            for (int island = 1; island <= 5; ++island) {
                const Rect land = ScreenRect(*Sight::Find(fmt::format("middle#go/World{}", island))).value();
                // Two rectangles are apart if one lies wholly to one side of the other. Edges that
                // touch are allowed.
                const bool apart = sign.max.x <= land.min.x || land.max.x <= sign.min.x || sign.max.y <= land.min.y ||
                                   land.max.y <= sign.min.y;
                EXPECT_TRUE(apart) << part << " of world " << id << " lies over world " << island;
            }
        }
        // Speeding up is refused with a hint while worlds are still locked, and the script lets
        // the hint go before it unlocks. The exact price leaves the wallet empty.
        Play(R"(tap "WorldMap/gainBtn#btn"
                expect visible "cantGainText#text"
                until hidden "cantGainText#text" within 5
                tap "UnLockWorld#btn"
                until hidden "WorldMap"
                expect money == 0
                wait 5)");
        // The next world can only be unlocked from this one, so the test stops here if the change
        // did not happen.
        ASSERT_EQ(Economy().GetCurMatchId(), id);
    }

    Play("tap \"matchBtn#btn\"\nwait 1.5\nexpect hidden \"UnLockWorld#btn\"");
    for (std::size_t steps = 0; steps < Economy().GetWatchAdsData().size(); ++steps) {
        // The worlds climb together: before the first advertisement each has step 1 ahead of it,
        // and one advertisement moves them all on to step 2.
        for (const auto& [world, next] : Economy().GetWatchAdsDic()) EXPECT_EQ(next->id, steps + 1) << world;
        game.Tap("WorldMap/gainBtn#btn");
        WatchToTheEnd();
    }
    // With the ladder used up, the tap brings a hint instead of an advertisement.
    game.Tap("WorldMap/gainBtn#btn");
    EXPECT_TRUE(Shows("cantSpeedText#text"));
}

}  // namespace
}  // namespace ringside
