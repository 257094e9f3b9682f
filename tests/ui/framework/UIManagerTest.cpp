/*
 * Tests the life of forms in UIManager: opening, closing, reuse, the back stack, groups, input
 * locks, sounds and errors. Open() adds a form resource whose root name selects the view, and
 * Probe writes each event of its life to a shared Journal. The tests step frames, take the notes
 * and compare them with the expected order. Because the Journal lies outside the views, it can
 * also show what a destroyed view still does.
 */
#include "engine/tween/Tweens.h"
#include "ui/framework/FormTest.h"

namespace ringside {
namespace {

struct Journal {
    Lines lines;
    int ticks = 0;
    // Kept here so that a test can call it after the view that made it is gone.
    Action lateCallback;
};

void Note(std::string line) {
    Shared<Journal>().lines.push_back(std::move(line));
}

// Empties the notes, so each check sees just the events since the one before.
Lines TakeNotes() {
    return std::exchange(Shared<Journal>().lines, {});
}

/// Notes its life, and leaves behind everything that could outlive it.
class Probe final : public View {
public:
    void OnAwake() override {
        Note("awake");
        Listen("Ping", [] { Note("ping"); });
        StartRoutine(Tick());
        // Runs far longer than the test and touches a member of the view, so it must end with the
        // view.
        Tweens::Value(*this, 0, 1, 1000, {this, [this] { m_Close_Btn.SetInteractable(true); }});
        // Bound to this view as its owner. Once the view is destroyed, calling it must do nothing.
        Shared<Journal>().lateCallback = {this, [] { Note("late"); }};
    }
    void OnOpen() override { Note("open"); }
    void OnClose() override { Note("close"); }
    void OnDestroy() override { Note("destroy"); }

private:
    Routine Tick() {
        // The count rises when the routine resumes after a frame, so it lags by one: ten steps
        // guarantee at least nine.
        for (;; ++Shared<Journal>().ticks) co_await NextFrame{};
    }

    BoundButton m_Close_Btn = BindClick("close#btn", &Probe::Close);
};

class QuietProbe final : public SilentView {};

class UIManagerTest : public FormTest {
protected:
    UIManagerTest() { RegisterViews<Probe, QuietProbe>(); }

    // Returns the serial id of the form. The resource is added on each call, so a path can be
    // opened repeatedly.
    static int Open(const std::string& path, UIGroupType group = UIGroupType::Dialog,
                    const std::string& view = "Probe") {
        AddResource(path + ".xml", "<node name='" + view + "' rect='fill'><node name='close#btn' size='200'/></node>");
        return Ui().OpenUIForm(path, group);
    }

