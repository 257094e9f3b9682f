/*
 * Pushes raw pointer and key events, then steps the engine and reads the state a game would see.
 * Events wait in a queue and are spread over steps, so a press and its release never fall into one
 * step and hide each other. TapSteadier is tested alone, as it needs no running engine.
 */
#include "engine/input/Input.h"

#include "engine/input/Screen.h"
#include "engine/input/TapSteadier.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

using InputTest = EngineTest;
using enum PointerInput::Action;

TEST_F(InputTest, EveryPhaseOfAQuickDoubleTapGetsItsOwnStep) {
    for (const auto action : {Press, Release, Press, Release}) Input::Push(PointerInput{action, {10, 20}});

    for (const bool down : {true, false, true, false}) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, down ? TouchPhase::Began : TouchPhase::Ended);
        EXPECT_EQ(Input::GetMouseButtonDown(), down);
        EXPECT_EQ(Input::GetMouseButtonUp(), !down);
    }
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
}

TEST_F(InputTest, MovesOfOneStepAddUpAndDoNotShiftThePress) {
    Input::Push(PointerInput{Press, {10, 10}});
    Input::Push(PointerInput{Move, {15, 10}});
    Input::Push(PointerInput{Move, {30, 10}});
    Step();
    // The press is reported where it happened. The two moves wait for the next step and arrive as
    // one, 30 - 10 = 20.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(10, 10));
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vector2(20, 0));
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, ASecondFingerNeverBecomesTheMouse) {
    Input::Push(PointerInput{Press, {1, 1}, 7});
    Input::Push(PointerInput{Press, {50, 50}, 8});
    Input::Push(PointerInput{Release, {1, 1}, 7});
    Step(3);
    // Finger 8 is still down, but the mouse follows finger 7 and stays where that one was lifted.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_EQ(Input::MousePosition(), Vector2(1, 1));
}

TEST_F(InputTest, AHeldKeyGoesDownOnceAndLosingTheWindowLetsGoOfAll) {
    Input::Push(KeyInput{KeyCode::Escape});
    Input::Push(PointerInput{Press});
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    // A repeat of a key already held is listed among the key events but is no new press.
    Input::Push(KeyInput{KeyCode::Escape});
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::KeyEvents().size(), 1u);

    Input::ReleaseAll();
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    // The same push counts as a press again, because ReleaseAll has let go of the key.
    Input::Push(KeyInput{KeyCode::Escape});
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, OnlyAWideWindowGetsBars) {
    Screen::FitWindow(1920, 960);
    // The width is cut to 960 * 9 / 16 = 540; a window narrower than that keeps its full size.
    EXPECT_EQ(Screen::Size(), Vector2(540, 960));
    Screen::FitWindow(1080, 2400);
    EXPECT_EQ(Screen::Size(), Vector2(1080, 2400));
}

TEST(TapSteadierTest, AShakyTapStaysPutButADragDoesNot) {
    TapSteadier steadier;
    const auto x = [&](PointerInput::Action action, float at) {
        return steadier.Steady({action, {at, 0}}, 5).position.x;
    };
    EXPECT_EQ(x(Press, 100), 100);
    EXPECT_EQ(x(Move, 103), 100);
    EXPECT_EQ(x(Release, 104), 100);

    EXPECT_EQ(x(Press, 100), 100);
    // Ten is beyond the tolerance of 5, which ends the steadying for this press: the release at
    // 102 is left alone though it is near the start.
    EXPECT_EQ(x(Move, 110), 110);
    EXPECT_EQ(x(Release, 102), 102);
}

}  // namespace
}  // namespace ringside
