#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The sector on which a spin ends, for the diamonds in the pot and a roll from 0 to 100.
int WheelSector(int pool, int roll);

/// Three offers: a spin of the wheel for an advertisement, a draw of super employees, and the day's gift. Every sector
/// adds diamonds to the pot in the hub, except the jackpot, which pays the pot out.
class LuckyWheel final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void UpdateView() const;
    void RefreshAddUpStone() const;
    void RefreshStone() const;
    void RefreshSuperCash() const;
    void SetDayBtn() const;

    void OnWatchAdsBtnClick();
    void OnSuperEmployeeBtnClick() const;
    void OnDayGiftClick() const;
    void OnCloseBtnClick() const;

    static void PlayCallBack(Handle<LuckyWheel> wheel, bool IsLookOver);
    void Spin(int sector);
    void RoundOver();
    void PayPrize();
    void ThrowDiamonds(int count);
    void DoCallBack();

    BoundNode m_CashPool_Go = Bind("wheelBg/cashPool#go");
    BoundNode m_Wheel_Go = Bind("wheelBg/wheel#go");
    BoundText m_PlayerMoney_Text = Bind("moneyBg/playerMoney#text");
    BoundText m_AddUpStone_Text = Bind("centerBg/addUpStone#text");
    BoundNode m_StartGo_Go = Bind("centerBg/StartGo#go");
    BoundButton m_WatchAdsBtn_Btn = BindClick("downBg/item1/watchAdsBtn#btn", &LuckyWheel::OnWatchAdsBtnClick);
    BoundButton m_SuperEmployeeBtn_Btn =
        BindClick("downBg/item2/SuperEmployeeBtn#btn", &LuckyWheel::OnSuperEmployeeBtnClick);
    BoundButton m_DayGift_Btn = BindClick("downBg/item3/DayGift#btn", &LuckyWheel::OnDayGiftClick);
    BoundText m_GiftNum_Text = Bind("downBg/item3/DayGift#btn/giftNum#text");
    BoundText m_CountDown_Text = Bind("downBg/item3/DayGift#btn/countDown#text");
    BoundText m_WithoutTxt_Text = Bind("downBg/item3/DayGift#btn/withoutTxt#text");
    BoundButton m_CloseBtn_Btn = BindClick("closeBtn#btn", &LuckyWheel::OnCloseBtnClick);
    Bound<ParticleSystem> over1 = Bind("centerBg/zhuanpan/zhuanpan");
    Bound<ParticleSystem> jackOut = Bind("centerBg/monuer_big");

    int currItemId = 0;
    /// A spin is running, and its prize is still to be paid.
    bool IsRound = false;
    Tween cashBgDo;
};

}  // namespace ringside::GameFramework::UI
