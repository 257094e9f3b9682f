/*
 * Sample screens that log each step of their life, so the order of the callbacks can be read from
 * the log. The login view asks for the main city scene, waits for the load event, then clears the
 * interface and opens the test view. The test view fills its controls once on awaking, but makes
 * its list items on each opening and gives them back on each closing. An item merely logs what
 * happens to it.
 */
#include "ui/framework/dev/TestViews.h"

#include "data/localization/Localization.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/log/Log.h"
#include "framework/logic/dev/TestModel.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/scene/SceneManager.h"
#include "framework/time/TimeFormat.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITools.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr char kSheet[] = "common/common";
constexpr int kItemCount = 10;

}  // namespace

void LoginView::OnAwake() {
    m_BG_PIC.SetTexture("common/loading");
    UITools::LoadSprite(kSheet, "bone");
    // 87401 seconds are 1 day, 0 hours, 16 minutes and 41 seconds, so the sample reaches past a
    // full day in both formats.
    Util::LogWarning("TimeForMat-->" + TimeFormat::SecondToHoursStr(87401));
    Util::LogWarning("TimeForMat-->" + TimeFormat::SecondToDaysStr(87401));
    Util::Log("OnAwake-->" + GetNode().Name());
}

void LoginView::OnOpen() {
    Util::Log("OnOpen-->" + GetNode().Name());
}

void LoginView::OnClose() {
    Util::Log("OnClose-->" + GetNode().Name());
}

void LoginView::OnDestroy() {
    Util::Log("OnDestroy-->" + GetNode().Name());
}

void LoginView::OnEnterClick() {
    Util::Log("OnEnterClick-->");
    auto& scenes = GameFrameEntry::GetModule<SceneManager>();
    // Subscribed before the load is requested, so that the completion can't be missed even if it
    // comes at once.
    scenes.SceneLoadComplete.Add({this, &LoginView::OnSceneLoadComplete});
    scenes.EnterScene(SceneName::MainCity);
}

void LoginView::OnSceneLoadComplete(const std::string& sceneName) {
    // The event reports other scenes too. For those the view stays subscribed and goes on waiting.
    if (sceneName != SceneName::MainCity) return;
    GameFrameEntry::GetModule<SceneManager>().SceneLoadComplete.Remove({this, &LoginView::OnSceneLoadComplete});
    // Clearing comes before opening, or the new form would be cleared as well. From here on no
    // member of this view is used, since the view itself may be among the cleared forms.
    UIManager::Instance().ClearAllUI();
    UIManager::Instance().OpenUIForm(ResPathDefine::UIPath::testView, UIGroupType::Window);
}

void LoginView::OnRegisetrClick() {
    Util::Log("OnRegisetrClick-->");
    UIAudioManager::Instance().StopAll();
}

void TestView::OnAwake() {
    Util::Log("OnAwake-->" + GetNode().Name());
    RefreshPage();
}

// Runs from OnAwake only, so reopening the form doesn't reset the controls. Without a TestModel
// the name field keeps what the template gave it.
void TestView::RefreshPage() {
    m_Testlab_Text.SetText(FillLogFormat(Localization::Get("IDS_COMMON_TEST"), {"Test UI"}));
    if (const auto* model = ModelManager::Instance().GetModel<TestModel>()) m_UserName_Inpt.SetText(model->GetName());
    m_Testbg_Img.SetSprite(kSheet, "bone");
    m_Testsld_Sld.SetValue(0.1f);
}

// Adds kItemCount widgets, numbered from 0. It counts on OnClose having emptied the list,
// otherwise a second opening would append to the first. A widget that can't be created is skipped,
// so the list may be shorter.
void TestView::OnOpen() {
    Util::Log("OnOpen-->" + GetNode().Name());
    for (int i = 0; i < kItemCount; ++i) {
        WidgetBehaviour* item = UITools::CreateUIWidget(m_Grid_Go.GetNode(), ResPathDefine::WidgetPath::testItem);
        if (!item) continue;
        item->RefreshData({i});
        items.emplace_back(item);
    }
}

void TestView::OnClose() {
    Util::Log("OnClose-->" + GetNode().Name());
    // The exchange empties the member before the first widget is destroyed, so nothing reached
    // from the destruction sees a half-cleared list. Handles whose widget is already gone are
    // passed over.
    for (const auto& item : std::exchange(items, {})) {
        if (item) UITools::DestroyUIWidget(&item->GetNode());
    }
}

void TestView::OnDestroy() {
    Util::Log("OnDestroy-->" + GetNode().Name());
}

void TestView::OnLoginButtonClick() {
    MsgDispatcher::SendMessage(LogicEvent::Logic_OpenLoginUI);
}

void TestItem::RefreshData(const Args& /*arg*/) {
    Util::Log("RefreshData-->");
}

void TestItem::OnDestroy() {
    Util::Log("OnDestroy-->" + GetNode().Name());
}

void TestItem::OnQualityClick() {
    Util::Log("TestItem->OnQualityClick");
}

}  // namespace ringside::GameFramework::UI
