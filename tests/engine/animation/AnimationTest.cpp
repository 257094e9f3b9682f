/*
 * Checks clip playback, the animator's state machine and the loading of controllers. The fixture
 * adds a small library of clips and one controller, and Spawn builds a figure that carries a
 * player and an EventLog. Tests then step time and compare the log's lines, the joints' places or
 * the state's name. Clip events and state scripts write into the same log, so its order shows how
 * they interleave. The curve test at the end needs no fixture.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace ringside {
namespace {

using Lines = std::vector<std::string>;

// Keeps each clip event as its name and value in one word, such as "Hit3"; an event without a
// value is logged with 0.
class EventLog final : public Script, public ClipEventReceiver {
public:
    void OnClipEvent(std::string_view name, int value) override {
        lines.push_back(std::string{name} + std::to_string(value));
        // Destroys the node that this script sits on, so nothing of the script may be touched
        // afterwards.
        if (name == "Vanish") DestroyImmediate(GetNode());
    }

    Lines lines;
};

// Writes to the EventLog on the animator's node, which must exist before the state script awakes.
class StateLog final : public StateScript {
public:
    void Awake() override { GetNode().GetComponent<EventLog>()->lines.push_back("awake " + label); }
    void OnStateEnter(Animator&) override { GetNode().GetComponent<EventLog>()->lines.push_back("enter " + label); }
    void OnStateExit(Animator&) override { GetNode().GetComponent<EventLog>()->lines.push_back("exit " + label); }

    std::string label;

    RINGSIDE_FIELDS(StateLog, (StateScript), label)
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // Must come before content that names <EventLog> or <StateLog> is read.
        RegisterComponents<EventLog, StateLog>();
        // Entries are addressed by the library's folder and their id, as in "Test/Beat". "Beat"
        // loops, but the state "Punch" leaves it after one pass because of its "then".
        AddResource("Test/Clips.lib.xml", R"(<library>
            <clip id="Beat" length="0.5" loop="true">
              <event t="0" call="Beat"/> <event t="0.2" call="Beat" value="1"/> <event t="0.5" call="Beat" value="2"/>
            </clip>
            <clip id="Reach" length="1" ease="linear">
              <key t="0" ArmL.position="0 0 0"/> <key t="1" ArmL.position="4 0 0"/>
            </clip>
            <clip id="Still" length="1" loop="true"/>
            <controller id="Fighter" speedBy="speed">
              <int name="move"/> <float name="speed" value="1"/> <bool name="tired"/>
              <state name="Idle" clip="Test/Still"><transition to="Rest" when="tired, move below 1"/></state>
              <state name="Rest" clip="Test/Still"><transition to="Idle" when="!tired"/></state>
              <state name="Punch" clip="Test/Beat" when="move == 11" then="Idle">
                <event t="0.3" call="Hit" value="3"/> <StateLog label="punch"/>
              </state>
            </controller>
          </library>)");
    }

    template <class Player>
    Player& Spawn(const std::string& component) {
        // A new path for each figure, so that no earlier template of the same name stands in for
        // it.
        const std::string path = "Test/Figure" + std::to_string(++m_spawned);
        // ArmL rests at x = 1 and ArmR at 0; the expected poses are counted from there.
        AddResource(path + ".xml", "<node><EventLog/>" + component +
                                       R"(<node name="ArmL" position="1 0 0"/><node name="ArmR"/></node>)");
        return *Instantiate(path)->GetComponent<Player>();
    }

    static Lines& Log(const Component& player) { return player.GetNode().GetComponent<EventLog>()->lines; }

    static float PosedX(ClipPlayer& player, std::string_view node) {
        // Stepping alone moves no joint of a figure: the pose is worked out when it is asked for.
        player.ApplyPose();
        return player.GetNode().Find(node)->LocalPosition().x;
    }

private:
    int m_spawned = 0;
};

TEST_F(AnimationTest, EveryEventFiresOnceAPassAtAnySpeed) {
    for (const float speed : {0.37f, 1.0f, 3.0f, 100.0f}) {
        auto& animation = Spawn<Animation>(R"(<Animation><clip name="Beat" from="Test/Beat"/></Animation>)");
        animation.SetClipSpeed("Beat", speed);
        // A pass of 0.5 s takes 30 steps of 1/60 s at speed 1, so 301 steps make 10 passes, and
        // 1003 at speed 100. The odd step keeps the end off the exact boundary of a pass, where
        // rounding would decide.
        Step(301);

        const Lines& log = Log(animation);
        EXPECT_EQ(std::ranges::count(log, "Beat2"), static_cast<int>(301 * speed / 30)) << speed;
        // Within a pass the values run 0, 1, 2, so a lost, doubled or swapped event shows at its
        // index.
        for (std::size_t i = 0; i < log.size(); ++i) ASSERT_EQ(log[i], "Beat" + std::to_string(i % 3)) << speed;
    }
}

TEST_F(AnimationTest, PosesCountFromRestAndFadeIntoEachOther) {
    auto& animation = Spawn<Animation>(R"(<Animation>
        <clip name="Left" from="Test/Reach"/> <clip name="Right" from="Test/Reach" mirror="true"/></Animation>)");
    Wait(0.5);
    EXPECT_EQ(animation.GetNode().Find("ArmL")->LocalPosition().x, 1) << "no picture asked for a pose";
    animation.CrossFade("Left");
    // Halfway through, the clip adds 2 to the rest of 1. A restart by CrossFade would give 1.
    EXPECT_NEAR(PosedX(animation, "ArmL"), 3, 0.01) << "the playing clip goes on";

    Wait(1);
    animation.CrossFade("Right", 1);
    Wait(0.5);
    // Half a second into the fade both clips weigh one half. "Left" is held at its end, 1 + 4 / 2
    // = 3; "Right" is halfway and mirrored, 0 - 2 / 2 = -1.
    EXPECT_NEAR(PosedX(animation, "ArmL"), 3, 0.01);
    EXPECT_NEAR(PosedX(animation, "ArmR"), -1, 0.01);
    Wait(1);
    EXPECT_NEAR(PosedX(animation, "ArmL"), 1, 0.01);
    EXPECT_FALSE(animation.IsPlaying("Right"));
}

TEST_F(AnimationTest, CanvasClipsRunWithoutPicturesAndRestartWhenShown) {
    AddResource("Test/Curtain.xml", R"(<node size="100"><Animation><clip length="1" node="cloth#go">
        <key t="0" position="0 0" active="true"/> <key t="0.5" position="0 80" active="false"/>
      </clip></Animation><node name="cloth#go" size="10" position="5 5"/></node>)");
    Node& curtain = *Instantiate("Test/Curtain");
    const Node& cloth = curtain.GetChild(0);
    Wait(2);
    EXPECT_FALSE(cloth.ActiveSelf());
    // The last key's "0 80" is added to the place in the template, "5 5".
    EXPECT_EQ(cloth.GetComponent<RectTransform>()->AnchoredPosition(), Vector2(5, 85));

    curtain.SetActive(false);
    // Showing the curtain starts the clip again from its first key, which turns the cloth on
    // within one step.
    curtain.SetActive(true);
    Step();
    EXPECT_TRUE(cloth.ActiveSelf());
}

TEST_F(AnimationTest, APunchIsEnteredPlayedAndLeftOnceAtAnySpeed) {
    for (const float speed : {1.0f, 3.0f, 200.0f}) {
        auto& animator = Spawn<Animator>(R"(<Animator controller="Test/Fighter"/>)");
        animator.SetFloat("speed", speed);
        animator.SetInteger("move", 11);
        Step();
        // Taken back before the punch ends, or "Idle" would be left for another punch at once.
        animator.SetInteger("move", 0);
        Wait(1);

        // At speed 200 a single step covers 3.3 s, more than six passes of the clip, and still
        // gives one pass. The state's own "Hit" at 0.3 falls between the clip's events at 0.2 and
        // 0.5.
        EXPECT_EQ(Log(animator), (Lines{"awake punch", "enter punch", "Beat0", "Beat1", "Hit3", "Beat2", "exit punch"}))
            << speed;
        EXPECT_EQ(animator.StateName(), "Idle");
    }
}

TEST_F(AnimationTest, ATransitionNeedsAllItsConditions) {
    auto& animator = Spawn<Animator>(R"(<Animator controller="Test/Fighter"/>)");
    // Each row starts from the state that the row before it left. In the second, "tired" holds but
    // a move of 1 is not below 1.
    const std::tuple<bool, int, const char*> steps[] = {
        {false, 0, "Idle"}, {true, 1, "Idle"}, {true, 0, "Rest"}, {false, 0, "Idle"}};
    for (const auto& [tired, move, state] : steps) {
        animator.SetBool("tired", tired);
        animator.SetInteger("move", move);
        Step();
        EXPECT_EQ(animator.StateName(), state);
    }
}

TEST_F(AnimationTest, AnEventMayDestroyItsPlayer) {
    // The handle turns false once its target is destroyed. The second "Vanish" is due at the same
    // moment and must not reach the destroyed player.
    const Handle<Animation> animation = Spawn<Animation>(R"(<Animation><clip length="1">
        <event t="0" call="Vanish"/> <event t="0" call="Vanish"/></clip></Animation>)");
    Step(2);
    EXPECT_FALSE(animation);
}

TEST_F(AnimationTest, MistakesInContentAreRejected) {
    // In turn: a missing clip, a "then" to an unknown state, an unknown parameter, an event after
    // the clip's end at 1, and a component that is no state script.
    for (const char* state :
         {R"(<state name="A" clip="Test/Missing"/>)", R"(<state name="A" clip="Test/Still" then="B"/>)",
          R"(<state name="A" clip="Test/Still" when="unknown == 1"/>)",
          R"(<state name="A" clip="Test/Still"><event t="2" call="Late"/></state>)",
          R"(<state name="A" clip="Test/Still"><EventLog/></state>)"}) {
        // Named after the length of the text, so a new case needs a length that no other case has.
        const std::string path = "Test/Wrong" + std::to_string(std::string_view{state}.size());
        AddResource(path + ".xml", std::string{"<controller>"} + state + "</controller>");
        EXPECT_THROW(LoadAnimatorController(path), ContentError) << state;
    }
}

TEST_F(AnimationTest, TwoSpellingsOfAPathShareOneControllerAndOneClip) {
    AddResource("Test/Loud.xml", R"(<controller><state name="A" clip="TEST/still"/></controller>)");
    const AnimatorControllerPtr fighter = LoadAnimatorController("Test/Fighter");
    EXPECT_EQ(LoadAnimatorController("test/FIGHTER"), fighter);
    // Compares pointers: one shared clip, not two equal ones.
    EXPECT_EQ(LoadAnimatorController("Test/Loud")->states.at(0).clip, fighter->states.at(0).clip);
}

TEST(CurveTest, ALoopFlowsThroughItsSeamWithoutPassingItsKeys) {
    Curve curve;
    for (const auto& [time, value] : {std::pair{0.0f, 0.0f}, {1.0f, 5.0f}, {3.0f, -5.0f}})
        curve.Add({time, Vector3{value}});
    curve.CloseLoop(4);
    // The straight line to the first key would give 0.05 here; a curve that came to rest at the
    // seam would stay far below 0.04.
    EXPECT_GT(curve.Sample(0.01f).x, 0.04f);
    // Equal and opposite values on both sides of the seam mean that the slope carries on through
    // it.
    EXPECT_NEAR(curve.Sample(3.99f).x, -curve.Sample(0.01f).x, 0.001f);
    for (float time = 0; time < 4; time += 0.05f) EXPECT_LE(std::abs(curve.Sample(time).x), 5.0f);
}

}  // namespace
}  // namespace ringside
