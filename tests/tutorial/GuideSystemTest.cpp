/*
 * Launches small tables of guides and checks how each one moves from Lock through Active and
 * Runing to Over, also across a killed or reloaded game. Events and room counts drive the states,
 * and a step or short wait between them matters, because some changes come only with a later
 * frame. The later tests cover what the states decide on screen: which marker's arrow shows, which
 * repeating hint may show, and when a room's own arrow has to give way. Hints are tested on a
 * GuideProcess that the test makes itself.
 */
#include "club/RoomManager.h"
#include "club/rooms/RoomView.h"
#include "club/tower/RoomGroup.h"
#include "engine/scene/Templates.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/util/Util.h"
#include "tutorial/GuideProcess.h"
#include "tutorial/TutorialTest.h"

namespace ringside {
namespace {

using enum EGuideState;

class GuideSystemTest : public TutorialTest {
protected:
    static Row OnEvent(int id, std::string event) {
        return {.id = id, .rule = EGuideOpen::Event, .opensOn = std::move(event), .endsOn = "Done"};
    }

    /// A screen with the button "Target", which carries a forced marker, and the button "Other".
    static Node& ShowButtons(int markerId) {
        // The id is part of the path and of the node's name, so one test can show several of these
        // screens and address each, such as "Buttons901/Target".
        const std::string path = fmt::format("Test/Buttons{}", markerId);
        Resources().Add(path + ".xml", fmt::format(R"(<node name="Buttons{0}"><Canvas sortingOrder="5000"/>
            <node name="Target" size="200 200"><Button/><node name="guide" use="Guide/Marker" sid="{0}" force="true"/></node>
            <node name="Other" position="0 -400" size="200 200"><Button/></node></node>)",
                                                   markerId));
        return *Instantiate(path);
    }

