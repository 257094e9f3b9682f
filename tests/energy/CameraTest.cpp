/*
 * Drives the tower camera with raw pointer input and reads back its height. Press, moves and
 * release each take one step, so the distance between two moves sets the finger's speed and
 * thereby the fling. Moving the finger up lowers the camera. JumpTo places it through the
 * tutorial's message, which gives every drag a known start even while the camera is locked.
 */
#include "energy/EnergyTest.h"
#include "energy/camera/GodViewCamera.h"
#include "energy/taps/CameraRayHit.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace ringside {
namespace {

class TowerCameraTest : public EnergyTest {
protected:
    void SetUp() override {
        EnergyTest::SetUp();
        // This height puts the lowest camera position at 2 - 64.2 = -62.2.
        Send(LogicEvent::Logic_SendGroupHeight, {64.2f});
    }

    static float Height() { return Camera::Main()->GetNode().Position().y; }

    /// In design units above the place where the finger lands.
    void Point(PointerInput::Action action, float up) {
        // Scaling by the screen keeps the same design point under the finger in every window size.
        Input::Push(PointerInput{action, Vector2{1070, 700 + up} * Screen::Scale()});
        game.Step();
    }

    /// Presses and moves, without lifting.
    void Pull(int moves, float up) {
        Point(PointerInput::Action::Press, 0);
        // Offsets count from the press, not from the last move: three moves of 10 reach 10, 20 and
        // 30.
        for (int move = 1; move <= moves; ++move) Point(PointerInput::Action::Move, up * static_cast<float>(move));
    }

    void Swipe(int moves, float up) {
        Pull(moves, up);
        // The release comes at the place of the last move, so it adds no way of its own.
        Point(PointerInput::Action::Release, up * static_cast<float>(moves));
    }

    void JumpTo(float height) {
        Send(LogicEvent::Logic_GuideMoveCamera, {height, false});
        game.Step(2);
    }
};

TEST_F(TowerCameraTest, DragsAndFlingsFeelTheSameAtEveryWindowSize) {
    std::vector<float> rests;
    for (const int width : {270, 1080, 2160}) {
        game.Resize(width, width * 16 / 9);
        JumpTo(2);
        Pull(7, 10);
        EXPECT_NEAR(Height(), 2 - 1.857, 0.001) << width;
        Point(PointerInput::Action::Release, 80);
        game.Wait(3);
        rests.push_back(Height());
    }
    // The last 20 pixels took two steps: the camera runs on at 1/7 unit a step, losing 3.5% of it a step.
    EXPECT_NEAR(rests[0], 2 - 1.857 - 3.80, 0.02);
    // The sizes are compared with each other more strictly than with the computed value, since
    // equal feel is the point here.
    EXPECT_NEAR(rests[1], rests[0], 0.01);
    EXPECT_NEAR(rests[2], rests[0], 0.01);
}

TEST_F(TowerCameraTest, AFlingFollowsTheFingerAndStaysWithinAFewStoreys) {
    struct Case {
        const char* what;
        int restSteps;
        float step;
        float flung;
    };
    // A storey is 6.43 units high.
    for (const Case& c : {Case{"a slow drag", 0, 10, 0}, Case{"a flick", 0, 60, 11.96f},
                          Case{"the hardest flick", 0, 200, 28.29f}, Case{"a drag that rested", 10, 60, 0}}) {
        JumpTo(0);
        Pull(4, c.step);
        // Taken before the release, so that only the run after the drag is measured.
        const float let = Height();
        game.Step(c.restSteps);
        Point(PointerInput::Action::Release, c.step * 4);
        game.Wait(3);
        EXPECT_NEAR(let - Height(), c.flung, 0.1) << c.what;
    }

    // The flick at 60 pixels a step, seen by slow frames of three steps each.
    JumpTo(0);
    Point(PointerInput::Action::Press, 0);
    for (int move = 1; move <= 4; ++move) {
        // Two steps here and one in Point make three, and 180 pixels over three steps are again 60
        // a step. The fling must therefore go by time and not by the number of moves.
        game.Step(2);
        Point(PointerInput::Action::Move, 180.f * static_cast<float>(move));
    }
    const float let = Height();
    game.Step(2);
    Point(PointerInput::Action::Release, 720);
    game.Wait(3);
    EXPECT_NEAR(let - Height(), 11.96f, 0.1);
}

TEST_F(TowerCameraTest, ItStopsAtTheBottomAndSpringsBackFromAboveTheTop) {
    JumpTo(-50);
    Swipe(3, 200);
    game.Wait(4);
    // The bottom is a hard stop and is met exactly, while the spring at the top only comes close
    // to its rest at 8.
    EXPECT_FLOAT_EQ(Height(), -62.2f);

    JumpTo(0);
    Swipe(3, -100);
    game.Wait(4);
    EXPECT_NEAR(Height(), 8, 0.011);

    Pull(5, -100);
    // However far the finger pulls, the camera goes no more than one unit above the top while it
    // is held.
    EXPECT_FLOAT_EQ(Height(), 9);
    Point(PointerInput::Action::Release, -500);
    game.Wait(1);
    EXPECT_NEAR(Height(), 8, 0.011);
}

TEST_F(TowerCameraTest, WhileLockedOnlyTheTutorialMovesIt) {
    Economy().GetModuleStatu(ModuleOpenConst::LockCamera)->isopen = false;
    Send(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::LockCamera));
    JumpTo(2);
    Swipe(3, 50);
    EXPECT_EQ(Height(), 2);

    Send(LogicEvent::Logic_GuideMoveCamera, {-5.0f, true});
    // With true the camera glides: half a second in, it is between the ends, and after 1.1 seconds
    // it stands exactly at the target.
    game.Wait(0.5);
    EXPECT_LT(Height(), 0);
    EXPECT_GT(Height(), -5);
    game.Wait(0.6);
    EXPECT_EQ(Height(), -5);
}

TEST_F(TowerCameraTest, DestroyedScriptsHearNoTouches) {
    Build(1);
    Node& camera = Camera::Main()->GetNode();
    const Vector2 room = PlaceOf(*FindNode("RoomRoot")->FindDescendant("ClickCollider"));
    const auto taps = Watch(LogicEvent::Logic_ClickRoom);
    game.TapAt(room);
    // The tap must work before the scripts go, or the unchanged count at the end would prove
    // nothing.
    ASSERT_EQ(taps->size(), 1u);
    const float height = Height();

    Destroy(camera.GetComponent<GodViewCamera>());
    Destroy(camera.GetComponent<CameraRayHit>());
    game.Step();
    game.TapAt(room);
    Swipe(5, 20);
    // A listener left behind by a destroyed script would still be called by this message.
    Send(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::LockCamera));

    EXPECT_EQ(taps->size(), 1u);
    EXPECT_EQ(Height(), height);
}

}  // namespace
}  // namespace ringside
