/*
 * Lets tweens run on a node through simulated time and checks values, callbacks and lifetime. Each
 * test sets up one or more tweens, advances the clock with Wait or Step and reads the node back;
 * Counter adds up completions so that early or repeated ones show.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

class Tweening : public EngineTest {
protected:
    float X() const { return node->LocalPosition().x; }
    Action Counter() {
        return Unowned([this] { ++completions; });
    }

    Handle<Node> node = Node::Create("node");
    int completions = 0;
};

TEST_F(Tweening, TakesItsStartAtTheFirstRunAndEndsExactly) {
    node->SetActive(false);
    const Tween tween = Tweens::LocalMoveX(*node, 10, 1).SetDelay(0.5f).OnComplete(Counter());
    Wait(0.25);
    // Moved during the delay, so the tween has to start from 2 and not from 0.
    node->SetLocalPosition({2, 0, 0});
    Wait(0.75);
    // Half of the duration has passed and the default ease is at three quarters: 2 + 0.75 * 8 = 8.
    EXPECT_NEAR(X(), 8, 1e-3);
    Step(29);
    EXPECT_EQ(completions, 0);
    Step();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(Tweening, AKeptTweenRestartsWithItsDelayAndCanBeReaimed) {
    const Tween tween = Tweens::LocalMove(*node, {4, 0, 0}, 2)
                            .SetSpeedBased()
                            .SetEase(Ease::Linear)
                            .SetAutoKill(false)
                            .OnComplete(Counter())
                            .Pause();
    Wait(1);
    EXPECT_EQ(X(), 0);

    tween.Play();
    Wait(1);
    EXPECT_NEAR(X(), 2, 1e-3);
    // From 2 to 10 at 8 units per second takes 1 second.
    tween.ChangeEndValueFromHere(Vector3{10, 0, 0}, 8);
    Wait(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);

    tween.SetDelay(1).Restart();
    Wait(1);
    // Restart goes back to the start set by the new aim, 2, and waits out the delay there.
    EXPECT_EQ(X(), 2);
    Wait(0.5);
    EXPECT_NEAR(X(), 6, 1e-3);
}

TEST_F(Tweening, EndsQuietlyWithItsTargetAndCompletesOnlyOnce) {
    const Tween completed = Tweens::LocalMoveX(*node, 5, 1).OnComplete(Counter());
    completed.Kill(true);
    completed.Complete();
    EXPECT_EQ(X(), 5);

    const Tween orphan = Tweens::Scale(*node, Vector3{2}, 1).OnComplete(Counter());
    // This destroys the target in the middle of the orphan's run, which must end it without its
    // callback.
    Tweens::LocalMoveX(*node, 0, 0.1f).OnComplete(Unowned([this] { DestroyImmediate(node); }));
    Wait(2);
    orphan.Restart();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, LoopsTurnTheShorterWayOrComeBack) {
    Tweens::LocalRotate(*node, {0, 0, 270}, 1).SetEase(Ease::Linear).SetLoops(-1);
    Tweens::LocalMoveX(*node, 4, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Wait(1.25);
    // The shorter way to 270 is -90; a quarter into the second loop that is -22.5, or 337.5.
    EXPECT_NEAR(node->LocalEulerAngles().z, 337.5f, 0.01);
    EXPECT_NEAR(X(), 3, 1e-3);
    Wait(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, ASequencePlaysItsPartsInTurnAndAgain) {
    const Tween sequence = Tweens::Sequence(*node)
                               .Append(Tweens::LocalMoveX(*node, 4, 1).SetEase(Ease::Linear))
                               .Join(Tweens::Scale(*node, Vector3{3}, 0.5f))
                               .Append(Tweens::LocalMoveX(*node, 2, 1).SetEase(Ease::Linear))
                               .SetAutoKill(false)
                               .OnComplete(Counter());
    for (int round = 0; round < 2; ++round) {
        Wait(0.5);
        // In the second round this also shows that the restart went back to 0: starting from 2
        // would give 3.
        EXPECT_NEAR(X(), 2, 1e-3);
        EXPECT_EQ(node->LocalScale(), Vector3{3});
        EXPECT_EQ(completions, round);
        Wait(1);
        EXPECT_NEAR(X(), 3, 1e-3);
        Wait(0.5);
        EXPECT_EQ(X(), 2);
        EXPECT_EQ(completions, round + 1);
        sequence.Restart();
    }
}

TEST_F(Tweening, TypingCutsNeitherTagsNorLetters) {
    std::string shown;
    Tweens::TypeText(*node, "a<color=#f00>拳击</color>b", 2, Unowned([&](std::string text) { shown = text; }))
        .SetSpeedBased()
        .SetEase(Ease::Linear);
    Wait(1.2);
    // Four letters at 2 per second: after 1.2 seconds two are due. Tags cost no time, and an open
    // one is closed.
    EXPECT_EQ(shown, "a<color=#f00>拳</color>");
    Wait(0.8);
    EXPECT_EQ(shown, "a<color=#f00>拳击</color>b");
}

}  // namespace
}  // namespace ringside