    /// A button with marker 41 opens a window with marker 141. While it is open, only the second arrow shows.
    void ShowWindowAfterOpener(const std::vector<Row>& rows);
};

TEST_F(GuideSystemTest, GuidesFollowTheirRulesAndOpenModules) {
    // 902 opens when 901 is over, 903 at three rooms, and 904 on an event, twice. 905 names no
    // guide that could end, so it must stay locked to the last line.
    Launch({{.id = 901, .endsOn = "Done", .modules = "6, 999"},
            {.id = 902, .opensOn = "901", .endsOn = "Done"},
            {.id = 903, .kind = EGuide::NullFram, .rule = EGuideOpen::RoomCount, .opensOn = "3"},
            {.id = 904, .rule = EGuideOpen::Event, .opensOn = "Go", .endsOn = "Again", .runs = 2},
            {.id = 905, .opensOn = "no number"}});
    EXPECT_EQ(State(901), Runing);
    EXPECT_FALSE(GameManager::Instance().IsModuleOpen(6));

    GuideSystem::SendGuideEvent("Done");
    EXPECT_EQ(State(901), Over);
    EXPECT_TRUE(GameManager::Instance().IsModuleOpen(6));
    GuideSystem::SendGuideEvent("Done");
    // 902 became Active when 901 ended and runs only from the next step, so the second "Done" does
    // not end it.
    EXPECT_EQ(State(902), Active) << "it counts nothing before it runs";
    game.Step();
    EXPECT_EQ(State(902), Runing);

    Guides().SendRoomCount(2);
    EXPECT_EQ(State(903), Lock);
    Guides().SendRoomCount(3);
    // This kind has no end event in its row and finishes by itself shortly after it opens.
    game.Wait(0.2);
    EXPECT_EQ(State(903), Over);

    // With two runs allowed, the first end puts the guide back to Lock, where "Go" can open it
    // again; the second leaves it Over.
    for (const EGuideState afterRun : {Lock, Over}) {
        Guides().SendStarEvnet("Go");
        game.Step();
        GuideSystem::SendGuideEvent("Again");
        EXPECT_EQ(State(904), afterRun);
    }
    EXPECT_EQ(State(905), Lock);
}

// A game saved before guides were added between 901 and 902 has reached 902, and one saved before 921 ended has not
// reached the guide added after it.
TEST_F(GuideSystemTest, AddedGuidesThatASavedGameIsPastAreOver) {
    const Row first{.id = 901, .endsOn = "First"};
    const Row other{.id = 921, .endsOn = "Other"};
    // Two separate chains. By the kill, 902 has been reached in the first, while the second still
    // stands at 921.
    Launch({first, {.id = 902, .opensOn = "901"}, other, {.id = 922, .opensOn = "921"}});
    GuideSystem::SendGuideEvent("First");
    game.Step();
    game.Kill();

    // The new table puts 911 and 912 between 901 and 902, and 931 between 921 and 922.
    Launch({first,
            {.id = 911, .opensOn = "901"},
            {.id = 912, .opensOn = "911"},
            {.id = 902, .opensOn = "912"},
            other,
            {.id = 931, .opensOn = "921", .endsOn = "Added"},
            {.id = 922, .opensOn = "931"}});
    // The save knows nothing of 911 and 912, but 902 behind them was reached, so they count as
    // over and do not hold it up.
    for (const int id : {901, 911, 912}) EXPECT_EQ(State(id), Over) << id;
    for (const int id : {902, 921}) EXPECT_EQ(State(id), Runing) << id;
    // Here 921 had not ended, so the added guide still lies ahead, and 922 now waits for it.
    for (const int id : {931, 922}) EXPECT_EQ(State(id), Lock) << id;

    // Shows that the added guide really plays, and that the old one follows only after it.
    GuideSystem::SendGuideEvent("Other");
    game.Step();
    EXPECT_EQ(State(931), Runing);
    GuideSystem::SendGuideEvent("Added");
    game.Step();
    EXPECT_EQ(State(922), Runing);
}

TEST_F(GuideSystemTest, InterruptedGuidesStartOverOrAreDropped) {
    // Some unfinished guides begin again after a kill and others are given up, depending on their
    // ids. The table holds both sorts.
    const std::vector<Row> table{{.id = 901, .endsOn = "First"},
                                 {.id = 902, .opensOn = "901"},
                                 {.id = 27},
                                 {.id = 28, .opensOn = "27"},
                                 {.id = 50},
                                 {.id = 903, .rule = EGuideOpen::RoomCount, .opensOn = "3"}};
    Launch(table);
    GuideSystem::SendGuideEvent("First");
    game.Step();
    Guides().SendRoomCount(3);
    game.Kill();

    Launch(table);
    // 901 had ended properly. 27 and 50 were cut off, and 28, which waits for 27, is over along
    // with it.
    for (const int id : {901, 27, 28, 50}) EXPECT_EQ(State(id), Over) << id;
    // 903 runs again although no room count is sent in this run.
    for (const int id : {902, 903}) EXPECT_EQ(State(id), Runing) << id;
}

TEST_F(GuideSystemTest, ASavedGuideWithoutARowIsKeptButPlaysNoPart) {
    const Row low{.id = 901, .kind = EGuide::MoveCamera, .numbers = "4", .endsOn = "Done"};
    const Row high{.id = 902, .kind = EGuide::MoveCamera, .numbers = "7", .endsOn = "Done"};
    // Kept between calls, so a start that sends no message would return the old height; the
    // expected 7 and then 4 would show that.
    float height = 0;
    const auto placeCamera = [&] {
        // The handler is held in a variable because the same one has to be handed to
        // RemoveEventListener.
        const MsgDispatcher::EventHandler note = Unowned([&](const Args& args) { height = args.Get<float>(0); });
        MsgDispatcher::AddEventListener(LogicEvent::Logic_GuideMoveCamera, note);
        // Starting the system once more makes it send the camera message that the listener
        // records.
        GuideSystem::StartGuideSystem();
        MsgDispatcher::RemoveEventListener(LogicEvent::Logic_GuideMoveCamera, note);
        return height;
    };
    Launch({low, high});
    // Both guides run from the start and end on the same event. The later one then decides the
    // height, which is 7.
    GuideSystem::SendGuideEvent("Done");
    EXPECT_EQ(placeCamera(), 7);
    game.Quit();

    Launch({low});
    // Without its row the guide reads as locked, and the camera goes by 901 alone.
    EXPECT_EQ(State(902), Lock);
    EXPECT_EQ(placeCamera(), 4);
    game.Quit();

    Launch({low, high});
    // The state was kept through the run without the row, so it counts again once the row is back.
    EXPECT_EQ(State(902), Over);
}

TEST_F(GuideSystemTest, AMarkerGuideWaitsForAllItsMarkers) {
    Launch({{.id = 901, .numbers = "901, 902", .endsOn = "Done"}});
    // Only the first of the two markers exists now. The guide stays Active, yet the arrow already
    // shows and the forced marker already blocks the other button.
    ShowButtons(901);
    game.Step(2);
    EXPECT_EQ(State(901), Active);
    Play(R"(expect visible "Buttons901/Pointer"
            expect tappable "Buttons901/Target")");
    EXPECT_FALSE(game.TryTap("Buttons901/Other"));

    Node& window = ShowButtons(902);
    game.Step(2);
    EXPECT_EQ(State(901), Runing);

    // The second screen has its buttons in the same places, so it is removed before the taps on
    // the first are checked.
    DestroyImmediate(window);
    GuideSystem::SendGuideEvent("Done");
    Play(R"(expect hidden "Buttons901/Pointer"
            expect tappable "Buttons901/Other")");
}

// Works for one guide with both markers and for two guides with one each. The last row has to be
// the one that lists marker 141, since its state is checked while the window is open.
void GuideSystemTest::ShowWindowAfterOpener(const std::vector<Row>& rows) {
    Launch(rows);
    Resources().Add("Test/Window.xml", R"(<node name="Screen"><Canvas sortingOrder="5000"/>
        <node name="Open" size="200 200"><Button/><node name="guide" use="Guide/Marker" sid="41"/></node>
        <node name="Window" active="false">
          <node name="Buy" size="200 200"><Button/><node name="guide" use="Guide/Marker" sid="141"/></node></node></node>)");
    Node& screen = *Instantiate("Test/Window");
    game.Step();
    const Node* opener = screen.Find("Open/guide/ArrowTarget");
    const Node* inWindow = screen.Find("Window/Buy/guide/ArrowTarget");
    ASSERT_TRUE(opener && inWindow);
    EXPECT_TRUE(opener->ActiveSelf()) << "the window's marker is not there yet";

    Node& window = *screen.Find("Window");
    // The second round shows that closing the window resets everything needed to open it again.
    for (int time = 0; time < 2; ++time) {
        window.SetActive(true);
        // The window's marker gets two frames to register and take over the arrow; after closing,
        // one frame has to be enough to give it back.
        game.Step();
        game.Step();
        EXPECT_EQ(State(rows.back().id), Runing);
        EXPECT_TRUE(inWindow->ActiveInHierarchy());
        EXPECT_FALSE(opener->ActiveSelf()) << "one arrow, in the open window, time " << time;
        window.SetActive(false);
        game.Step();
        EXPECT_TRUE(opener->ActiveSelf()) << "the window is closed, time " << time;
    }
    GuideSystem::SendGuideEvent("Done");
    // No step in between: the arrow must be gone as soon as the guide ends.
    EXPECT_FALSE(opener->ActiveSelf());
}

TEST_F(GuideSystemTest, AnArrowWaitsBeneathTheWindowThatItOpens) {
    ShowWindowAfterOpener({{.id = 901, .numbers = "41, 141", .endsOn = "Done"}});
}

TEST_F(GuideSystemTest, AnArrowWaitsBeneathTheWindowThatAnotherGuidePointsInto) {
    ShowWindowAfterOpener(
        {{.id = 901, .numbers = "41", .endsOn = "Done"}, {.id = 902, .numbers = "141", .endsOn = "Done"}});
}

TEST_F(GuideSystemTest, AWindowOverAnArrowPointsAtItsWayOnWhileThatArrowIsShown) {
    // The guide lists only marker 901. No row lists 902, so that marker can show its arrow only
    // through its leadsTo.
    Launch({{.id = 901, .numbers = "901", .rule = EGuideOpen::Event, .opensOn = "Go", .endsOn = "Done"}});
    Resources().Add("Test/Covered.xml", R"(<node name="Screen"><Canvas sortingOrder="5000"/>
        <node name="Target" size="200 200"><Button/><node name="guide" use="Guide/Marker" sid="901"/></node>
        <node name="Window">
          <node name="Close" size="200 200"><Button/>
            <node name="guide" use="Guide/Marker" sid="902" leadsTo="901"/></node></node></node>)");
    Node& screen = *Instantiate("Test/Covered");
    game.Step(2);
    const Node* covered = screen.Find("Target/guide/ArrowTarget");
    const Node* wayOn = screen.Find("Window/Close/guide/ArrowTarget");
    ASSERT_TRUE(covered && wayOn);
    EXPECT_FALSE(wayOn->ActiveSelf()) << "no guide points yet";

    Guides().SendStarEvnet("Go");
    game.Step(2);
    ASSERT_EQ(State(901), Runing);
    Node& window = *screen.Find("Window");
    // Starts with the window open, closes it and opens it again, so both directions are checked
    // twice.
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(wayOn->ActiveSelf()) << "time " << time;
        EXPECT_FALSE(covered->ActiveSelf()) << "one arrow, in the window, time " << time;
        window.SetActive(false);
        game.Step();
        EXPECT_TRUE(covered->ActiveSelf()) << "the window is closed, time " << time;
        window.SetActive(true);
        game.Step();
    }
    // The window is closed while the guide ends, so its marker is inactive at that moment. It must
    // not come back with the arrow it had before.
    window.SetActive(false);
    game.Step();
    GuideSystem::SendGuideEvent("Done");
    window.SetActive(true);
    game.Step();
    EXPECT_FALSE(wayOn->ActiveSelf()) << "the guide ended while the window was closed";
    EXPECT_FALSE(covered->ActiveSelf());
}

