/*
 * Works the older panels for worlds, boxers, rivals, shop, ring girls and sign-in gifts, some
 * opened by an event and others by their prefab. The shop tests first write two businesses into
 * the user's data with StockOlderShop, and must do so before the panel opens. Taps then change
 * levels, purchases and worlds, and the tests compare the labels with the records and the balance.
 * Sums are given in whole units times kUnit, since the wallet counts hundredths.
 */
#include "data/save/UserDataPrefs.h"
#include "ui/main/MainScreenTest.h"
#include "ui/panels/legacy/shop/ItemRender.h"

namespace ringside {
namespace {

using namespace LogicEvent;

constexpr int kUnit = 100;

/// Keeps the offline money with which a world is entered.
struct EntryWatcher : Object, Listener {
    // Listens from its construction on, so an entry that happened earlier leaves no trace in it.
    EntryWatcher() {
        Listen(Logic_ChooseWorld, [this](const Args& args) { offered = args.Get<BigInteger>(0); });
    }

    // Stays at -1 until a world is entered, so an offer of 0 can be told from no entry at all.
    BigInteger offered = -1;
};

class LegacyPanels : public MainScreenTest {
protected:
    // The path is relative to the folder of the UI prefabs. The half second lets the panel open
    // before the first tap.
    void Open(const std::string& path) { Play("open \"Prefabs/UI/" + path + "\"\nwait 0.5"); }
    void Tap(const std::string& node) { Play("tap \"" + node + "\""); }
    // Whole units only: the division drops the hundredths.
    static BigInteger Units() { return Economy().GetCurMoney() / kUnit; }

