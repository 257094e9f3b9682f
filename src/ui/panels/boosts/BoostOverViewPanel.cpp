#include "ui/panels/boosts/BoostOverViewPanel.h"

#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/core/NumberText.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/time/TimeHelper.h"
#include "framework/time/TimeManager.h"

namespace ringside::GameFramework::UI {
namespace {

std::vector<OverViewData> RunningSpeedUps() {
    const GameManager& game = GameManager::Instance();
    const float adsWeight = GameManager::kAdsBoostWeight * SuperEmployeeManager::Factors().AdsAccelerate;
    std::vector<OverViewData> running{{"guanggao", game.GetWatchCurTime(), adsWeight}};
    for (const auto& [id, boost] : game.GetBoostNowDic()) {
        const auto row = game.GetBoostItemById(id);
        if (row) running.push_back({row->boostICON, boost->param, static_cast<float>(id)});
    }
    std::erase_if(running, [](const OverViewData& speedUp) { return speedUp.param < 1; });
    return running;
}

}  // namespace

void OverViewItem::RefreshData(const Args& arg) {
    const auto data = arg.Get<OverViewData>(0);
    m_MuTxt_Text.SetText("x" + GeneralText(data.mu));
    m_Icon_Img.SetSprite("Alpha", data.icon);
    ShowTimeLeft(data.param);
    StopCountDown();
    serId = TimeManager::SetCountDown(data.param, {this, &OverViewItem::End},
                                      {this, [this](int, int secondsLeft) { ShowTimeLeft(secondsLeft); }});
}

void OverViewItem::StopCountDown() const {
    TimeManager::RemoveTime(serId);
}

void OverViewItem::End() {
    Hide();
    OnEnded();
}

void OverViewItem::ShowTimeLeft(int seconds) const {
    m_CountDown_Text.SetText(TimeHelper::ToDDHHMMSS(seconds));
}

void BoostOverViewPanel::OnOpen() {
    const std::vector<OverViewData> running = RunningSpeedUps();
    widgetDic.Show(running.size(), [&](OverViewItem& row, std::size_t index) {
        row.OnEnded = {this, &BoostOverViewPanel::ShowWhetherEmpty};
        row.RefreshData({running[index]});
    });
    ShowWhetherEmpty();
}

void BoostOverViewPanel::ShowWhetherEmpty() const {
    m_Nothing_Go.SetActive(widgetDic.CountActive() == 0);
}

void BoostOverViewPanel::OnCloseBtnClick() const {
    PlaySound(AudioDefine::close);
    MsgDispatcher::SendMessage(LogicEvent::Logic_CloseOverViewUI);
}

}  // namespace ringside::GameFramework::UI
