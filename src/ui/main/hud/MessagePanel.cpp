/*
 * Keeps a floating button beside the ring up to date and opens the change-boxer window from it. A
 * module gate governs the button, a bus message moves it to an anchor node, and RefreshData fills
 * in its level and rate.
 */
#include "ui/main/hud/MessagePanel.h"

#include "economy/GameManager.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/Util.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/UITools.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside {

void MessagePanel::OnAwake() {
    m_gates->Show(ModuleOpenConst::replaceBoxer, {m_Bg_Btn});
    Listen(LogicEvent::Logic_UpDateReplaceBtn,
           [this](const Args& args) { FollowAnchor(m_Bg_Btn, args.Get<Handle<Node>>(0)); });
}

// A null record leaves both texts as they were. The second text is the reward divided by the
// current bio-lab item's KOTime: a reward of 600 and a KOTime of 30 show 20.
void MessagePanel::RefreshData(const Args& arg) {
    const auto data = arg.Get<std::shared_ptr<MatchMessageItemData>>(0);
    if (!data) return;
    const auto knockOutSeconds = static_cast<float>(GameManager::Instance().GetCurBioLabItemData()->KOTime);
    const BigInteger purse = Util::GetPowByString(data->reward, true, true);
    m_LevelLbl_Text.SetNumber(data->level);
    m_Text_Text.SetText(ViewExtension::ToTextStr(Util::Division(purse, knockOutSeconds)));
}

void MessagePanel::OnBgClick() {
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickChangeBoxer);
    // The window covers the whole main screen, and gives itself back to the pool.
    const auto* changePanel =
        UITools::CreateUIWidget(GetNode().Find("../.."), ResPathDefine::WidgetPath::ChangeBoxerPanel);
    if (changePanel) changePanel->RefreshData(Args::Empty());
    Util::Log("The change-boxer window opens");
}

}  // namespace ringside
