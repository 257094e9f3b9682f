/*
 * Plays coach lines through the real dialog and watches both the text on screen and the state of
 * the guide behind it. Most tests launch a small table of guides, start a line with an event, then
 * tap or let time pass. The waits are chosen around the dialog's own timing, so a change to its
 * typing speed or its delays can break them.
 */
#include "engine/canvas/CanvasQueries.h"
#include "engine/input/Screen.h"
#include "tutorial/TutorialTest.h"

namespace ringside {
namespace {

using enum EGuideState;

class GuideDialogTest : public TutorialTest {
protected:
    static constexpr char kWelcome[] = "IDS_GUIDE_WELCOME";
    static constexpr char kBox[] = "GuideDialog/Dialog#btn";

    // The tests never send "DialogOver" themselves, so a line made here is over only when the
    // dialog has reported its end.
    static Row Line(int id, std::string startEvent) {
        return {.id = id,
                .kind = EGuide::Diglog,
                .text = kWelcome,
                .rule = EGuideOpen::Event,
                .opensOn = std::move(startEvent),
                .endsOn = "DialogOver"};
    }

    // Half a second is enough for the box to appear and the first letters to be typed, but not the
    // whole line.
    void Begin(std::string_view startEvent) {
        Guides().SendStarEvnet(startEvent);
        game.Wait(0.5);
    }

    // Gives an empty string both when the dialog is not found and when its text is empty.
    static std::string Shown() {
        const Node* line = Sight::Find("GuideDialog/DialogStr#text");
        return line ? Sight::TextOf(*line) : "";
    }
};

TEST_F(GuideDialogTest, ALineEndsOnTheSecondTapOrByItself) {
    Launch({Line(901, "A"), Line(902, "B")});
    Begin("A");
    EXPECT_EQ(Shown().substr(0, 2), "We");
    EXPECT_LT(Shown().size(), 6u);
    // The first tap completes the text and leaves the box open; only the next one closes it.
    game.Tap(kBox);
    EXPECT_TRUE(Shown().ends_with("ring."));
    game.Tap(kBox);
    game.Wait(0.3);
    EXPECT_EQ(State(901), Over);
    Play(R"(expect hidden "GuideDialog")");

    Begin("B");
    game.Tap(kBox);
    // With its text complete and no second tap, the line stays for at least 4.8 seconds and is
    // gone by 4.8 + 0.6 = 5.4.
    game.Wait(4.8);
    EXPECT_EQ(State(902), Runing);
    game.Wait(0.6);
    EXPECT_EQ(State(902), Over);
}

TEST_F(GuideDialogTest, OtherGuidesLeaveALineAlone) {
    // All three guides open on the same event, so the two without text start alongside the line
    // and must neither blank it nor keep it from ending.
    Launch({Line(901, "A"),
            {.id = 902, .bars = true, .rule = EGuideOpen::Event, .opensOn = "A"},
            {.id = 903, .rule = EGuideOpen::Event, .opensOn = "A"}});
    Begin("A");
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(game.Until([] { return State(901) == Over; }, 15));
}

TEST_F(GuideDialogTest, BarsAloneLetTapsThroughUntilTheNextGuideClosesThem) {
    // The first guide shows bars without a line, and the second opens when it is over.
    Launch({{.id = 901, .bars = true, .endsOn = "Done"}, {.id = 902, .opensOn = "901"}});
    game.Wait(10);
    const Node& bar = *Sight::Find("GuideDialog/MarkDown#rect");
    for (const Vector2 point : {Vector2{270, 20}, Vector2{270, 480}}) {
        const Node* hit = HitTest(point);
        // Compares with the bar's parent, so a hit on anything else in that part of the dialog
        // fails as well. Hitting nothing passes.
        EXPECT_FALSE(hit && hit->IsChildOf(*bar.Parent()));
    }
    GuideSystem::SendGuideEvent("Done");
    Play(R"(until hidden "GuideDialog" within 0.1)");
}

TEST_F(GuideDialogTest, TheBarsAreEvenAndKeepClearOfTheTallestWindowsTitles) {
    Launch({Line(901, "A")});
    Begin("A");
    const float upperEdge = ScreenRect(*Sight::Find("GuideDialog/MarkUp#rect"))->min.y;
    const float lowerEdge = ScreenRect(*Sight::Find("GuideDialog/MarkDown#rect"))->max.y;
    // Screen rectangles have y growing upwards, so the inner edges are the upper bar's min and the
    // lower bar's max. On a screen 1920 high, edges at 1700 and 220 are even.
    EXPECT_NEAR(Screen::Size().y - upperEdge, lowerEdge, 0.5f);
    EXPECT_GT(lowerEdge, 0);
    for (const auto& [window, title] : {std::pair{"Prefabs/UI/LuckyWheel/LuckyWheel", "LuckyWheel/title"},
                                        {"Prefabs/UI/SuperEmployee/DrawCard", "DrawCard/ListCardPanel#go/Ribbon"},
                                        {"Prefabs/UI/Room/ClubSummary", "ClubSummary/BG/Ribbon"}}) {
        Play(fmt::format(R"(open "{}"
                            wait 1)",
                         window));
        // The title's top edge may touch the upper bar but not reach behind it.
        EXPECT_LE(ScreenRect(*Sight::Find(title))->max.y, upperEdge) << window;
    }
}

TEST_F(GuideDialogTest, AnEarlierLineNeverCutsTheNextShort) {
    // Three ways to leave the first line of a pair: fully typed and still open, closed by a call,
    // or closing after a second tap.
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"typed", [] {}}, {"closed from outside", [] { Guides().CloseGuideDialogCallBack(); }}, {"sliding out", [this] {
                                                                                                     game.Tap(kBox);
                                                                                                 }}};
    // Round i uses the guides 901 + 2i and 902 + 2i, opened by the events "A" and "B" with i
    // appended.
    Launch({Line(901, "A0"), Line(902, "B0"), Line(903, "A1"), Line(904, "B1"), Line(905, "A2"), Line(906, "B2")});
    for (int i = 0; const auto& [name, end] : endings) {
        Begin(fmt::format("A{}", i));
        game.Tap(kBox);
        end();
        game.Step(2);
        Begin(fmt::format("B{}", i));
        // Six seconds outlast the time after which a completed line closes by itself, so a timer
        // left over from the first line would have ended the second by now.
        game.Wait(6);
        // i goes up only here, after both events of the round were named with it: the rounds check
        // 902, 904 and 906.
        const int second = 902 + 2 * i++;
        EXPECT_EQ(State(second), Runing) << name;
        // Waits for the end so that the next round starts without an open line, and stops the test
        // if it never comes.
        ASSERT_TRUE(game.Until([&] { return State(second) == Over; }, 10)) << name;
    }
}

TEST_F(GuideDialogTest, TheCardReportsAfterTwoSeconds) {
    Launch({{.id = 901, .endsOn = GuideConst::OverEvent::SuperEmloyeeAddOver}});
    Play(R"(open "Prefabs/UI/SuperEmployee/DrawCardGuide" Tips
            wait 1.9)");
    EXPECT_EQ(State(901), Runing);
    // The event must come between 1.9 and 2.1 seconds after the card opens.
    game.Wait(0.2);
    EXPECT_EQ(State(901), Over);
}

}  // namespace
}  // namespace ringside