TEST_F(GuideSystemTest, TheBoxerGuideKeepsOutOfTheWayOfHiring) {
    // 17 and 22 run from the start, and only 22 ends on "Skill". While it runs, the event must not
    // open 38.
    Launch({{.id = 17}, {.id = 22, .endsOn = "Skill"}, OnEvent(38, "Ready")});
    Guides().SendStarEvnet("Ready");
    game.Step();
    EXPECT_EQ(State(38), Lock);

    GuideSystem::SendGuideEvent("Skill");
    // The event is sent anew now that 22 is over, and this time it opens 38.
    Guides().SendStarEvnet("Ready");
    game.Step();
    EXPECT_EQ(State(38), Runing);
}

TEST_F(GuideSystemTest, ALevelHintWithoutAnArrowDoesNotHoldTheBoxerGuideBack) {
    // 17 and 22 have rows but wait for an event that never comes, so they stay locked and cannot
    // be what holds 38 back.
    Launch({OnEvent(17, "Never"), OnEvent(22, "Never"), OnEvent(38, "Ready")});
    // Set before Init, so no message is needed to tell the hints of it.
    GameManager::Instance().GetModuleStatu(ModuleOpenConst::OpenLoopGuid)->isopen = true;
    const auto hints = Make<GuideProcess>();
    hints->Init();
    bool shown = false;
    hints->RegisteredLoopGuide(ELoopGuide::Worker, Unowned([&] { shown = true; }), Unowned([&] { shown = false; }));
    hints->RequestOpenLoopGuide(ELoopGuide::Worker);
    ASSERT_TRUE(shown);

    // No room's window is open, so nothing shows the level hint.
    hints->RequestOpenLoopGuide(ELoopGuide::RoomLv);
    EXPECT_FALSE(shown) << "the level hint is first, though it has no arrow";
    EXPECT_EQ(hints->currLoppGuide, ELoopGuide::Worker) << "the kind shown is the one shown before";
    Guides().SendStarEvnet("Ready");
    game.Step();
    EXPECT_EQ(State(38), Runing);

    // Using the level hint clears its request, and the worker's, which was never used, shows
    // again.
    hints->UseLoopGuide(ELoopGuide::RoomLv);
    EXPECT_TRUE(shown);
}

