#pragma once

#include "ui/framework/Behaviours.h"
#include "ui/framework/View.h"

// A chain of small screens that shows how a screen is written. No button of the game leads here.
namespace ringside::GameFramework::UI {

/// Loads the test scene and opens the test view there.
class LoginView final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnEnterClick();
    void OnSceneLoadComplete(const std::string& sceneName);
    void OnRegisetrClick();

    BoundRawImage m_BG_PIC = Bind("BG_PIC");
    BoundButton m_LoginButton_Btn = BindClick("BG_PIC/LoginButton#btn", &LoginView::OnEnterClick);
    BoundButton m_Register_Btn = BindClick("BG_PIC/register#btn", &LoginView::OnRegisetrClick);
};

/// One of each control, and a list of pooled widgets.
class TestView final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void RefreshPage();
    void OnLoginButtonClick();

    BoundRawImage m_BG_PIC_Rawimg = Bind("BG_PIC#rawimg");
    BoundInput m_UserName_Inpt = Bind("BG_PIC#rawimg/UserName#inpt");
    BoundButton m_LoginButton_Btn = BindClick("BG_PIC#rawimg/LoginButton#btn", &TestView::OnLoginButtonClick);
    BoundScroll m_ScrollView_Scroll = Bind("Scroll View#scroll");
    BoundNode m_Grid_Go = Bind("Scroll View#scroll/Grid#go");
    BoundImage m_Testbg_Img = Bind("testbg#img");
    BoundNode m_Testroot_Go = Bind("testroot#go");
    BoundRect m_Testroot2_Rect = Bind("testroot2#rect");
    BoundText m_Testlab_Text = Bind("testlab#text");
    BoundSlider m_Testsld_Sld = Bind("testsld#sld");
    BoundToggle m_Testtoggle_Tog = Bind("testtoggle#tog");
    std::vector<Handle<WidgetBehaviour>> items;
};

/// A tile of the test view's list.
class TestItem final : public Widget {
public:
    void RefreshData(const Args& arg) override;
    void OnDestroy() override;

private:
    void OnQualityClick();

    BoundNode m_Testroot_Go = Bind("testroot#go");
    BoundButton m_Quality_Btn = BindClick("testroot#go/quality#btn", &TestItem::OnQualityClick);
    BoundImage m_Icon_Img = Bind("testroot#go/icon#img");
};

}  // namespace ringside::GameFramework::UI
