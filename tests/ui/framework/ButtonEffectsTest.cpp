/*
 * Checks what a button does under a finger: it shrinks, calls its handlers, repeats while held and
 * plays a sound. The tests build small node trees from markup, drive them with presses, moves and
 * taps, and read back the scale, the sounds or a running sum. Handlers made by Count() add to that
 * sum and TakeSum() empties it, so each check sees what happened since the last one.
 */
#include "ui/framework/FormTest.h"
#include "ui/framework/pointer/UIPointerListener.h"

namespace ringside {
namespace {

class ButtonEffectsTest : public FormTest {
protected:
    // The action holds its own reference to the sum. Different amounts tell handlers apart: 11
    // means that both 1 and 10 ran, 10 that just the second did.
    Action Count(int amount) {
        return Unowned([sum = m_sum, amount] { *sum += amount; });
    }
    int TakeSum() { return std::exchange(*m_sum, 0); }

private:
    std::shared_ptr<int> m_sum = std::make_shared<int>(0);
};

TEST_F(ButtonEffectsTest, APressShrinksWhatCanBeUsed) {
    const std::pair<std::string, float> cases[] = {
        {"<Button/>", 0.95f}, {"<Button interactable='false'/>", 1}, {"<Empty4Raycast/>", 0.95f}};
    for (const auto& [component, scale] : cases) {
        SCOPED_TRACE(component);
        Show("<node name='b' size='200'><ButtonScale/>" + component + "</node>");
        Press(kMiddle);
        Wait(0.15);
        EXPECT_FLOAT_EQ(Named("b").LocalScale().x, scale);
        Release(kMiddle);
        Wait(0.15);
        EXPECT_FLOAT_EQ(Named("b").LocalScale().x, 1);
        // The next case shows another node called "b", so the old canvas must be gone at once for
        // the lookup by name to be unambiguous.
        DestroyImmediate(Named("canvas(Clone)"));
    }
}

TEST_F(ButtonEffectsTest, AButtonHiddenUnderTheFingerComesBackWhole) {
    Show("<node name='b' use='Kit/Button'/>");
    Press(kMiddle);
    Wait(0.15);
    // The node is hidden while still shrunk and before the release, so its scale must recover
    // without the animation of a visible button.
    Named("b").SetActive(false);
    Release(kMiddle);
    Wait(0.15);
    EXPECT_FLOAT_EQ(Named("b").LocalScale().x, 1);
}

TEST_F(ButtonEffectsTest, AButtonCallsEveryHandlerAndARelayOnlyTheLast) {
    Show(R"(<node name="plain" size="200" position="0 300"/>
            <node name="relay" size="200"><Empty4Raycast/><UIPointerListener/></node>)");
    for (const auto& [name, sum] : {std::pair{"plain", 11}, {"relay", 10}}) {
        UITools::AddButtonClickEvent(&Named(name), Count(1));
        UITools::AddButtonClickEvent(&Named(name), Count(10));
        Tap(Named(name));
        EXPECT_EQ(TakeSum(), sum) << name;
    }
    // A click of the right button must not reach the handler that the tap has just run.
    Get<UIPointerListener>("relay").OnPointerClick({.button = PointerButton::Right});
    EXPECT_EQ(TakeSum(), 0);
}

TEST_F(ButtonEffectsTest, AHoldRepeatsEveryFrameUntilTheFingerLeaves) {
    Show("<node name='b' size='200'><Empty4Raycast/></node>");
    auto& listener = UIPointerListener::Get(Named("b"));
    listener.onRepeat = Count(1);
    const auto repeatsInFiveFrames = [&] {
        // Two frames let the last change take effect, and their repeats are thrown away before the
        // five counted frames.
        Step(2);
        TakeSum();
        Step(5);
        return TakeSum();
    };
    Press(kMiddle);
    EXPECT_EQ(repeatsInFiveFrames(), 5);
    listener.SetRepeat(false);
    EXPECT_EQ(repeatsInFiveFrames(), 0);
    // Repeating is switched on again before the finger moves off the node, so the zero that
    // follows comes from leaving and not from the switch.
    listener.SetRepeat(true);
    MoveTo({10, 10});
    EXPECT_EQ(repeatsInFiveFrames(), 0);
}

TEST_F(ButtonEffectsTest, AButtonPlaysItsOwnSoundOrTheUsualClick) {
    Show(R"(<node name="usual" use="Kit/Button" position="0 300"/>
            <node name="own" use="Kit/Button"><UIButtonClick audioId="2010"/></node>)");
    Tap(Named("usual"));
    Tap(Named("own"));
    EXPECT_EQ(TakeSounds(), (Lines{"click", "LvBtnClick"}));
}

}  // namespace
}  // namespace ringside
