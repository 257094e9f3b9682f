/*
 * Feeds pointer and key events to the InputManager and compares the order in which its listeners
 * are called. The fixture's constructor hooks up a note for six gestures before a test begins, and
 * all notes go to one list, so order across listeners shows. The manager works by tick, so what is
 * pushed before a Step is seen together in it.
 */
#include "framework/input/InputManager.h"

#include "framework/bus/MsgDispatcher.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using testing::ElementsAre;
using enum PointerInput::Action;

class InputManagerTest : public EngineTest {
protected:
    InputManagerTest() {
        InputManager::AddTouchBeginListener(Note("begin"));
        InputManager::AddTouchMoveListener(Note("move"));
        InputManager::AddTouchHoldListener(Note("hold"));
        InputManager::AddTouchEndListener(Note("end"));
        InputManager::AddClickListener(Note("click"));
        InputManager::AddMulTouchEndListener(Note("lifted"));
    }

    Unowned<std::function<void()>> Note(std::string gesture) {
        return Unowned<std::function<void()>>([this, gesture] { gestures.push_back(gesture); });
    }
    // Gives each action a tick of its own; a test that wants two actions in one tick must push the
    // first by itself.
    void Finger(PointerInput::Action action, float x, int id = 0) {
        Input::Push(PointerInput{action, {x, 100}, id});
        Step();
    }

    std::vector<std::string> gestures;
};

// The idle tick between press and release gives "hold". A shift of 0.5 pixels still clicks, while
// one of a whole pixel turns the press into a move without a click.
TEST_F(InputManagerTest, MouseClicksBeforeItEndsUnlessItMovedAPixel) {
    Finger(Press, 10);
    Step();
    Finger(Release, 10.5f);
    Finger(Press, 10);
    Finger(Move, 11);
    Finger(Release, 11);
    EXPECT_THAT(gestures, ElementsAre("begin", "hold", "click", "end", "begin", "move", "end"));
}

TEST_F(InputManagerTest, FingerClicksAfterItEnds) {
    InputManager::Instance().SetReadsTouches(true);
    Finger(Press, 10);
    Finger(Release, 10.5f);
    // Leaves two ticks for the notes that follow the end of a touch.
    Step(2);
    EXPECT_THAT(gestures, ElementsAre("begin", "end", "click", "lifted"));
}

TEST_F(InputManagerTest, PinchIsNotMeasuredAgainstAnEarlierOne) {
    InputManager::Instance().SetReadsTouches(true);
    std::vector<float> scales;
    InputManager::AddScaleListener(Unowned([&](float delta) { scales.push_back(delta); }));
    Finger(Press, 100);
    Finger(Press, 200, 1);
    // The fingers go from 100 to 150 pixels apart, and the listener hears 1, not the 50 pixels
    // between.
    Finger(Move, 250, 1);
    EXPECT_THAT(scales, ElementsAre(1));
    Input::ReleaseAll();
    Step(2);

    Finger(Press, 100);
    // Pushed without a tick, so the second finger lands in the same tick in which the first moves.
    // The gap is then 790 pixels; held against the 150 of the earlier pinch it would report a
    // scale, but a new pinch has nothing to compare with yet.
    Input::Push(PointerInput{Press, {900, 100}, 1});
    Finger(Move, 110);
    EXPECT_THAT(scales, ElementsAre(1));
}

TEST_F(InputManagerTest, KeysGoDownOnceAndTheBackKeyReachesTheBus) {
    MsgDispatcher::AddEventListener("AndroidBackKey", Note("back"));
    InputManager::AddKeyDownListener(Note("down"));
    InputManager::AddKeyUpListener(Note("up"));
    InputManager::AddKeyHoldListener(
        Unowned([&](const std::vector<KeyCode>& keys) { gestures.push_back(std::to_string(keys.size())); }));
    // The repeated Escape adds no "down", only another hold. Holds report how many keys are down:
    // 1, 1, then 2 with B, and 1 again once Escape is up.
    for (const KeyInput& key : {KeyInput{KeyCode::Escape}, {KeyCode::Escape}, {KeyCode::B}, {KeyCode::Escape, false}}) {
        Input::Push(key);
        Step();
    }
    EXPECT_THAT(gestures, ElementsAre("back", "down", "1", "1", "down", "2", "up", "1"));
}

}  // namespace
}  // namespace ringside
