/*
 * Builds the calendar's two lists and keeps them up to date. OnAwake makes a row for each day in
 * the sign dictionary and one for each entry of the extra list, and stores them by day. A tap only
 * sends messages. A row changes once a refresh message names its day, and Fill then hands it the
 * record that GameManager holds at that moment.
 */
#include "ui/panels/legacy/signin/SignInPanel.h"

#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/layout/Layout.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/StringTools.h"
#include "ui/framework/UITools.h"

namespace ringside::GameFramework::UI {

using namespace LogicEvent;

void RewardItem::RefreshData(const Args& arg) {
    data = arg.Get<std::shared_ptr<SignDataItem>>(0);
    // With kToday at 1, an ungained record of day 1 shows the sign-in button and one of day 2
    // shows neither button.
    m_SignInBtn_Btn.SetActive(data->id == kToday && !data->gain);
    m_RetroactiveBtn_Btn.SetActive(data->id < kToday && !data->gain);
    m_HaveImg_Go.SetActive(data->gain);
    if (data->id >= dayTimes) {
        m_DayTimesLbl_Text.SetText(
            StringTools::Format(Localization::Get(LocationConst::SignDayTimes), {std::to_string(data->id)}));
    }
    m_Number_Text.SetText("x" + std::to_string(data->num));
}

void RewardItem::OnSignInBtnClick() const {
    MsgDispatcher::SendMessage(Logic_SignIn, {data->id});
    MsgDispatcher::SendMessage(Logic_GainItem, {data->objectID, data->num});
}

void ExtraItem::RefreshData(const Args& arg) {
    data = arg.Get<std::shared_ptr<SignDataItem>>(0);
    m_DayTimes_Text.SetNumber(data->id);
    // Unlike the daily gift, an extra one stays open after its day, until it is taken.
    m_GetExtraRewardBtn_Btn.SetInteractable(data->id <= kToday && !data->extraGain);
    m_GainImg_Go.SetActive(data->extraGain);
}

void ExtraItem::OnGetExtraRewardBtnClick() const {
    MsgDispatcher::SendMessage(Logic_ExtraSignIn, {data->id});
    // The list holds the item's id first and its count second, so it needs at least two entries.
    MsgDispatcher::SendMessage(Logic_GainItem, {data->extra.at(0), data->extra.at(1)});
}

void SignInPanel::OnAwake() {
    Listen(Logic_RefreshExtraSignIn, [this](const Args& args) { Fill(extraItems, args.Get<int>(0)); });
    Listen(Logic_RefreshSignIn, [this](const Args& args) { Fill(items, args.Get<int>(0)); });

    GameManager& game = GameManager::Instance();
    for (const auto& [day, record] : game.GetSignDic()) {
        // The row must be in the map before Fill runs, since Fill looks it up there.
        items[day] = UITools::CreateUIWidget(m_List_Go.GetNode(), ResPathDefine::WidgetPath::RewardItem);
        Fill(items, day);
    }
    // A normalized position is a share of the content's size, so the new rows have to be laid out
    // first.
    UpdateLayout();
    m_ListContainer_Scroll->SetNormalizedPosition({0, 0});
    for (const int day : game.GetExtraList()) {
        extraItems[day] =
            UITools::CreateUIWidget(m_ExtraListContainer_Go.GetNode(), ResPathDefine::WidgetPath::ExtraItem);
        Fill(extraItems, day);
    }
}

void SignInPanel::Fill(const Rows& rows, int day) {
    // A day without a row is skipped, so a refresh message may name one.
    if (rows.contains(day)) rows.at(day)->RefreshData({GameManager::Instance().GetSignItemById(day)});
}

}  // namespace ringside::GameFramework::UI
