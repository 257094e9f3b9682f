/*
 * Checks the main screen's counters, boosts, sound switch, feature buttons, offer bubbles and
 * signing celebration. The tests put values into the economy or send the event that announces a
 * change, let game time pass with Step and Wait, and then read the screen and the economy. Bubbles
 * come with an event that carries true and leave on false or once claimed, so the waits between
 * taps decide whether a tap meets a bubble at rest or still sliding.
 */
#include "data/SettingManager.h"
#include "economy/superemployees/SuperEmployeeFactors.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/input/Screen.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/LocalAds.h"
#include "ui/framework/UIManager.h"
#include "ui/main/MainScreenTest.h"

namespace ringside {
namespace {

using namespace LogicEvent;

class HudTest : public MainScreenTest {
protected:
    static void StartBoost(int id, int seconds) {
        const auto boost = Economy().GetBoostItemDataById(id);
        boost->isOpen = true;
        // param holds the seconds that remain and falls while the boost runs, so a test can read
        // the rest from it later.
        boost->param = seconds;
        Send(Logic_BuyBoostRefreshUI);
    }

    static void StartSpeedUp(int seconds) {
        Economy().SetWatchAdsParamTime(seconds);
        Send(Logic_BuyBoostRefreshUI);
    }

    /// Pulls the bubble out, asks for its advertisement and sits through it.
    void ClaimByAd(const std::string& head, const std::string& button) {
        game.Step(2);
        game.Tap(head);
        // The claim button can be tapped only once the bubble has slid out.
        game.Wait(0.3);
        game.Tap(button);
        // The extra seconds beyond the countdown leave time for the advertisement to close and the
        // reward to arrive.
        game.Wait(LocalAds::kCountDownSeconds + 4);
    }
};

TEST_F(HudTest, CreditsFlyingCoinsAsTheyArriveEvenWhileTheirCounterIsLocked) {
    const BigInteger money = Economy().GetCurMoney();
    const int diamonds = Economy().GetStone();
    // For money the sum is given apart from the number 20, and it is the 500,000 that must be
    // credited. The diamond call gives no sum, so its 7 is the amount itself.
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Money, 20, 500'000);
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Diamond, 7);
    // Nothing may be credited at the start of the flight.
    EXPECT_EQ(Economy().GetCurMoney(), money);
    game.Wait(4);
    EXPECT_EQ(Economy().GetCurMoney(), money + 500'000);
    EXPECT_EQ(Economy().GetStone(), diamonds + 7);

    // The counter's module is opened only now, after both credits have been checked, so they
    // cannot have depended on it.
    OpenModule(ModuleOpenConst::shopRechargeTopMoneyModule);
    SetMoney(1'234'500);
    game.Step();
    // The counter shows a hundredth of the stored amount: 1,234,500 becomes 12,345, shown as
    // 12.3K.
    EXPECT_EQ(TextAt("playerMoney#text"), "12.3K");
    EXPECT_EQ(TextAt("stoneLbl#text"), std::to_string(diamonds + 7));
}

TEST_F(HudTest, CoinsFlyBeneathAnOpenWindowUnlessTheyAreItsOwnReward) {
    OpenModule(ModuleOpenConst::shopRechargeTopMoneyModule);
    game.Tap("Backpack#btn");
    game.Wait(0.5);
    const Node& window = *Sight::Find("BoostPanel/bg");
    const Node& counter = *Sight::Find("stoneLbl#text");
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Diamond, 3);
    // back() is read right after each effect is created, so that it gives the newest one; the
    // assertion below confirms that two different effects were found.
    const Node& beneath = *Sight::Named("GetSuperMoneyEffect").back();
    Economy().CreateMoneyFlyEffect({}, FlyingCoin::Diamond, 3, 0, nullptr, true, CoinLayer::OverOpenWindows);
    const Node& over = *Sight::Named("GetSuperMoneyEffect").back();
    ASSERT_NE(&beneath, &over);
    game.Step(10);

    // Where each first appears among the pictures, from the back to the front.
    std::vector<CanvasSystem::Placed> placed = Shared<CanvasSystem>().Collect();
    // Climbs from each drawn element through its parents and returns the index of the first
    // picture that belongs to root. A higher index lies further to the front, and -1 means that
    // nothing of root is drawn.
    const auto depth = [&placed](const Node& root) {
        for (std::size_t index = 0; index < placed.size(); ++index) {
            for (const Node* node = &placed[index].element->GetNode(); node; node = node->Parent()) {
                if (node == &root) return static_cast<int>(index);
            }
        }
        return -1;
    };
    // Once the counter is known to be drawn, the chain of strict comparisons covers the rest: an
    // effect or window that is not drawn would yield -1 and fail.
    ASSERT_GE(depth(counter), 0);
    EXPECT_LT(depth(counter), depth(beneath));
    EXPECT_LT(depth(beneath), depth(window));
    EXPECT_LT(depth(window), depth(over));

