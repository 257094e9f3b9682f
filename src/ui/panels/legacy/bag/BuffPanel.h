#pragma once

#include "data/save/legacy/OlderShopRecords.h"
#include "engine/core/BigInteger.h"
#include "ui/framework/Behaviours.h"

#include <map>

namespace ringside::GameFramework::UI {

/// One ring girl, who is levelled up for money once her business is open.
class ItemBuff final : public Widget {
public:
    void OnAwake() override { Listen(LogicEvent::Logic_RefreshBuyBtnMoneyShow, &ItemBuff::RefreshMoney); }
    /// Takes her record.
    void RefreshData(const Args& arg) override;

private:
    bool CanLevelUp() const;
    void RefreshMoney() const { m_AdditionButton_Btn.SetInteractable(CanLevelUp()); }
    void OnAdditionButtonClick() const;
    void OnReduceBtnClick() const;

    BoundImage m_PersonImage_Img = Bind("personImage#img");
    BoundButton m_AdditionButton_Btn = BindClick("additionButton#btn", &ItemBuff::OnAdditionButtonClick);
    BoundText m_AdditionSpendLbl_Text = Bind("additionButton#btn/additionSpendLbl#text");
    BoundButton m_ReduceBtn_Btn = BindClick("reduceBtn#btn", &ItemBuff::OnReduceBtnClick);
    BoundText m_Name_Text = Bind("name#text");
    BoundText m_LevellBL_Text = Bind("LevellBL#text");

    std::shared_ptr<RingGirlItemData> data;
    /// The price of her next level.
    BigInteger spend1;
};

/// The bag's page of the current stage's ring girls.
class BuffPanel final : public Widget {
public:
    void OnAwake() override;

private:
    void RefreshBuffItem(const Args& args) const;

    BoundScroll m_ListContainer_Scroll = Bind("ListContainer#scroll");
    BoundNode m_List_Go = Bind("ListContainer#scroll/List#go");

    /// By layer.
    std::map<int, Handle<WidgetBehaviour>> items;
};

}  // namespace ringside::GameFramework::UI