TEST_F(GuideSystemTest, TheSecondWorldIsPointedOutOnceItIsAffordable) {
    Launch({OnEvent(901, GuideConst::StarEvent::CanUnLockWorld)});
    const std::string price = GameManager::Instance().GetMatchItemDataById(2)->condition;
    // The money suffices, but the guide stays locked until the map's module is open too.
    Play("give money " + price);
    EXPECT_EQ(State(901), Lock) << "the map is still hidden";

    // Taking one unit of "give money" as 100 here, this is two units short. After the first, 100
    // is still missing; after the second the sum equals the price, which is enough.
    GameManager::Instance().SetMoney(Util::GetPowByString(price, true) - 200);
    Play("send Logic_SendModuleOpen 8\ngive money 1");
    EXPECT_EQ(State(901), Lock);
    Play("give money 1");
    EXPECT_EQ(State(901), Runing);
}

TEST_F(GuideSystemTest, OneHintShowsAtATime) {
    Launch({{.id = 22, .endsOn = "Skill"}});
    // Changes the flag first and then announces it, so a listener that reads the flag on the
    // message finds the new value.
    const auto setHints = [](bool on) {
        GameManager::Instance().GetModuleStatu(ModuleOpenConst::OpenLoopGuid)->isopen = on;
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::OpenLoopGuid));
    };
    const auto hints = Make<GuideProcess>();
    hints->Init();
    std::set<ELoopGuide> shown;
    using enum ELoopGuide;
    // Each `gone` dies at the end of its round. Were its pair to keep the place, the callbacks
    // registered next would never run and `shown` would stay empty.
    for (const ELoopGuide kind : {RoomLv, Worker, Boxer}) {
        // The pair of an owner that is gone gives way to the next.
        const auto gone = Make<Object>();
        hints->RegisteredLoopGuide(kind, {gone.Get(), [] {}}, {gone.Get(), [] {}});
    }
    for (const ELoopGuide kind : {RoomLv, Worker, Boxer}) {
        hints->RegisteredLoopGuide(kind, Unowned([&, kind] { shown.insert(kind); }),
                                   Unowned([&, kind] { shown.erase(kind); }));
    }

    hints->RequestOpenLoopGuide(Worker);
    setHints(true);
    EXPECT_TRUE(shown.empty()) << "a request is not kept for later";

    // Requested from the lowest rank to the highest. The worker's hint beats the boxer's, and the
    // level hint would beat both if guide 22 were not running.
    for (const ELoopGuide kind : {Boxer, Worker, RoomLv}) hints->RequestOpenLoopGuide(kind);
    EXPECT_EQ(shown, std::set{Worker}) << "the skill guide holds the level hint back";
    GuideSystem::SendGuideEvent("Skill");
    // The second pass shows that a used hint can be requested again and then takes the place of a
    // lower one.
    for (int time = 0; time < 2; ++time) {
        hints->RequestOpenLoopGuide(RoomLv);
        EXPECT_EQ(shown, std::set{RoomLv});
        hints->UseLoopGuide(RoomLv);
    }
    // The boxer's request from above is still open, so its hint follows once the worker's is used.
    // The new request for the worker does not push it aside.
    hints->UseLoopGuide(Worker);
    hints->RequestOpenLoopGuide(Worker);
    EXPECT_EQ(shown, std::set{Boxer});

    setHints(false);
    EXPECT_TRUE(shown.empty());
}

