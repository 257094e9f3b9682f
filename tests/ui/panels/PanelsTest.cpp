#include "economy/boxers/BoxerManager.h"
#include "engine/canvas/controls/Button.h"
#include "framework/util/Money.h"
#include "services/ads/LocalAds.h"
#include "ui/main/MainScreenTest.h"

namespace ringside {
namespace {

using namespace LogicEvent;

/// Nobody works in this club, so the wallet holds only what the panels pay.
class Panels : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        SetMoney(0);
    }

    BigInteger MoneyOnceTheCoinsHaveLanded() {
        game.Wait(8);
        return Economy().GetCurMoney();
    }

    static BoxerPersonData& CurrentBoxer() { return *BoxerManager::Instance().currBoxer(); }
    static void FillTheBar() { BoxerManager::Instance().AddCurrBoxerExp(CurrentBoxer().MaxExp); }
};

TEST_F(Panels, EveryWayOutOfALevelUpPaysOnce) {
    struct Case {
        const char* button;
        bool adFails;
        int factor;
    };
    for (const Case& way : {Case{"GainBtn#btn", false, 1}, Case{"CloseButton#btn", false, 1},
                            Case{"doubleGainBtn#btn", false, 2}, Case{"doubleGainBtn#btn", true, 1}}) {
        SetMoney(0);
        FillTheBar();
        const int level = CurrentBoxer().Level;
        const BigInteger reward = CurrentBoxer().RewardGolds;
        LocalAds::Instance().failsToShow = way.adFails;
        Play("tap \"LevelUp#btn\"\nwait 0.5");
        game.Tap(way.button);
        game.TryTap(way.button);

        EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), reward * way.factor) << way.button;
        EXPECT_EQ(CurrentBoxer().Level, level + 1);
    }
}

TEST_F(Panels, TheRosterSignsOnlyTheNextBoxerAndFollowsTheWorld) {
    Play(R"(tap "HeadIcon#btn"
            wait 0.5
            expect hidden "leftBtn#btn"
            tap "rightBtn#btn"
            expect contains "UnlockDes#text" "to UnLock"
            expect hidden "signBtn#btn"
            tap "ReplaceBoxerPanel/closeBtn#btn")");
    while (!CurrentBoxer().IsMaxLevel) {
        FillTheBar();
        BoxerManager::Instance().LevelUpCurrBoxer();
    }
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
    EXPECT_EQ(Sight::FindAll("point/off#img").size(), BoxerManager::Instance().GetBoxersByWorldID(2).size());
}

TEST_F(Panels, AnOpenTierPanelSignsForTheWorldThatIsShown) {
    OpenModule(ModuleOpenConst::replaceBoxer);
    Play("give rooms 1\ntap \"MessagePanel/bg#btn\"\ngive world 2\nwait 4");
    const auto tier = Economy().GetReplaceBoxerItemById(2);
    SetMoney(Util::GetPowByString(tier->cost, true, true) - 1);
    game.Tap("ChangeBoxerPanel/signBtn#btn");
    EXPECT_FALSE(tier->gain);

    Economy().AddMoney(1, false);
    game.Tap("ChangeBoxerPanel/signBtn#btn");
    EXPECT_EQ(Economy().GetCurMoney(), 0);
    EXPECT_EQ(Economy().GetReplaceBoxerItemByWorldId(2), 1);
    EXPECT_EQ(Economy().GetReplaceBoxerItemByWorldId(1), 0);
}

TEST_F(Panels, TheFirstBoostIsFreeAndNothingIsBoughtWithoutItsDiamonds) {
    Play(R"(tap "Backpack#btn"
            wait 0.5
            expect text "BoostItem/stoneLbl#text" "0"
            tap "BoostItem/stoneBg#btn"
            wait 0.5
            tap "enter#btn"
            expect diamonds == 0)");
    const int seconds = Economy().GetBoostItemDataById(2)->param;
    EXPECT_GT(seconds, 0);

    // The diamonds go elsewhere while the dialog is open.
    Economy().SetStone(Economy().GetBoostItemById(2)->price);
    Play("tap \"BoostItem/stoneBg#btn\"\nwait 0.5");
    Economy().ReductStone(1);
    game.Tap("enter#btn");
    EXPECT_EQ(Economy().GetStone(), Economy().GetBoostItemById(2)->price - 1);
    EXPECT_LE(Economy().GetBoostItemDataById(2)->param, seconds);
}

TEST_F(Panels, AnOfflineOfferIsPaidOnceAndNeverLost) {
    Send(Logic_OpenOffLinePanel, {600, BigInteger{2000}});
    Send(Logic_OpenOffLinePanel, {600, BigInteger{100'000}});
    LocalAds::Instance().failsToShow = true;
    Play("wait 0.5\ntap \"doubleGainBtn#btn\"\nwait 1\nexpect visible \"OffLinePanel\"");

    // The plain reward is taken behind the advertisement.
    LocalAds::Instance().failsToShow = false;
    game.Tap("doubleGainBtn#btn");
    Sight::Find("OffLinePanel/gainBtn#btn")->GetComponent<Button>()->onClick();
    EXPECT_EQ(MoneyOnceTheCoinsHaveLanded(), 102'000);
}

}  // namespace
}  // namespace ringside
