#include "ui/panels/boosts/BoostOverViewPanel.h"

#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/core/NumberText.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/time/TimeHelper.h"
#include "framework/time/TimeManager.h"

namespace ringside::GameFramework::UI {
namespace {

/// The height that the line for no boost needs.
constexpr float kNothingHeight = 440;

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
    m_MuTxt_Text.SetText(GeneralText(data.mu) + "x");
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
    const std::size_t rows = widgetDic.CountActive();
    m_Nothing_Go.SetActive(rows == 0);
    // The list pads 16 above and below its rows of 140, which stand 14 apart; the well's rim adds 12, and the card
    // keeps 252 for its ribbon, its line of words and its lower edge. Without a row it holds the line for none.
    const float list = rows == 0 ? kNothingHeight : 18.0f + 154.0f * static_cast<float>(rows);
    m_Scroll->SetSizeDelta({m_Scroll->SizeDelta().x, list});
    m_Well->SetSizeDelta({m_Well->SizeDelta().x, list + 12.0f});
    m_Card->SetSizeDelta({m_Card->SizeDelta().x, list + 264.0f});
}

void BoostOverViewPanel::OnCloseBtnClick() const {
    PlaySound(AudioDefine::close);
    MsgDispatcher::SendMessage(LogicEvent::Logic_CloseOverViewUI);
}

}  // namespace ringside::GameFramework::UI