TEST_F(GuideSystemTest, HintsWaitWhileTheCoachSpeaksOrPoints) {
    // A line, then arrows on marker 31, then a step that leaves the pointing to the hints.
    Launch({{.id = 30, .kind = EGuide::Diglog, .text = "IDS_GUIDE_WELCOME", .endsOn = "DialogOver"},
            {.id = 31, .numbers = "31", .opensOn = "30", .endsOn = "Tapped"},
            {.id = 32, .opensOn = "31", .endsOn = "Worked"},
            {.id = 33, .kind = EGuide::SendEvent, .text = "Nobody", .bars = true, .opensOn = "32", .endsOn = "Seen"},
            {.id = 34, .numbers = "31, 131", .opensOn = "33", .endsOn = "Bought"}});
    // Marker 31 is on the screen for the whole test and 131 never is, which is why guide 34 stays
    // Active at the end.
    ShowButtons(31);
    GameManager::Instance().GetModuleStatu(ModuleOpenConst::OpenLoopGuid)->isopen = true;
    const auto hints = Make<GuideProcess>();
    hints->Init();
    bool shown = false;
    hints->RegisteredLoopGuide(ELoopGuide::Worker, Unowned([&] { shown = true; }), Unowned([&] { shown = false; }));

    hints->RequestOpenLoopGuide(ELoopGuide::Worker);
    EXPECT_FALSE(shown) << "the coach is speaking";
    EXPECT_EQ(hints->currLoppGuide, ELoopGuide::Worker) << "the hint is still due";

    // Sent by hand, so the test need not wait for the line to be typed.
    GuideSystem::SendGuideEvent("DialogOver");
    game.Step();
    ASSERT_EQ(State(31), Runing);
    EXPECT_FALSE(shown) << "the guide's own arrow points";

    GuideSystem::SendGuideEvent("Tapped");
    Play("wait 0.1");
    ASSERT_EQ(State(32), Runing);
    EXPECT_TRUE(shown) << "a step without markers leaves the pointing to the hint";

    GuideSystem::SendGuideEvent("Worked");
    game.Step();
    ASSERT_EQ(State(33), Runing);
    EXPECT_FALSE(shown) << "the bars show while a scene plays";
    GuideSystem::SendGuideEvent("Seen");
    Play("wait 0.1");
    // A guide that still waits for a marker is not Runing, yet its first arrow must already keep
    // the hint away.
    ASSERT_EQ(State(34), Active);
    EXPECT_FALSE(shown) << "the guide shows its first arrow while it waits for the window's";
}

