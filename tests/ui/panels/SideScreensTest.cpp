/*
 * Drives secondary screens and scene scripts through the running game and checks what the player
 * would see. Most tests share one pattern: Play runs a script of opens, taps and waits, then the
 * test reads visible text, nodes or the economy. Where the screen alone can't prove a result, a
 * listener counts messages or a countdown target records its call. The boss tests open the
 * BossItem prefab first, because the helper that offers a boss refreshes a widget already on
 * screen. Waits are part of the checks, since many expectations hold only within a time window.
 */
#include "club/RoomManager.h"
#include "data/save/UserDataPrefs.h"
#include "data/save/UserVariable.h"
#include "energy/legacy/FlyingGifts.h"
#include "energy/legacy/ItemTriggers.h"
#include "energy/legacy/SceneScripts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "fight/legacy/BossPanels.h"
#include "fight/legacy/PlayerControl.h"
#include "framework/time/TimeManager.h"
#include "services/dev/LogComponent.h"
#include "ui/framework/Behaviours.h"
#include "ui/framework/legacy/WindWords.h"
#include "ui/main/MainScreenTest.h"

namespace ringside {
namespace {

using namespace LogicEvent;

// Counts deliveries of one event, whatever the arguments. The callback captures this, so the
// counter has to stay at one address while it listens; the tests create it with Make and keep the
// handle until they have read count.
struct MessageCounter : Object, Listener {
    explicit MessageCounter(std::string_view event) {
        Listen(event, [this](const Args&) { ++count; });
    }