    // A window that comes in while they fly covers them too.
    Play(R"(open "Prefabs/UI/Room/ClubSummary"
            wait 0.2)");
    const Node& next = *Sight::Find("ClubSummary");
    // The lambda holds the list by reference, so filling it again is enough for depth to see the
    // new window.
    placed = Shared<CanvasSystem>().Collect();
    EXPECT_LT(depth(over), depth(next));
}

TEST_F(HudTest, BoostsAddUpAndEndOneByOne) {
    EXPECT_FALSE(Shows("mult#text"));
    StartBoost(5, 9);
    StartBoost(2, 3);
    // A repeated refresh must not add the boosts again: 5 + 2 stays 7. The countdown follows the
    // boost that ends first, the one with 3 seconds.
    Send(Logic_BuyBoostRefreshUI);
    game.Step();
    EXPECT_EQ(TextAt("mult#text"), "x7");
    EXPECT_EQ(TextAt("countTime#text"), "00m03s");

    // After 5 seconds the 3-second boost is over and the 9-second one has about 4 left; the next 5
    // seconds end that one too.
    game.Wait(5);
    EXPECT_EQ(Economy().GetRewardMultly(), 5);
    EXPECT_FALSE(Economy().GetBoostItemDataById(2)->isOpen);
    EXPECT_NEAR(Economy().GetBoostItemDataById(5)->param, 4, 1);
    EXPECT_TRUE(Shows("countTime#text"));

    game.Wait(5);
    EXPECT_EQ(Economy().GetRewardMultly(), 1);
    EXPECT_FALSE(Shows("mult#text"));
    EXPECT_FALSE(Shows("countTime#text"));
}

TEST_F(HudTest, TimeInTheBackgroundStaysSpent) {
    StartSpeedUp(600);
    game.Away(200);
    game.Wait(2);
    // 600 seconds less 200 away and 2 waited leaves 398.
    EXPECT_NEAR(Economy().GetWatchCurTime(), 398, 2);
}

TEST_F(HudTest, TheSpeedUpTakesAwayWhatItAdded) {
    Shared<SuperEmployeeFactors>().AdsAccelerate = 1.5f;
    StartBoost(5, 60);
    StartSpeedUp(2);
    EXPECT_EQ(Economy().GetRewardMultly(), 8);
    // The speed-up brought 3 on top of the boost's 5. The factor is now changed while it runs, yet
    // its end must take off the same 3 and return to 5, not an amount worked out from the new
    // factor.
    Shared<SuperEmployeeFactors>().AdsAccelerate = 3;
    game.Wait(3);
    EXPECT_EQ(Economy().GetRewardMultly(), 5);
}

TEST_F(HudTest, SwitchesTheSound) {
    game.Tap("closeVoiceBtn#btn");
    EXPECT_EQ(SettingManager::SoundVolume(), 0);
    game.Tap("openVoiceBtn#btn");
    EXPECT_EQ(SettingManager::SoundVolume(), 1);
    EXPECT_TRUE(Shows("closeVoiceBtn#btn"));
}

TEST_F(HudTest, AButtonAppearsWhenItsFeatureOpens) {
    const std::pair<int, const char*> gates[] = {{ModuleOpenConst::ClubModule, "signInBtn#btn"},
                                                 {ModuleOpenConst::watchAdsModule, "boostBtn#btn"},
                                                 {ModuleOpenConst::changeWorld, "matchBtn#btn"},
                                                 {ModuleOpenConst::LuckyWheel, "luckyWheelBtn#btn"},
                                                 {ModuleOpenConst::SuperEmployee, "surperEmployeeBtn#btn"}};
    for (const auto& [module, button] : gates) {
        // Compared with the module's state instead of plain false, because a feature may already
        // be open when the test begins.
        EXPECT_EQ(Shows(button), Economy().IsModuleOpen(module)) << button;
        OpenModule(module);
        game.Step();
        EXPECT_TRUE(Shows(button)) << button;
    }
}

TEST_F(HudTest, TheSponsorPaysWhatHeShows) {
    // Starting from nothing, the counter must afterwards read exactly like the offer, so the two
    // texts can be compared directly.
    SetMoney(0);
    Send(Channel(Logic_ModuleOpen, ModuleOpenConst::GoldsRewardAds));
    OpenModule(ModuleOpenConst::GoldsRewardAds);
    game.Step(2);
    game.Tap("moneyhead#btn");
    game.Wait(0.3);
    const std::string offer = TextAt("gainMoneyNum#text");
    game.Tap("gainBtn#btn");
    game.Wait(4);
    EXPECT_EQ(TextAt("playerMoney#text"), offer);
    EXPECT_FALSE(Shows("moneyhead#btn"));
}

TEST_F(HudTest, TheOtherOffersAreTakenByAdvertisement) {
    const int diamonds = Economy().GetStone();
    // The amount is announced before the bubble appears, and the claim must credit just these 7.
    Send(Logic_RefreshCashGainMoney, {7});
    Send(Logic_ShowSuperCashUI, {true});
    ClaimByAd("cashhead#btn", "gainCashBtn#btn");
    EXPECT_EQ(Economy().GetStone(), diamonds + 7);

    Send(Logic_ShowSuperBuffUI, {true});
    ClaimByAd("buffhead#btn", "gainBuffBtn#btn");
    EXPECT_TRUE(Shows("Finger#go"));

    OpenModule(ModuleOpenConst::watchAdsModule);
    Send(Channel(Logic_ModuleOpen, ModuleOpenConst::watchAdsModule));
    ClaimByAd("starHead#btn", "inviteBtn#btn");
    EXPECT_TRUE(Shows("SupuerBoxer#go"));
    EXPECT_FALSE(Shows("starHead#btn"));
}

TEST_F(HudTest, ABubbleReturnsToItsPlaceHoweverItLeft) {
    struct Case {
        std::string_view showEvent;
        const char* head;
        const char* claim;
    };
    // The advertisements fail, so a claim must earn nothing, which the diamond count at the end
    // confirms. The bubble still has to leave and come back properly.
    LocalAds::Instance().failsToShow = true;
    const int diamonds = Economy().GetStone();
    // A null claim means that the bubble is called off by its event while pulled out; the other
    // cases leave through a claim button.
    for (const auto& [showEvent, head, claim] : {Case{Logic_ShowSponsorUI, "moneyhead#btn", nullptr},
                                                 Case{Logic_ShowSponsorUI, "moneyhead#btn", "gainDoubleBtn#btn"},
                                                 Case{Logic_ShowSuperCashUI, "cashhead#btn", "gainCashBtn#btn"}}) {
        Send(showEvent, {true});
        game.Step(2);
        // Noted before the bubble is pulled out. If it kept the pulled-out offset when it left, it
        // would return at another x.
        const float place = Sight::Find(head)->Position().x;
        game.Tap(head);
        if (claim) {
            game.Wait(0.3);
            game.Tap(claim);
        } else {
            Send(showEvent, {false});
        }
        game.Wait(1);
        ASSERT_FALSE(Shows(head));

        Send(showEvent, {true});
        game.Step(2);
        EXPECT_FLOAT_EQ(Sight::Find(head)->Position().x, place) << head;
        Send(showEvent, {false});
    }
    EXPECT_EQ(Economy().GetStone(), diamonds);
}

// A bubble that comes takes the first place in the column. Were the column to move at once, the new bubble's head
// would take the place of the video button under the finger, and the offer the player meant would slip away.
TEST_F(HudTest, AnOfferThatComesLeavesTheOneThatIsOutWhereItIs) {
    // The cash bubble is put away first, so that its later arrival really is a newcomer to the
    // column.
    Send(Logic_ShowSuperCashUI, {false});
    Send(Logic_RefreshSponsorGainMoney, {BigInteger{100}});
    Send(Logic_ShowSponsorUI, {true});
    game.Step(2);
    game.Tap("moneyhead#btn");
    game.Wait(0.5);
    // The point is fixed before the second bubble comes, and the later tap goes to this point, not
    // to the node. That is how a finger already on its way would land.
    const auto video = Sight::TapPoint(*Sight::Find("gainDoubleBtn#btn"));
    ASSERT_TRUE(video);

    Send(Logic_ShowSuperCashUI, {true});
    game.Step(2);
    game.TapAt(*video);
    // Only a tap that still met the video button starts the advertisement.
    EXPECT_TRUE(GameMain::AdsMgr::Instance().IsLookAds());
    game.Wait(LocalAds::kCountDownSeconds + 2);
    EXPECT_FALSE(Shows("moneyhead#btn"));
}

// Pulled out, every card shows whole, its border and its buttons inside the screen.
TEST_F(HudTest, TheCardsPulledOutKeepWithinTheScreen) {
    // 999 followed by 161 zeros, a sum of 164 digits, puts the card's layout to the test with a
    // huge amount.
    Send(Logic_RefreshSponsorGainMoney, {BigInteger{999} * BigInteger::Pow(10, 161)});
    for (const auto& [showEvent, content, head] : {std::tuple{Logic_ShowSponsorUI, "sponsor#go", "moneyhead#btn"},
                                                   std::tuple{Logic_ShowSuperCashUI, "cash#go", "cashhead#btn"},
                                                   std::tuple{Logic_ShowSuperBuffUI, "buff#go", "buffhead#btn"}}) {
        Send(showEvent, {true});
        game.Step(2);
        game.Tap(head);
        game.Wait(0.5);
        const Node& card = *Sight::Named(content).at(0);
        const auto place = ScreenRect(*card.Find("Card"));
        ASSERT_TRUE(place);
        EXPECT_LE(place->max.x, Screen::Size().x) << content;
        for (const Button* button : card.GetComponentsInChildren<Button>()) {
            const auto place = ScreenRect(button->GetNode());
            // Besides ending within the right edge, each button must offer a point where a tap can
            // reach it.
            EXPECT_TRUE(place && place->max.x <= Screen::Size().x && Sight::TapPoint(button->GetNode()))
                << button->GetNode().Path();
        }
        // Each card is put away before the next one is pulled out.
        Send(showEvent, {false});
    }
}

TEST_F(HudTest, TheStarHeadFidgetsByWhereItStandsNotWhereItSlides) {
    const auto star = std::make_shared<StarBoxerItemData>();
    star->id = Economy().GetCurMatchId();
    star->State = StarState::CanInvite;
    Send(Logic_RefreshStarPanel, {star});
    game.Step(2);
    // The fidget counts as running while the head's Animation component is enabled.
    const auto fidgets = [] { return Sight::Named("startInvite#go").at(0)->GetComponent<Animation>()->IsEnabled(); };

    // Tapped back before it got out: the head stays still, as the first tap left it. The finger lands on the
    // moving head, which a tap of the script cannot do.
    const auto tapWhileMoving = [] { Sight::Named("starHead#btn").at(0)->GetComponent<Button>()->onClick(); };
    game.Tap("starHead#btn");
    tapWhileMoving();
    game.Wait(0.5);
    EXPECT_FALSE(fidgets());
    // Pulled out and back once it stood out: it fidgets again at the edge.
    game.Tap("starHead#btn");
    game.Wait(0.5);
    game.Tap("starHead#btn");
    EXPECT_TRUE(fidgets());
    // Pulled out and tapped again at once: it fidgets where it stays, pulled out.
    game.Wait(0.5);
    game.Tap("starHead#btn");
    game.Wait(0.5);
    // The head must be still here, pulled out and at rest; otherwise the check after the two quick
    // taps would prove nothing.
    ASSERT_FALSE(fidgets());
    // The first tap sends the bubble back and the second turns it round before it arrives, so it
    // ends pulled out, near a local x of 30.
    tapWhileMoving();
    tapWhileMoving();
    game.Wait(0.5);
    EXPECT_TRUE(fidgets());
    EXPECT_NEAR(Sight::Named("startInvite#go").at(0)->LocalPosition().x, 30, 1);

    // A state the bubble does not know leaves it as it is.
    star->State = static_cast<StarState>(7);
    Send(Logic_RefreshStarPanel, {star});
    game.Step();
    EXPECT_TRUE(Shows("starHead#btn"));
}

TEST_F(HudTest, TheSigningIsCelebratedOnceAndAgainAfterItWasClosedByAnother) {
    // Takes the tier right after the current one and marks it as gained, so the panel has a step
    // to show: from x1 to x2.5.
    const auto tier = Economy().GetReplaceBoxerItemById(Economy().GetCurReplaceBoxer()->id + 1);
    tier->gain = true;
    tier->mu = 2.5;
    Send(Logic_OpenDocEffectPanel);
    // The second event arrives before the panel has been closed and must not open another.
    Send(Logic_OpenDocEffectPanel);
    game.Wait(0.5);
    EXPECT_EQ(Sight::FindAll("ChangeBaseEffect").size(), 1U);
    EXPECT_EQ(TextAt("FrontText#text"), "x1");
    EXPECT_EQ(TextAt("CurText#text"), "x2.5");

    // Closed through the manager, not by the panel's own button. The next event must still open
    // it; a leftover note that it is showing would block that, and the tap below would find no
    // button.
    UIManager::Instance().CloseUIForm(UIManager::Instance().GetUIForm("Prefabs/UI/ChangeBoxer/ChangeBaseEffect"));
    game.Step(2);
    Send(Logic_OpenDocEffectPanel);
    game.Wait(0.5);
    game.Tap("ColseButton#btn");
    game.Step(2);
    EXPECT_FALSE(Shows("ChangeBaseEffect"));
    // Sent when the panel is already gone, this must pass without effect.
    Send(Logic_CloseDocEffectPanel);
}

}  // namespace
}  // namespace ringside