TEST_F(GuideSystemTest, TheRoomsOwnArrowShowsOnlyWhileNothingElsePoints) {
    // A line, arrows on marker 31, a line straight after them, and a step that leaves the pointing to the room.
    Launch({{.id = 30, .kind = EGuide::Diglog, .text = "IDS_GUIDE_WELCOME", .endsOn = "DialogOver"},
            {.id = 31, .numbers = "31", .opensOn = "30", .endsOn = "Tapped"},
            {.id = 32, .kind = EGuide::Diglog, .text = "IDS_GUIDE_WELCOME", .opensOn = "31", .endsOn = "DialogOver"},
            {.id = 33, .opensOn = "32", .endsOn = "Worked"}});
    // Gives guide 31 its marker; the room added next carries the arrow that is watched from here
    // on.
    ShowButtons(31);
    Play("give rooms 1\nwait 0.6");
    const Node* arrow = RoomManager::Instance().CurrGroup()->RoomList().at(0)->view().GetNodeTransform("guideArrow");
    ASSERT_TRUE(arrow);
    const auto setModule = [](int id, bool on) {
        GameManager::Instance().GetModuleStatu(id)->isopen = on;
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_ModuleOpen, id));
    };

    EXPECT_FALSE(arrow->ActiveSelf()) << "the coach is speaking";
    GuideSystem::SendGuideEvent("DialogOver");
    game.Step();
    ASSERT_EQ(State(31), Runing);
    EXPECT_FALSE(arrow->ActiveSelf()) << "the guide's own arrow points";

    GuideSystem::SendGuideEvent("Tapped");
    // For a moment no guide is running. The room's arrow must not use that gap, or it would flash
    // between two guides.
    EXPECT_FALSE(arrow->ActiveSelf()) << "the next guide starts only at the end of the frame";
    // Checked after every single frame, since a longer wait would miss an arrow that shows for
    // only one.
    for (int frame = 0; frame < 3; ++frame) {
        game.Step();
        EXPECT_FALSE(arrow->ActiveSelf()) << "the line follows the arrows, frame " << frame;
    }
    ASSERT_EQ(State(32), Runing);
    GuideSystem::SendGuideEvent("DialogOver");
    Play("wait 0.1");
    ASSERT_EQ(State(33), Runing);
    EXPECT_TRUE(arrow->ActiveSelf()) << "nothing else points";

    // Opening the module hides the arrow within the message itself. After closing it, a step is
    // allowed before the arrow must be back.
    setModule(ModuleOpenConst::OpenLoopGuid, true);
    EXPECT_FALSE(arrow->ActiveSelf()) << "the repeating hints point instead";
    setModule(ModuleOpenConst::OpenLoopGuid, false);
    game.Step();
    EXPECT_TRUE(arrow->ActiveSelf());
    // With the hints off and no other pointer in the way, this module alone must hide the arrow.
    setModule(ModuleOpenConst::Employee2Guid, true);
    EXPECT_FALSE(arrow->ActiveSelf()) << "rooms can have employees";
}

}  // namespace
}  // namespace ringside