    /// The first is open; the second costs 3000 to unlock. Levels cost 10, 20, 40..., and a cycle takes 2 s.
    static void StockOlderShop() {
        // The two differ in name, picture and in being open. Assigning by the type replaces an
        // entry that is there already.
        for (const int type : {1, 2}) {
            (*UserDataPrefs::Maps().userDataDic)[type] = std::make_shared<UserVariable>(UserVariable{
                .type = type,
                .time = 2,
                .moneyRelevant = {{10, 1, 3}},
                .indexRelated = {{2, 1, 3}},
                .name = type == 1 ? "Snack Kiosk" : "Public Gym",
                .shopImg = type == 1 ? "Kiosk" : "Gym",
                .level = 1,
                .lightDot = {{4, 15}},
                .isOpen = type == 1,
            });
        }
    }
};

TEST(ShopMilestones, FollowTheStepsAndThenEveryHundredLevels) {
    // The steps are distances: 10, then 10 + 15 = 25, and from there 100 at a time, 125 and 225. A
    // level that stands on a milestone already gets the next one, so 10 gives 25.
    for (const auto& [level, next] : {std::pair{0, 10}, {10, 25}, {12, 25}, {25, 125}, {40, 125}, {125, 225}}) {
        EXPECT_EQ(NextMilestone({10, 15}, level), next) << level;
    }
}

TEST_F(LegacyPanels, WorldOverviewFollowsAWorldChangeAndClosesThroughTheMainScreen) {
    Play("send \"Logic_OpenWorldDesPanel\"\nwait 0.5");
    EXPECT_EQ(TextAt("item/matchName#text"), Economy().GetMatchItemDataById(1)->name);
    // The panel is open during the change, so it has to follow without being opened again.
    Play("give world 2\nwait 5");
    EXPECT_EQ(TextAt("item/matchName#text"), Economy().GetMatchItemDataById(2)->name);
    EXPECT_EQ(TextAt("MatchViewitem/matchName#text"), Economy().GetMatchItemDataById(1)->name);
    // The current world has a place of its own, and the other four fill the rows 0 to 3.
    EXPECT_TRUE(Shows("MatchViewitem[3]"));
    EXPECT_FALSE(Shows("MatchViewitem[4]"));
    Tap("WorldOverViewPanel/closeBtn#btn");
    Play("until hidden \"WorldOverViewPanel\"");
}

TEST_F(LegacyPanels, BoxerOverviewMarksTheTiersAndMakesRoomForTheStar) {
    // Counts positions from the start of the dictionary, so the second and third tiers are marked
    // as gained.
    for (int tier : {1, 2}) (Economy().GetCurReplaceBoxerDic().begin() + tier)->second->gain = true;
    Play("send \"Logic_OpenBoxerDesPanel\"\nwait 0.5");
    EXPECT_TRUE(Shows("BoxerViewItem[1]/retirement#text"));
    EXPECT_TRUE(Shows("BoxerViewItem[2]/notSign#text"));
    EXPECT_FALSE(Shows("stateTxt#text"));

    // The state is written straight into the record, and the event below makes the open panel show
    // it.
    Economy().GetStarBoxerItemDataById(1)->State = StarState::CountDown;
    Play("send \"Logic_RefreshStarBoxerMu\"\nwait 0.1");
    EXPECT_EQ(TextAt("item/curMoney#text"), "x5");
    EXPECT_TRUE(Shows("BoxerViewItem[2]/stateTxt#text"));
    Tap("BoxerOverViewPanel/closeBtn#btn");
    Play("until hidden \"BoxerOverViewPanel\"");
}

TEST_F(LegacyPanels, RivalPanelMovesByTheChosenStep) {
    // Looks the rival up again at each call, since every step makes another one current.
    const auto rival = [] { return Economy().GetCurMatchMessageItemData(1); };
    const auto& ladder = Economy().GetMatchMessageDic();
    Play("send \"Logic_OpenRivalPanel\"\nwait 0.5");
    Tap("RivalLevelPanel/upBtn#btn");
    // The steps begin at 1, from the first rival of the ladder.
    EXPECT_EQ(rival()->id, ladder.front().first + 1);
    Tap("RivalLevelPanel/max#tog");
    Tap("RivalLevelPanel/upBtn#btn");
    EXPECT_EQ(rival()->id, ladder.back().first);
    Tap("RivalLevelPanel/x10#tog");
    Tap("RivalLevelPanel/reduceBtn#btn");
    // Ten down from the top, but never below the first: on a ladder from 1 to 8 the result would
    // be 1 and not -2.
    EXPECT_EQ(rival()->id, std::max(ladder.front().first, ladder.back().first - 10));
    EXPECT_EQ(TextAt("RivalLevelPanel/levelLbl#text"), std::to_string(rival()->level));
}

TEST_F(LegacyPanels, MatchPanelUnlocksAWorldAndGathersTheOthersMoneyOnce) {
    Play("give rooms 1\ngive employee 101\ngive employee 1001\ngive employee 2001");
    Open("Match/MatchPanel");
    Tap("UnlockButton#btn");
    // The first tap comes before the money and must leave the world locked.
    EXPECT_FALSE(Economy().GetMatchItemDataById(2)->isOpen);
    Play("give money 1e18");
    Tap("UnlockButton#btn");
    Play("wait 5\nexpect visible \"MatchItem[1]/chooseBg#go\"");

    for (const auto& [button, paid] : {std::pair{"gainBtn#btn", 5000}, {"gainBtnDouble#btn", 10000}}) {
        SetMoney(0);
        // The record keeps its money as text, in hundredths: 5000 units are "500000".
        Economy().GetOffLineItemDataById(1)->money = std::to_string(5000 * kUnit);
        // More than a second, so that the open panel can take up the amount that was written
        // behind its back.
        Play("wait 1.1");
        Tap(std::string{"MatchPanel/"} + button);
        Play("wait 7");
        // The world earns a little more meanwhile.
        EXPECT_NEAR(std::stoi(Units().ToString()), paid, paid / 10);
    }

    Economy().GetOffLineItemDataById(1)->money = std::to_string(5000 * kUnit);
    Play("wait 1.1");
    Tap("MatchPanel/gainBtn#btn");
    // Made after the money was gathered and before the world is chosen, so it hears this entry.
    // The offer must be 0, because the 5000 units have been paid out already.
    const auto entry = Make<EntryWatcher>();
    Tap("chooseBtn#btn");
    Play("wait 5");
    EXPECT_EQ(entry->offered, 0);
    EXPECT_EQ(Economy().GetCurMatchId(), 1);
}

TEST_F(LegacyPanels, ShopRowsTakeTheirPricesAndRaiseTheLevel) {
    StockOlderShop();
    SetMoney(100 * kUnit);
    Open("Shop/ListPanel");
    Tap("RightBg#btn");
    EXPECT_EQ(TextAt("levelShowLbl#text"), "Lv 2");
    // The first level costs 10 of the 100 units.
    EXPECT_EQ(Units(), 90);

    while (Economy().GetBatBuyState() != BuyBatState::Next) Economy().SetBatBuyState();
    // The state was changed in the data only, so the panel has to be told before its button is
    // used.
    Send(Logic_RefreshBatBuy);
    Tap("ItemRender/upBtn#btn");
    // Next buys up to the milestone at 4, two levels for 20 + 40 = 60, and 90 - 60 leaves 30.
    EXPECT_EQ(Economy().GetCurDataByType(1)->level, 4);
    EXPECT_EQ(Units(), 30);

    Tap("RightBg#btn");
    // With 30 units the unlock at 3000 is refused: the money stays and the cover remains. With
    // 3001 it succeeds and leaves 1.
    Tap("moneyUnLockBtn#btn");
    EXPECT_EQ(Units(), 30);
    EXPECT_TRUE(Shows("Shelter/Picture"));
    SetMoney(3001 * kUnit);
    Tap("moneyUnLockBtn#btn");
    EXPECT_EQ(Units(), 1);
    EXPECT_TRUE(Economy().GetIsOpenByType(2));
    EXPECT_FALSE(Shows("Shelter/Picture"));
}

TEST_F(LegacyPanels, ACycleWaitsToBeCollectedUntilItsRingGirlIsHired) {
    StockOlderShop();
    Open("Shop/ListPanel");
    Play("until visible \"reStartImg#btn\" within 2");
    // Without a ring girl the finished cycle stands still until it is collected.
    EXPECT_TRUE(Economy().GetCurDataByType(1)->isComplete);
    Tap("reStartImg#btn");
    // Collecting starts a new cycle, and half of its 2 seconds is reached after 1.
    Play("until text \"progressNum#text\" \"50%\" within 1.2");

    Send(Logic_UpRingGrilOne, {Economy().GetRingGrilItemData(1, 1)});
    Play("wait 2.5\nexpect hidden \"reStartImg#btn\"");
    // Counted from the hiring: 2.5 seconds are one cycle of 2 and 0.5 of the next, and 0.5 / 2 is
    // 25%. The tolerance allows for the time between the steps.
    EXPECT_NEAR(std::stoi(TextAt("progressNum#text")), 25, 5);
}

TEST_F(LegacyPanels, ARingGirlIsNotSoldOnMoneyThatHasJustBeenSpent) {
    StockOlderShop();
    // The second business has to be open, or its ring girl could not be sold at any price.
    Economy().GetCurDataByType(2)->isOpen = true;
    SetMoney(Economy().GetRingGrilCost(2, 1));
    Open("Backpack/BackpackPanel");
    Tap("ItemBuff[0]/additionButton#btn");
    // Follows at once on a purchase, so the price must be held against what is left, 4500 units,
    // and not against the balance from before.
    Tap("ItemBuff[1]/additionButton#btn");
    EXPECT_EQ(TextAt("ItemBuff[0]/LevellBL#text"), "1");
    EXPECT_FALSE(Economy().GetRingGrilItemData(1, 2)->gain);
    EXPECT_EQ(Units(), 4500);

    SetMoney(1'000'000 * kUnit);
    // The buttons are redrawn for the new balance before they are tapped.
    Send(Logic_RefreshBuyBtnMoneyShow);
    for (const char* row : {"ItemBuff[0]", "ItemBuff[0]", "ItemBuff[2]"}) Tap(std::string{row} + "/additionButton#btn");
    EXPECT_FALSE(Shows("ItemBuff[0]/additionButton#btn"));
    // Money is no obstacle here: only businesses 1 and 2 were stocked.
    EXPECT_FALSE(Economy().GetRingGrilItemData(1, 3)->gain) << "her business is not open";
}

TEST_F(LegacyPanels, SignInGiftsReachTheOpenBagOnce) {
    Economy().GetSignItemById(1)->extra = {1, 6};
    // The bag is opened first and stays open beneath the sign-in panel, so its rows must take up
    // the gifts as they come.
    Open("Backpack/BackpackPanel");
    Tap("Toggle1#tog");
    Open("Shop/SignInPanel");
    Tap("SignInPanel/signInBtn#btn");
    EXPECT_FALSE(Shows("SignInPanel/signInBtn#btn"));
    // The first extra is tapped twice and may be given only once, otherwise the number below would
    // be higher than 7.
    for (const char* row : {"ExtraItem[0]", "ExtraItem[0]", "ExtraItem[1]"}) {
        Tap(std::string{row} + "/getExtraRewardBtn#btn");
    }
    Tap("SignInPanel/closeBtn#btn");
    EXPECT_EQ(Economy().GetBackPackDic().at(1)->number, 7);
    // The record holds 7 while the row shows "2/5", so the label is not the plain number.
    EXPECT_EQ(TextAt("Item[0]/number#text"), "2/5");
    EXPECT_EQ(TextAt("Item[1]/number#text"), "0/10");
}

}  // namespace
}  // namespace ringside
