/*
 * Tests the layers that lie over the ordinary forms: toasts, the tap effect, the loading panel and
 * the title. The tests open a form by its path, send it messages through MsgDispatcher or tap the
 * screen, and wait through its timings. They then check visibility and, with HitTest(), whether
 * the layer lets taps through.
 */
#include "data/localization/Localization.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "framework/resource/ResPathDefine.h"
#include "ui/framework/FormTest.h"

namespace ringside {
namespace {

class OverlaysTest : public FormTest {
protected:
    void OpenToastLayer() {
        Ui().OpenUIForm(ResPathDefine::UIPath::TipsUI, UIGroupType::Tips);
        Step();
    }
    static float ToastAlpha() { return Get<CanvasGroup>("Tips#go").Alpha(); }
};

TEST_F(OverlaysTest, EachToastStaysTwoSecondsAndFadesInOne) {
    OpenToastLayer();
    // A message without a text shows no toast, so the alpha stays at 0.
    MsgDispatcher::SendMessage(LogicEvent::Logic_ShowTipsUI, Args::Empty());
    EXPECT_EQ(ToastAlpha(), 0);

    // The second comes during the fade of the first, and the third after the end of the second.
    for (const double pause : {0.0, 0.0, 1.0}) {
        // Each toast is checked 1.9 s after its message, when it is still opaque, and at 2.5 s,
        // halfway through the fade that runs from 2 to 3 s. With no pause the second message
        // arrives at that point and must restart the full time. The pause of 1 s puts the third at
        // 3.5 s, after the end.
        Wait(pause);
        MsgDispatcher::SendMessage(LogicEvent::Logic_ShowTipsUI, {MutilanguageDefine::IDS_COMMON_2008});
        Wait(1.9);
        EXPECT_EQ(ToastAlpha(), 1);
        Wait(0.6);
        EXPECT_THAT(ToastAlpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    }
    EXPECT_THAT(Get<Text>("content#text").GetText(), testing::HasSubstr("advertisement"));
    // 2.5 + 0.6 = 3.1 s, just past the end of the fade.
    Wait(0.6);
    EXPECT_EQ(ToastAlpha(), 0);
    // A faded toast is still in the scene but must not swallow taps where it lay.
    EXPECT_EQ(HitTest(ScreenRect(Named("Tips#go"))->Center()), nullptr);
}

TEST_F(OverlaysTest, ATapShowsAnEffectForASecondAlsoOnARecreatedLayer) {
    OpenToastLayer();
    // Creates an effect on the first layer, which is then destroyed. The second tap must not
    // depend on anything left from it.
    Tap(kMiddle);
    Ui().ClearAllUI();
    Step();
    OpenToastLayer();

    const Vector2 point{200, 300};
    Tap(point);
    Node& effect = Named("dianji(Clone)");
    const auto seen = VisibleScreenRect(effect);
    ASSERT_TRUE(seen) << "the faded toast hides it";
    EXPECT_NEAR(glm::distance(seen->Center(), point), 0, 0.5);
    Wait(1.1);
    EXPECT_FALSE(effect.ActiveSelf());
}

TEST_F(OverlaysTest, TheLoadingPanelBlocksTapsUntilItIsLowered) {
    Ui().OpenUIForm(ResPathDefine::UIPath::loadingPanel, UIGroupType::Top);
    Step();
    EXPECT_EQ(HitTest(kMiddle), &Named("BG#go"));
    // Lowers the panel first and then raises it again, so both directions of the message are
    // covered.
    for (const bool raised : {false, true}) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_OpenLodindMarkUI, {raised});
        EXPECT_EQ(HitTest(kMiddle) != nullptr, raised);
    }
}

TEST_F(OverlaysTest, TheTitleGivesWayToTheMainScreenOnce) {
    // An empty scene and a bare form are enough for the title to hand over to.
    AddResource("Scenes/GameScene.xml", "<scene/>");
    AddResource(std::string{ResPathDefine::UIPath::backGround} + ".xml", "<node name='Nameless' rect='fill'/>");
    Ui().OpenUIForm(ResPathDefine::UIPath::MainPanel, UIGroupType::Window);
    Step();
    MsgDispatcher::SendMessage("GameLogoVideoPlayOver");
    Tap(kMiddle);
    Wait(1);
    const UIForms forms = Ui().GetAllLoadedUIForms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0]->UIFormAssetName(), ResPathDefine::UIPath::backGround);
    // Serials start at 0, which the title took. A 1 here shows that the end of the video and the
    // tap together opened the main screen once.
    EXPECT_EQ(forms[0]->SerialId(), 1);
}

}  // namespace
}  // namespace ringside
