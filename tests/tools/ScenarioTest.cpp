/*
 * Checks the scenario language against a small sheet of buttons laid over the running game. One
 * test shows that taps written in each form reach a button, the other that a line that cannot be
 * carried out throws PlayFailure with its place and cause.
 */
#include "engine/assets/ResourceStore.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Templates.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

class ScenarioRunner : public GameTest {
protected:
    void SetUp() override {
        game.StartPlay();
        // "cover" comes after "under" and is larger, so it lies on top, and its Image takes the
        // tap though it has no Button.
        Resources().Add("Sheet.xml", R"(<node name="Sheet" rect="fill"><Canvas sortingOrder="30000"/>
            <node name="free" size="200 200" position="0 400"><Image/><Button/>
                <node name="label" rect="fill"><Text text="Go on"/></node></node>
            <node name="under" size="200 200"><Image/><Button/></node>
            <node name="cover" size="300 300"><Image/></node>
            <node name="off" size="200 200" position="0 -400" active="false"><Image/><Button/></node></node>)");
        sheet = Instantiate("Sheet");
    }

    Handle<Node> sheet;
};

TEST_F(ScenarioRunner, TapsGoThroughTheInputPath) {
    int taps = 0;
    sheet->Find("free")->GetComponent<Button>()->onClick.Add(Unowned([&] { ++taps; }));
    // The button is hit by name, through its label and by point. It lies 400 above the middle, so
    // on a screen 1920 high its centre is at 960 - 400 = 560 from the top. The tap at 200 is above
    // its upper edge at 460 and adds nothing, which leaves three.
    Play(R"(tap "Sheet/free"
            tap "label"  # A label is reached through its button.
            tap 540 560
            tap 540 200
            expect text "free" "Go on")");
    EXPECT_EQ(taps, 3);
}

TEST_F(ScenarioRunner, AFailureNamesItsLineAndCause) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(tap "under")", "is covered"},
        {R"(tap "off")", "is not visible"},
        {R"(until visible "off" within 1)", "it is hidden"},
        {R"(expect text "free" "Stop")", R"(it reads "Go on")"},
        {"jump", "not a verb"},
        {"wait 1 2", "not expected"},
    };
    for (const auto& [line, cause] : cases) {
        // The newline in front makes the tested line the second of its scenario, hence ":2:".
        EXPECT_THAT([&] { Play("\n" + line); }, testing::ThrowsMessage<PlayFailure>(testing::AllOf(
                                                    testing::HasSubstr(":2: " + line), testing::HasSubstr(cause))));
    }

    // The line played next is valid, so the reported error alone must make it throw.
    Runtime::Current().ReportError("broken");
    EXPECT_THROW(Play("wait 1"), PlayFailure);
}

}  // namespace
}  // namespace ringside
