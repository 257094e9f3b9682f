/*
 * Plays the part of a finger, wheel and keyboard on canvas controls and checks what they do in
 * return. A test builds nodes from markup, sends input through helpers such as Press, MoveTo,
 * Release and Tap, or through Input::Push followed by Step, and then reads the controls. HitAt
 * asks what lies under a point without pressing it, while CountClicks feeds one counter that
 * starts at zero for each test. Points count y from the bottom of the screen, unlike the
 * rectangles of immediate controls.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/dev/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "support/CanvasTest.h"

namespace ringside {
namespace {

class PointerTest : public CanvasTest {
protected:
    // Every button passed here adds to the same counter, and the listener holds the fixture by
    // pointer, so it must not fire after the test ends.
    void CountClicks(std::string_view name) {
        Get<Button>(name).onClick.Add(Unowned([this] { ++clicks; }));
    }

    // Returns a copy of the name, so an answer can be kept after its node is destroyed. Empty
    // means nothing was hit, so nodes under test need a name.
    static std::string HitAt(Vector2 point) {
        const Node* node = HitTest(point);
        return node ? node->Name() : "";
    }

    /// Ten rows of 100 in a view of 400.
    ScrollRect& ShowList(const std::string& settings = "") {
        // The settings are spliced in as further attributes of the ScrollRect; the bar moves
        // nothing unless they name it.
        Show(R"(<node name="list" size="400"><ScrollRect content="rows" )" + settings + R"(/>
          <node name="rows" rect="top" pivot="top"><VerticalLayoutGroup/><ContentSizeFitter vertical="true"/>
            <node name="first" size="400 100"><Button/></node>
            <repeat count="9"><node size="400 100"/></repeat>
          </node>
          <node name="bar" size="20 400" position="190 0"><Scrollbar direction="bottomToTop"/></node></node>)");
        // The height of the rows comes from their layout, so it has to settle before a test
        // scrolls.
        Step();
        return Get<ScrollRect>("list");
    }

    // Zero at the top, growing as the rows move up, to 1000 - 400 = 600 at the end; negative when
    // pulled down past the top.
    static float Scrolled() { return Get<RectTransform>("rows").AnchoredPosition().y; }

    int clicks = 0;
};

TEST_F(PointerTest, AStepAsksWhatIsUnderTheFingerOnceUnlessThatNodeIsHiddenOrGone) {
    Show(R"(<node name="back" size="400"><Button/><node name="front" size="200"><Button/></node></node>)");
    std::vector<std::string> seen;
    // All three questions are asked inside one click, so an answer remembered for the step must be
    // dropped once its node is hidden or destroyed.
    Get<Button>("front").onClick.Add(Unowned([&] {
        seen.push_back(HitAt(kMiddle));
        Named("front").SetActive(false);
        seen.push_back(HitAt(kMiddle));
        DestroyImmediate(&Named("back"));
        seen.push_back(HitAt(kMiddle));
    }));
    Tap(kMiddle);
    EXPECT_EQ(seen, (std::vector<std::string>{"front", "back", ""}));

    // Between steps every question is new.
    Show(R"(<node name="later" size="200"><Button/></node>)");
    EXPECT_EQ(HitAt(kMiddle), "later");
    Named("later").SetActive(false);
    EXPECT_EQ(HitAt(kMiddle), "");
}

TEST_F(PointerTest, AButtonClicksOnlyWhenReleasedOverItWhileUsable) {
    Show(R"(<node name="group"><CanvasGroup/><node name="buy" size="200"><Button/>
              <node name="icon" size="50"><Image/></node></node></node>)");
    CountClicks("buy");
    auto& button = Get<Button>("buy");

    Press(kMiddle);
    EXPECT_TRUE(button.IsPressed());
    // The press lands on the icon, which reaches 25 from the middle, and the release at 80 lands
    // on the button around it. Both belong to the same button, so it still clicks.
    Release(kMiddle + Vector2{80, 0});
    EXPECT_EQ(clicks, 1) << "from the icon to the button's own face";

    Press(kMiddle);
    MoveTo({0, 0});
    EXPECT_FALSE(button.IsPressed());
    Release({0, 0});

    Press(kMiddle);
    // Letting go of all input ends the press without a click, though the finger is still over the
    // button.
    Input::ReleaseAll();
    Step(2);

    button.SetInteractable(false);
    Tap(kMiddle);
    // Usable again, so that only the group can stop the next tap.
    button.SetInteractable(true);
    Get<CanvasGroup>("group").SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonMayDestroyItsCanvasWhenClicked) {
    Show(R"(<node name="close" size="200"><Button/></node>)");
    CountClicks("close");
    // The button goes away with its parent while its own click is still being reported. The second
    // tap then has nothing to hit.
    Get<Button>("close").onClick.Add([] { DestroyImmediate(Named("close").Parent()); });
    Tap(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, HitsFollowSortingMasksAndGroups) {
    Show(R"(<node name="mask" size="100"><RectMask/><node name="target" size="300"><Image/></node></node>
            <node name="dim" rect="fill" active="false"><Canvas overrideSorting="true" sortingOrder="10"/><Image/></node>
            <node name="toast" rect="fill"><CanvasGroup blocksRaycasts="false"/><Image/>
              <node name="toastIcon" size="50"><CanvasGroup/><Image/></node>
            </node>
            <node name="label" rect="fill"><Text text="Hello"/></node>)");
    // Within the target, which reaches 150 from the middle, but beyond the mask, which reaches 50.
    const Vector2 outsideMask = kMiddle + Vector2{100, 0};
    // The toast and the label both cover this point and come later, yet neither takes the hit. The
    // toast's icon has a group of its own and still lets hits through because its parent does.
    EXPECT_EQ(HitAt(kMiddle), "target");
    EXPECT_EQ(HitAt(outsideMask), "");

    Named("dim").SetActive(true);
    EXPECT_EQ(HitAt(kMiddle), "dim");

    // Sorting on its own lifts the target above the dim's 10 and also frees it from the mask.
    // Without the override, the order of 11 no longer counts.
    auto& lift = Named("target").AddComponent<Canvas>();
    lift.SetOverrideSorting(true);
    lift.SetSortingOrder(11);
    EXPECT_EQ(HitAt(outsideMask), "target");
    lift.SetOverrideSorting(false);
    EXPECT_EQ(HitAt(kMiddle), "dim");
}

TEST_F(PointerTest, TheCanvasAndItsCameraFollowTheScreen) {
    Show(R"(<node name="eye" position="0 0 -1000"><Camera/></node>
            <node name="fade"  rect="fill"><CanvasGroup/><node name="corner" anchor="top-right" size="200"/></node>)");
    Screen::FitWindow(540, 1200);
    Step();

    const Node& corner = Named("corner");
    // The 200 wide corner covers 100 pixels, so a canvas unit is half a pixel here. It is centred
    // on the screen's corner, which leaves a quarter of it visible, and 40 pixels to the left is
    // -80 in its own units.
    EXPECT_EQ(ScreenRect(corner), (Rect{{490, 1150}, {590, 1250}}));
    EXPECT_EQ(VisibleScreenRect(corner), (Rect{{490, 1150}, {540, 1200}}));
    EXPECT_EQ(ScreenToLocalPoint(corner, {500, 1200}), Vector2(-80, 0));
    const Vector2 projected = Get<Camera>("eye").WorldToScreenPoint(corner.Position());
    EXPECT_LT(glm::distance(projected, Vector2{540, 1200}), 0.01f);

    Get<CanvasGroup>("fade").SetAlpha(0);
    EXPECT_FALSE(VisibleScreenRect(corner));
}

TEST_F(PointerTest, InTheSceneOnlyControlsTakeTaps) {
    AddResource("Room.xml", R"(<node>
        <node tag="MainCamera" rotation="15 135 0"><Camera orthographicSize="9.6"/></node>
        <node rotation="0 70 0" scale="0.01" size="600 200"><Canvas space="scene"/><Image/>
          <node name="hire" position="200 0" size="100"><Button/></node></node></node>)");
    Instantiate("Room");
    CountClicks("hire");
    EXPECT_EQ(HitAt(kMiddle), "");
    Tap(kMiddle + Vector2{240, 40});
    EXPECT_EQ(clicks, 1);

    // A window on the screen's canvas takes the hit ahead of the scene button at the same point.
    Show(R"(<node name="window" rect="fill"><Image/></node>)");
    EXPECT_EQ(HitAt(kMiddle + Vector2{240, 40}), "window");
}

TEST_F(PointerTest, DraggingAListCancelsTheClickAndFlingsToTheEnd) {
    ScrollRect& list = ShowList();
    CountClicks("first");
    Tap(Named("first"));
    EXPECT_EQ(clicks, 1);

    // The first row spans 100 to 200 above the middle, so the press lands on its button.
    Vector2 finger = kMiddle + Vector2{0, 110};
    Press(finger);
    MoveTo(finger += Vector2{0, 40});
    MoveTo(finger += Vector2{0, 40});
    EXPECT_FLOAT_EQ(Scrolled(), 80);
    // The finger is now at 190 and the row's lower edge at 180, so the release is still over the
    // button. It is the drag that cancels the click, not the position.
    Release(finger);
    EXPECT_EQ(clicks, 1);

    Wait(3);
    EXPECT_FLOAT_EQ(Scrolled(), 600);
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 0);
    EXPECT_FALSE(VisibleScreenRect(Named("first")));
}

TEST_F(PointerTest, AListSpringsBackAndComesToRest) {
    ScrollRect& list = ShowList();
    Press(kMiddle);
    MoveTo(kMiddle - Vector2{0, 300});
    // Past its end the list resists: a pull of 300 moves it by less than 200.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -200);
    Release(kMiddle - Vector2{0, 300});
    Wait(1);
    EXPECT_EQ(Scrolled(), 0);

    // Added only once the list is at rest, so any later change of value fails the test.
    list.onValueChanged.Add(Unowned([] { ADD_FAILURE() << "The list still moves"; }));
    Wait(1);
}

TEST_F(PointerTest, WheelAndScrollbarMoveAListWithinItsEnds) {
    ShowList(R"(verticalScrollbar="bar")");
    const auto& bar = Get<Scrollbar>("bar");
    // The handle shows the visible share, 400 of 1000.
    EXPECT_FLOAT_EQ(bar.Size(), 0.4f);
    // A wheel turn carries no position, so the pointer has to be over the list first.
    MoveTo(kMiddle);
    Input::Push(WheelInput{-20});
    Step();
    EXPECT_FLOAT_EQ(Scrolled(), 600);
    EXPECT_FLOAT_EQ(bar.Value(), 0);

    // The middle of the bar stands for half of the 600.
    Tap(Named("bar"));
    EXPECT_NEAR(Scrolled(), 300, 0.01);
}

TEST_F(PointerTest, AToggleGroupKeepsExactlyOneOnEvenWhileHidden) {
    Show(R"(<node name="batches"><ToggleGroup/>
              <node name="x1" size="100"><Toggle isOn="true" graphic="lit"/><node name="lit"/></node>
              <node name="x10" size="100" position="200 0"><Toggle/></node></node>)");
    std::vector<bool> heard;
    Get<Toggle>("x1").onValueChanged.Add(Unowned([&heard](bool on) { heard.push_back(on); }));

    Tap(Named("x10"));
    // Tapping the one that is on must not turn it off, as the group would be left with none.
    Tap(Named("x10"));
    EXPECT_TRUE(Get<Toggle>("x10").IsOn());
    EXPECT_FALSE(Named("lit").ActiveSelf());

    Named("batches").SetActive(false);
    Get<Toggle>("x1").SetIsOn(true);
    EXPECT_FALSE(Get<Toggle>("x10").IsOn());
    EXPECT_EQ(heard, (std::vector{false, true}));
}

TEST_F(PointerTest, ASliderFollowsTheFinger) {
    Show(
        R"(<node name="volume" size="400 50"><Slider maxValue="10" fillRect="fill"/><node name="fill" rect="fill"/></node>)");
    Press(kMiddle + Vector2{100, 0});
    // The slider runs from -200 to 200, so 100 is three quarters of the way: 7.5 of 10, and a fill
    // of 300.
    EXPECT_FLOAT_EQ(Get<Slider>("volume").Value(), 7.5f);
    EXPECT_EQ(Get<RectTransform>("fill").Size(), Vector2(300, 50));
    // The finger has left the slider both sideways and downwards, yet still drives it, and the
    // value stops at its maximum.
    MoveTo({1000, 0});
    EXPECT_FLOAT_EQ(Get<Slider>("volume").Value(), 10);
}

TEST_F(PointerTest, AnInputFieldHasTheKeyboardUntilAPressElsewhere) {
    Show(R"(<node name="field" size="400 80"><InputField characterLimit="3"/><node name="Text"><Text/></node></node>)");
    Tap(kMiddle);
    EXPECT_TRUE(Input::IsTextEntry());
    // The limit counts characters, not bytes: "a拳击" is kept and the b dropped. Backspace then
    // removes 击 whole.
    Input::Push(TextInput{"a拳击b"});
    Step();
    Input::Push(KeyInput{KeyCode::Backspace});
    Step();
    Tap({0, 0});
    EXPECT_FALSE(Input::IsTextEntry());
    EXPECT_EQ(Get<Text>("Text").GetText(), "a拳");
}

TEST_F(PointerTest, ImmediateControlsCountFromTheTopLeft) {
    struct Harness final : GuiScript {
        void OnGUI(Gui& gui) override {
            // OnGUI may run many times, so the button must report a tap in just one of those calls
            // for the sum to be right.
            clicks += gui.Button({0, 10, 400, 120}, "Load");
            slot = gui.TextField({550, 10, 400, 120}, slot);
        }
        int clicks = 0;
        std::string slot;
    };
    const auto& harness = Node::Create("harness").AddComponent<Harness>();
    // At height 60 the tap would hit the button only if y were counted from the bottom; the one at
    // 1860 is near the top and hits.
    Tap({100, 60});
    Tap({100, 1860});
    Tap({600, 1860});
    Input::Push(TextInput{"21"});
    Step();
    EXPECT_EQ(harness.clicks, 1);
    EXPECT_EQ(harness.slot, "21");
}

}  // namespace

}  // namespace ringside