    static Lines OpenPaths() {
        Lines paths;
        for (const auto& form : Ui().GetAllLoadedUIForms()) paths.push_back(form->UIFormAssetName());
        return paths;
    }
};

TEST_F(UIManagerTest, ANewFormOpensAtItsFirstFrameAndAReusedOneAtOnce) {
    EXPECT_EQ(Open("Forms/A"), 0);
    EXPECT_EQ(TakeNotes(), Lines{"awake"});
    // Held across the closing to prove later that the same node is used again.
    const Handle<Node> instance = Ui().GetUIForm(0)->GetNode();
    EXPECT_EQ(instance->Path(), "UI Form Instances/UI Group - Dialog/A");
    Step();
    EXPECT_EQ(TakeNotes(), Lines{"open"});

    Tap(Named("close#btn"));
    Step();
    EXPECT_EQ(TakeNotes(), Lines{"close"});
    EXPECT_FALSE(instance->ActiveSelf());

    // A new serial but the old instance: there is no second "awake", and "open" comes without
    // waiting for a frame.
    EXPECT_EQ(Open("Forms/A"), 1);
    EXPECT_EQ(TakeNotes(), Lines{"open"});
    EXPECT_EQ(&Ui().GetUIForm(1)->GetNode(), instance.Get());
    EXPECT_TRUE(instance->ActiveInHierarchy());
}

TEST_F(UIManagerTest, ClosingBeforeTheFirstFrameCancelsTheOpening) {
    Ui().CloseUIForm(Open("Forms/A"));
    Step(2);
    // There is no "open" between the two, so the opening that was due at the first frame has been
    // dropped.
    EXPECT_EQ(TakeNotes(), (Lines{"awake", "close"}));
    Open("Forms/A");
    Step(2);
    EXPECT_EQ(TakeNotes(), Lines{"open"});
}

TEST_F(UIManagerTest, TheBackStackHoldsOnlyOpenForms) {
    const int first = Open("A");
    const int second = Open("B");
    Open("C");
    Open("D");
    // The forms A, B, C and D have the serials 0 to 3. B is closed from the middle, and going back
    // closes D on top, which leaves C and A, newest first.
    Ui().CloseUIForm(second);
    Ui().BackUIForm();
    EXPECT_EQ(OpenPaths(), (Lines{"C", "A"}));
    // A is still open, so it keeps its serial, and C above it is closed.
    EXPECT_EQ(Open("A"), first);
    EXPECT_EQ(OpenPaths(), Lines{"A"});

    Ui().ClearAllUI();
    EXPECT_NO_THROW(Ui().BackUIForm());
    Step();
    EXPECT_EQ(SceneRoot().FindDescendant("A"), nullptr);
    // Serials 0 to 3 are used, and reopening A took none. Clearing does not restart the count.
    EXPECT_EQ(Open("A"), 4);
}

TEST_F(UIManagerTest, AFormReopenedInAnotherGroupClosesThere) {
    Ui().CloseUIForm(Open("A"));
    Step();
    const int again = Open("A", UIGroupType::Top);
    // The reused node must move to the new group, or closing it would look in the wrong one.
    EXPECT_EQ(Named("A").Parent()->Name(), "UI Group - Top");
    Ui().CloseUIForm(again);
    EXPECT_EQ(OpenPaths(), Lines{});
}

TEST_F(UIManagerTest, AClosedViewIsNotTakenForTheFormWithSerialZero) {
    // Takes serial 0. If a closed form fell back to that number, the late Close() below would shut
    // this one.
    Open("Menu");
    const Handle<UIForm> form = Ui().GetUIForm(Open("A"));
    Ui().CloseUIForm(form.Get());
    Step();
    EXPECT_FALSE(Ui().IsValidUIForm(form.Get()));
    form->Logic()->As<View>()->Close();
    EXPECT_EQ(OpenPaths(), Lines{"Menu"});
}

TEST_F(UIManagerTest, AViewWorksWhileHiddenAndLeavesNothingWhenThePoolDropsIt) {
    const int listeners = MsgDispatcher::ListenerCount();
    Ui().CloseUIForm(Open("A"));
    Step(10);
    const Journal& journal = Shared<Journal>();
    EXPECT_GE(journal.ticks, 9);

    // Enough further forms to push A out of the pool. Their root names no registered view, so they
    // add nothing to the notes.
    for (int i = 0; i < 6; ++i) Open("Filler" + std::to_string(i), UIGroupType::Window, "Nameless");
    Step();
    const int ticks = journal.ticks;
    // Each of the things the view left behind is now set off: the listener, the callback, and over
    // five frames the routine and the tween.
    MsgDispatcher::SendMessage("Ping");
    journal.lateCallback();
    Step(5);
    // "open" is absent because A was closed before its first frame, and neither "ping" nor "late"
    // may appear.
    EXPECT_EQ(TakeNotes(), (Lines{"awake", "close", "destroy"}));
    EXPECT_EQ(journal.ticks, ticks);
    EXPECT_EQ(MsgDispatcher::ListenerCount(), listeners);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(UIManagerTest, HigherGroupsTakeTheTapAndLocksCount) {
    Open("Front", UIGroupType::Top);
    Open("Back", UIGroupType::BG);
    Step();
    Node* front = Named("Front").Find("close#btn");
    EXPECT_EQ(HitTest(kMiddle), front);

    for (int i = 0; i < 3; ++i) Ui().LockUIEvent();
    // Takes one of the three locks away, so two remain and taps stay blocked. Passing true drops
    // all that are left.
    Ui().UnLockUIEvent(false);
    EXPECT_EQ(HitTest(kMiddle), nullptr);
    Ui().UnLockUIEvent(true);
    EXPECT_EQ(HitTest(kMiddle), front);
    // One lock and one unlock balance again, so the count was back at exactly zero.
    Ui().LockUIEvent();
    Ui().UnLockUIEvent(false);
    EXPECT_EQ(HitTest(kMiddle), front);
}

TEST_F(UIManagerTest, OnlySilentViewsComeAndGoWithoutASound) {
    Open("Quiet", UIGroupType::Window, "QuietProbe");
    Open("Loud");
    Step();
    // Two forms have opened but one sound was played, the one for "Loud".
    EXPECT_EQ(TakeSounds(), Lines{"open"});
    Ui().CloseAllLoadedUIForms();
    EXPECT_EQ(TakeSounds(), Lines{"close"});
}

TEST_F(UIManagerTest, MisuseIsRaised) {
    const auto raises = [](const char* message) {
        return testing::ThrowsMessage<GameFrameworkException>(testing::StrEq(message));
    };
    EXPECT_THAT([] { Ui().CloseUIForm(7); }, raises("Can not find UI form '7'."));
    EXPECT_THAT([] { Ui().CloseUIForm(nullptr); }, raises("UI form is invalid."));
    EXPECT_THAT([] { Ui().OpenUIForm("", UIGroupType::Top); }, raises("UI form asset name is invalid."));
    EXPECT_THAT([] { Ui().OpenUIForm("A", "Attic", {}); }, raises("UI group 'Attic' is not exist."));
    EXPECT_THAT([] { Ui().OpenUIForm("Nowhere", UIGroupType::Top); }, raises("UI form asset is invalid."));
    // A failed opening must not leave the path marked as loading.
    EXPECT_FALSE(Ui().IsLoadingUIForm("Nowhere"));
}

}  // namespace
}  // namespace ringside