    int count = 0;
};

// Target for a countdown callback, which takes an object and a member function. The flag shows
// that the callback ran, but not how often.
struct Alarm : Object {
    void Ring() { rang = true; }
    bool rang = false;
};

class SideScreens : public MainScreenTest {
protected:
    // Needs an open BossItem. The boss goes into the dictionary before its id is selected, so the
    // id has an entry by then. The fight panel shows these numbers as 5000 hit points and a clock
    // starting at 00:01:, from 90 seconds.
    static void OfferBoss(const std::shared_ptr<LevelItemData>& level) {
        const auto boss =
            std::make_shared<KillBossDataItem>(KillBossDataItem{.id = 77, .bossHP = {5, 1}, .countTIME = 90});
        (*UserDataPrefs::Maps().killBossDataDic)[boss->id] = boss;
        Economy().SetBossItemById(boss->id);
        Sight::Find("BossItem")->GetComponent<WidgetBehaviour>()->RefreshData({boss, level});
    }
};

TEST_F(SideScreens, LoginLeadsToTheTestViewWithItsTenWidgets) {
    Play(R"(open "Prefabs/UI/Login/LoginView" "Dialog"
            wait 0.5
            tap "LoginView/LoginButton#btn"
            until visible "TestView"
            wait 0.2)");
    EXPECT_EQ(TextAt("testlab#text"), "Test: Test UI");
    EXPECT_EQ(Sight::Find("TestView/Grid#go")->ChildCount(), 10);
    EXPECT_FALSE(Shows("LoginView"));
}

// The long drag must bring row 0020 into view and take row 0000 out of it, while tapping one
// section's head leaves the other section closed. The page view has to come to rest with Page1 on
// the viewport's own x, not where the 300 unit drag left it.
TEST_F(SideScreens, TheScrollWidgetsWorkByDragsAndTaps) {
    Play(R"(open "Prefabs/UI/Test/ScrollTestView" "Dialog"
            wait 1
            drag "Grid#scroll" 0 -700 1
            tap "Section1/Head#btn"
            wait 2
            expect text "Lines#go/0020/Text" "0020"
            expect hidden "Lines#go/0000"
            expect visible "Section1/Row"
            expect hidden "Section0/Row"
            open "Prefabs/UI/Test/PagesTestView" "Dialog"
            wait 1
            drag "Pages#scroll" -300 0
            wait 2)");
    EXPECT_NEAR(Sight::Find("Page1")->Position().x, Sight::Find("Pages#scroll")->Position().x, 0.1);
}

// Only the words around the value change with the language; 123456 has to survive the switch.
TEST_F(SideScreens, ALabelWithAValueFollowsTheLanguageButtons) {
    Play("open \"Scenes/LanguageTest\"\nuntil visible \"Dynamic\"\nwait 0.2\ntap \"Chinese\"");
    EXPECT_EQ(TextAt("Dynamic"), "测试：123456");
    Play("tap \"English\"");
    EXPECT_EQ(TextAt("Dynamic"), "Test: 123456");
}

TEST_F(SideScreens, TheAdvertisingHarnessLogsToItsConsole) {
    Play("open \"Scenes/AdsTest\"\nwait 1");
    // A reference to the live list, so it also shows entries logged by the tap below.
    const auto& lines = FindComponent<LogComponent>()->mLogs;
    Play("tap 750 370");  // InterIsReady, in the right-hand column.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("interstitial ad  isReady: True\r\n"), std::string::npos) << lines.back();
}

// The refreshes are a second apart, and the last is followed by its own one second wait. The cheer
// is therefore checked 2.8 seconds after the last refresh, when it must exist, and at 3.2 seconds,
// when its handle must be empty. Without the renewal it would be gone before the first check.
TEST_F(SideScreens, ACheerLastsWhileItIsRefreshed) {
    const Handle<Node> cheer = Instantiate("Prefabs/Effect/WindWords");
    for (int i = 0; i < 4; ++i) {
        cheer->GetComponent<WindWords>()->RefreshData();
        Play("wait 1");
    }
    Play("wait 1.8");
    EXPECT_TRUE(cheer);
    Play("wait 0.4");
    EXPECT_FALSE(cheer);
}

TEST_F(SideScreens, AFlyingGiftPaysItsItemsOrEndsAtItsTarget) {
    auto table = std::make_shared<std_randomEVENT>();
    table->varList = {std::make_shared<std_randomEVENT_data>(std_randomEVENT_data{1, {2, 3}, {1, 1}, 1, 0})};
    auto& spawner = *FindComponent<EntityControl>();
    spawner.data = table;
    spawner.StartRoutine(spawner.CloneAnim());
    Play("wait 20.5");
    // The handle follows this particular gift, so it turns false when the gift is destroyed even
    // if the spawner has put another one in obj.
    const Handle<Node> untapped = spawner.obj;
    ASSERT_TRUE(untapped);
    untapped->GetComponent<Fly>()->speed = 7;
    Play("wait 20");
    EXPECT_FALSE(untapped);

    const auto gains = Make<MessageCounter>(Logic_GainItem);
    ASSERT_TRUE(spawner.obj);
    const Node& eye = Camera::Main()->GetNode();
    // Puts the gift straight in front of the camera, so the projected tap hits it wherever its
    // flight had taken it.
    spawner.obj->SetPosition(eye.Position() - eye.Forward() * 10.0f);
    game.TapAt(Vector2{Camera::Main()->WorldToScreenPoint(spawner.obj->Position())});
    EXPECT_EQ(gains->count, 2);
    EXPECT_FALSE(spawner.obj);
}

// The first entry comes before setData and must send nothing, although the visitor already carries
// the tag. The total of 2 is read after both later entries.
TEST_F(SideScreens, AnItemTriggerAnnouncesOnlyItsTagAndOnlyWithARecord) {
    const auto shown = Make<MessageCounter>(Logic_ShowItemData);
    auto& trigger = Node::Create("Trigger").AddComponent<TriggerCheck>();
    Node& visitor = Node::Create("Visitor");
    visitor.SetTag("showItemData");
    trigger.OnTriggerEnter(visitor);
    EXPECT_EQ(shown->count, 0);

    trigger.setData(std::make_shared<UserVariable>(), 10, 1, 1, false);
    trigger.OnTriggerEnter(visitor);
    trigger.OnTriggerEnter(Node::Create("Stranger"));
    EXPECT_EQ(shown->count, 2);
}

// Counts children instead of visible nodes, 3.5 seconds after the tap, so a sparkle kept for reuse
// still counts.
TEST_F(SideScreens, TheOlderTapSparkleHasAPoolBesideTheToastLayers) {
    Node& host = Node::Create("Sparkles");
    host.AddComponent<ClickScreen>();
    Play("wait 0.1\ntap 540 1500\nwait 3.5");
    EXPECT_EQ(host.ChildCount(), 1);
}

TEST_F(SideScreens, AnUnlockedBossIsOnlyChosen) {
    Play("open \"Prefabs/UI/Shop/BossItem\" \"Dialog\"");
    // The test keeps the pointer it hands to the item, which lets it read isChoose after the tap.
    // With isUnlock left unset, as in the fight tests, the same tap opens the fight panel.
    const auto level = std::make_shared<LevelItemData>(LevelItemData{.id = 1, .isOpen = true, .isUnlock = true});
    OfferBoss(level);
    Play("tap \"BossHeadImage#btn\"\nwait 1");
    EXPECT_TRUE(level->isChoose);
    EXPECT_FALSE(Shows("KillBossScenePanel"));
}

TEST_F(SideScreens, TheBossFightShowsEveryHitAndEndsWithItsCountDown) {
    Play("open \"Prefabs/UI/Shop/BossItem\" \"Dialog\"");
    OfferBoss(std::make_shared<LevelItemData>(LevelItemData{.id = 1, .isOpen = true}));
    Play("tap \"BossHeadImage#btn\"\nuntil visible \"KillBossScenePanel\"\nwait 0.1");
    EXPECT_EQ(TextAt("hpLbl#text"), "5000");
    EXPECT_TRUE(TextAt("timeCount#text").starts_with("00:01:"));

    // Lowering the hit points changes the economy; the message then makes the panel show them.
    // Each hit's BloodLbl must be visible after 0.1 seconds and gone from the panel 0.6 seconds
    // later, so the second round proves that a new one appears.
    for (const char* left : {"4000", "3000"}) {
        Economy().ReductBossHp(1000);
        Send(Logic_RefreshBossHp);
        Play("wait 0.1");
        EXPECT_EQ(TextAt("hpLbl#text"), left);
        EXPECT_TRUE(Shows("BloodLbl#text"));
        Play("wait 0.6");
        EXPECT_FALSE(Sight::Find("KillBossScenePanel")->FindDescendant("BloodLbl#text"));
    }

    const auto hits = Make<MessageCounter>(Logic_AttackBoss);
    // Thirty taps in a row bring curTimeOffect down to 0.2, and 1.6 seconds without one bring it
    // back to 1.2. The hit count is only a lower bound.
    for (int i = 0; i < 30; ++i) Play("tap 100 1300");
    EXPECT_FLOAT_EQ(FindComponent<PlayerControl>()->curTimeOffect, 0.2f);
    Play("wait 1.6");
    EXPECT_FLOAT_EQ(FindComponent<PlayerControl>()->curTimeOffect, 1.2f);
    EXPECT_GE(hits->count, 2);

    // As long as the whole countdown, part of which has already run, so the fight must be over.
    Play("wait 90");
    EXPECT_FALSE(Shows("KillBossScenePanel"));
    EXPECT_TRUE(Shows("backGround"));
}

TEST_F(SideScreens, LeavingTheBossFightBringsBackTheClubAndItsTimers) {
    Play("tap \"BuildRoom#btn\"\nwait 2");
    ASSERT_EQ(RoomManager::Instance().CurrGroupRoomCount(), 1);
    const auto alarm = Make<Alarm>();
    // Set before the fight starts, so it can ring only if the countdown outlives the change to the
    // fight and back. The final 60 second wait covers its full length.
    TimeManager::SetCountDown(60, {alarm.Get(), &Alarm::Ring});

    Play("open \"Prefabs/UI/Shop/BossItem\" \"Dialog\"");
    OfferBoss(std::make_shared<LevelItemData>(LevelItemData{.id = 1, .isOpen = true}));
    Play(R"(tap "BossHeadImage#btn"
            until visible "KillBossScenePanel"
            wait 1
            expect hidden "EnergyDevice"
            tap "quit#btn"
            until visible "backGround"
            wait 1)");
    EXPECT_EQ(RoomManager::Instance().CurrGroupRoomCount(), 1);
    EXPECT_TRUE(Shows("BiochemicalLaboratory"));
    EXPECT_TRUE(Shows("MatchItemRender"));
    EXPECT_TRUE(Shows("RoomMenu"));

    // The whole chain runs again, and what the economy had set on the clock was kept.
    Play(R"(tap "ClickCollider"
            wait 7
            tap "EnergyDevice"
            until energy > 0 within 30
            wait 60)");
    EXPECT_TRUE(alarm->rang);
}

TEST_F(SideScreens, AnyReturnToTheClubsSceneEndsOnTheMainScreen) {
    Play(R"(open "Scenes/BossPk"
            wait 1
            open "Scenes/GameScene"
            wait 1)");
    // An exact count, because a main screen built twice would still pass a plain visibility check.
    EXPECT_EQ(Sight::FindAll("backGround").size(), 1u);
    EXPECT_TRUE(Shows("BiochemicalLaboratory"));
    Play("tap \"BuildRoom#btn\"\nwait 2");
    EXPECT_EQ(RoomManager::Instance().CurrGroupRoomCount(), 1);
}

TEST_F(SideScreens, WithoutABossTheFightFormStartsNoCountDown) {
    const std::string level = TextAt("Levle#text");
    // TextAt gives "(hidden)" for text that isn't shown. Without this check the comparison at the
    // end could match two hidden labels.
    ASSERT_NE(level, "(hidden)");
    Play("open \"Prefabs/UI/Boss/KillBossScenePanel\" \"Dialog\"\nwait 1");
    // No boss was offered in this test, so the refresh reaches a form with nothing to display; it
    // must stay open with its hit points hidden.
    Send(Logic_RefreshBossHp);
    Play("wait 2");
    EXPECT_TRUE(Shows("KillBossScenePanel/quit#btn"));
    EXPECT_FALSE(Shows("hpLbl#text"));

    // Its quit loads the club's scene over the club itself, which is built again.
    Play("tap \"quit#btn\"\nuntil visible \"backGround\"\nwait 1\ntap \"BuildRoom#btn\"\nwait 2");
    EXPECT_EQ(RoomManager::Instance().CurrGroupRoomCount(), 1);
    EXPECT_EQ(TextAt("Levle#text"), level);
}

}  // namespace
}  // namespace ringside
