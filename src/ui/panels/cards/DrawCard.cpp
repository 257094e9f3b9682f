/*
 * Deals the cards of one draw, then presents each newly unlocked employee in turn. OnOpen asks
 * SuperEmployeeManager for the draw, and the message with its result starts CreateCard. The close
 * button, hidden until the deal is over, leads to ShowUnLockPanel, which ends by asking for the
 * panel to be closed. lvState carries the draw from one routine to the other, while widgetDic and
 * tweenersList hold what OnClose must give back and stop.
 */
#include "ui/panels/cards/DrawCard.h"

#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/resource/ResPathDefine.h"
#include "ui/framework/UITools.h"
#include "ui/panels/cards/DrawCardItem.h"

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr float kDealSeconds = 0.3f;
// Shorter than kDealSeconds, so a card sets off while the one before is still in flight.
constexpr float kDealInterval = 0.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kShowSeconds = 1;

/// Three cards a row from the top left of the grid, a short last row on the left as the rows above it.
Vector3 GridPlace(int index) {
    constexpr int kColumns = 3;
    constexpr int kColumnWidth = 350;
    constexpr int kRowHeight = 430;
    constexpr int kTopRow = 742;
    // Index 4 is the middle of the second row: 4 % 3 - 1 = 0 gives x = 0, and 4 / 3 = 1 gives y =
    // 742 - 430 = 312. The division has to stay in integers, or cards in one row would differ in
    // height.
    return {static_cast<float>((index % kColumns - 1) * kColumnWidth),
            static_cast<float>(kTopRow - index / kColumns * kRowHeight), 0};
}

}  // namespace

void DrawCard::OnOpen() {
    // Listening starts before the draw is requested, or its result could be missed.
    Listen(Logic_AddSuperEmployee, &DrawCard::AddSuperEmployee);
    m_UnLockPanel_Go.SetActive(false);
    m_ListCardPanel_Go.SetActive(true);
    m_CloseListBtn_Btn.SetActive(false);
    SuperEmployeeManager::Instance().GetSuperEmployee();
    MsgDispatcher::SendMessage(Logic_SuperEmployeeBuff);
}

void DrawCard::OnClose() {
    StopListening();
    // A card that is still in flight must not be fetched back out of the pool.
    for (const Tween& deal : std::exchange(tweenersList, {})) deal.Kill();
    for (const Handle<Node>& card : std::exchange(widgetDic, {})) UITools::DestroyUIWidget(card.Get());
}

void DrawCard::AddSuperEmployee(const Args& arg) {
    // An argument of another type counts as an empty draw: no card is dealt and the close button
    // appears at once.
    lvState = arg[0].As<SuperEmployeeDraw>().value_or(SuperEmployeeDraw{});
    StartRoutine(CreateCard());
}

Routine DrawCard::CreateCard() {
    for (int i = 0; i < std::ssize(lvState); ++i) {
        const Handle<WidgetBehaviour> widget =
            UITools::CreateUIWidget(m_Bg_Go.GetNode(), ResPathDefine::WidgetPath::DrawCardItem);
        const Handle<Node> card = widget->GetNode();
        card->SetLocalScale({DrawCardItem::kScale, DrawCardItem::kScale, 1});
        widget->RefreshData({lvState[i]});
        widgetDic.push_back(card);

        // The card flies under m_Bg_Go and joins the list only on landing. It is captured by
        // value, because the loop has moved on after 0.2 s when the 0.3 s flight ends.
        const Action settle{this, [this, card] { card->SetParent(m_List_Go.GetNode()); }};
        tweenersList.push_back(Tweens::LocalMove(*card, GridPlace(i), kDealSeconds).OnComplete(settle));
        PlaySound(AudioDefine::CZClick);
        co_await Seconds{kDealInterval};
    }
    m_CloseListBtn_Btn.SetActive(true);
}

void DrawCard::OnCloseListBtnClick() {
    m_ListCardPanel_Go.SetActive(false);
    m_UnLockPanel_Go.SetActive(true);
    StartRoutine(ShowUnLockPanel());
}

Routine DrawCard::ShowUnLockPanel() {
    for (const auto& drawn : lvState) {
        // Employees who were not unlocked by this draw are skipped, so a draw without newcomers
        // goes straight to the closing message.
        if (!drawn->IsUnLock) continue;
        RefreshUnLockItem(*drawn);
        co_await Seconds{kShowSeconds};
    }
    MsgDispatcher::SendMessage(Logic_CloseDrawCardPanel);
}

void DrawCard::RefreshUnLockItem(const SuperELvStateData& drawn) const {
    const auto employee = SuperEmployeeManager::Instance().GetSuperEmployeeById(drawn.id);
    if (!employee) return;
    std::string skills;
    for (const std::string& skill : employee->CurrSkillDes) skills += (skills.empty() ? "" : "\n") + skill;
    m_recruitSkills.SetText(skills);
    m_recruitName.SetText(employee->Name());
    m_recruit.ShowRecruit(drawn);

    // The frame is still at full size from the previous newcomer, so it is shrunk to nothing for
    // the pop to play again.
    m_Kuang_Go->SetLocalScale(Vector3{0});
    Tweens::Scale(*m_Kuang_Go.GetNode(), Vector3{1}, kPopSeconds);
    m_confetti->Play();
    PlaySound(AudioDefine::LvStage);
}

}  // namespace ringside::GameFramework::UI
