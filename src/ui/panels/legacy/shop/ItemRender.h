#pragma once

#include "data/save/UserVariable.h"
#include "data/save/legacy/OlderShopRecords.h"
#include "engine/core/BigInteger.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The first milestone above `level`. They lie `steps` apart, and every 100 levels after the last of those.
int NextMilestone(const std::vector<int>& steps, int level);

/// One business of the older shop: it is unlocked and levelled for money, and runs a production cycle.
class ItemRender final : public Widget {
public:
    void OnAwake() override;
    void OnDestroy() override { StopCycle(); }
    /// Takes the shop record and, optionally, false to leave the cycle running.
    void RefreshData(const Args& arg) override;

private:
    void ShowOpen();
    void ShowLocked();
    void ShowBatchPrice() const;
    void ShowProgress(float fraction) const;
    void StartCycle();
    void StopCycle();
    void EndCycle();
    void Collect() const;
    void RefreshMoney() const;
    void RefreshBatBuy();
    int BatchSize() const;
    void BuyLevels(float priceFactor) const;
    void OnUpBtnClick() const { BuyLevels(efficiencyCoe); }
    void OnRightBgClick() const { BuyLevels(reduceFuel); }
    void OnReStartImgClick() const;
    void OnMoneyUnLockBtnClick() const;
    BigInteger BatchPrice(float factor) const;

    BoundNode m_ProgessBg_Go = Bind("progessBg#go");
    BoundImage m_ProgressBar_Img = Bind("progessBg#go/progBg1/progressBar#img");
    BoundText m_ProgressNum_Text = Bind("progessBg#go/progBg1/progressNum#text");
    BoundNode m_DownPanel_Go = Bind("downImg#img/downPanel#go");
    BoundButton m_UpBtn_Btn = BindClick("downImg#img/downPanel#go/upBtn#btn", &ItemRender::OnUpBtnClick);
    BoundButton m_ReStartImg_Btn = BindClick("reStartImg#btn", &ItemRender::OnReStartImgClick);
    BoundNode m_LockBackGround_Go = Bind("lockBackGround#go");
    BoundButton m_MoneyUnLockBtn_Btn =
        BindClick("lockBackGround#go/moneyUnLockBtn#btn", &ItemRender::OnMoneyUnLockBtnClick);
    BoundText m_ShopName_Text = Bind("lockBackGround#go/moneyUnLockBtn#btn/shopName#text");
    BoundText m_OpenSpend_Text = Bind("lockBackGround#go/moneyUnLockBtn#btn/openSpend#text");
    BoundNode m_ShowItemData_Go = Bind("showItemData#go");
    BoundText m_LevelShowLbl_Text = Bind("showItemData#go/leftBg/levelShowLbl#text");
    BoundText m_BoxNameLbl_Text = Bind("showItemData#go/leftBg/boxNameLbl#text");
    BoundButton m_RightBg_Btn = BindClick("showItemData#go/RightBg#btn", &ItemRender::OnRightBgClick);
    BoundText m_BatLbl_Text = Bind("showItemData#go/RightBg#btn/batLbl#text");
    BoundText m_MoneyBody_Text = Bind("showItemData#go/RightBg#btn/moneyBody#text");

    static constexpr float reduceFuel = 1;

    std::shared_ptr<UserVariable> data;
    std::shared_ptr<RingGirlItemData> ringGirlData;
    int batCoe = 1;
    float efficiencyCoe = 1;
    /// The count-down of the running cycle.
    std::optional<int> millEvent;
    Handle<Node> floor;
    Handle<Node> damBoard;
};

}  // namespace ringside::GameFramework::UI
