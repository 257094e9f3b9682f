#pragma once

#include "data/save/legacy/OlderShopRecords.h"
#include "ui/framework/Behaviours.h"

#include <map>

namespace ringside::GameFramework::UI {

/// What the rows of the sign-in panel share.
class SignInRow : public Widget {
protected:
    /// The number of days already reached. Nothing counts them, so the first day is always today.
    static constexpr int dayTimes = 0;
    static constexpr int kToday = dayTimes + 1;

    std::shared_ptr<SignDataItem> data;
};

/// One day and its gift.
class RewardItem final : public SignInRow {
public:
    /// Takes the day's record.
    void RefreshData(const Args& arg) override;

private:
    void OnSignInBtnClick() const;

    BoundNode m_HaveImg_Go = Bind("haveImg#go");
    BoundButton m_SignInBtn_Btn = BindClick("signInBtn#btn", &RewardItem::OnSignInBtnClick);
    BoundButton m_RetroactiveBtn_Btn = Bind("retroactiveBtn#btn");
    BoundText m_DayTimesLbl_Text = Bind("dayTimesLbl#text");
    BoundText m_Number_Text = Bind("number#text");
};

/// The extra gift of one day.
class ExtraItem final : public SignInRow {
public:
    /// Takes the day's record.
    void RefreshData(const Args& arg) override;

private:
    void OnGetExtraRewardBtnClick() const;

    BoundNode m_GainImg_Go = Bind("gainImg#go");
    BoundButton m_GetExtraRewardBtn_Btn = BindClick("getExtraRewardBtn#btn", &ExtraItem::OnGetExtraRewardBtnClick);
    BoundText m_DayTimes_Text = Bind("getExtraRewardBtn#btn/dayTimes#text");
};

/// The older shop's calendar, whose gifts go into the bag.
class SignInPanel final : public Widget {
public:
    void OnAwake() override;

private:
    /// By day.
    using Rows = std::map<int, Handle<WidgetBehaviour>>;

    static void Fill(const Rows& rows, int day);

    BoundScroll m_ListContainer_Scroll = Bind("backGround/RewardPanel/ListContainer#scroll");
    BoundNode m_List_Go = Bind("backGround/RewardPanel/ListContainer#scroll/List#go");
    BoundButton m_CloseBtn_Btn = BindClick("backGround/closeBtn#btn", &SignInPanel::Hide);
    BoundNode m_ExtraListContainer_Go = Bind("backGround/ExtraPanel/ExtraListContainer#scroll/ExtraListContainer#go");

    Rows items;
    Rows extraItems;
};

}  // namespace ringside::GameFramework::UI
