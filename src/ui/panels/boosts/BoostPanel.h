#pragma once

#include "data/tables/ShopTables.h"
#include "ui/main/common/RowList.h"
#include "ui/panels/boosts/TipsPanel.h"

namespace ringside::GameFramework::UI {

/// One of the shop's goods. Its price button opens the confirm dialog, which calls it back.
class ShopRow : public Widget, public ITips {
public:
    void OnAwake() override { Listen(LogicEvent::Logic_RefreshBoostItem, &ShopRow::ShowPrice); }
    /// Buys nothing unless the price is still covered and the goods still bring something.
    void EnterBuy() final;

protected:
    /// In diamonds.
    virtual int Price() const = 0;
    /// False while the goods would bring nothing, so that no diamonds go for them.
    virtual bool BringsSomething() const { return true; }
    virtual void OnStoneBgClick() = 0;
    virtual void Buy() = 0;

    void ShowIcon(const std::string& icon) const;
    void ShowPrice() const;
    void AskToConfirm(const std::string& describe, const std::string& icon, const std::string& gain);

private:
    BoundImage m_ItemImage_Img = Bind("bg/itemImage#img");
    BoundButton m_StoneBg_Btn = BindClick("bg/stoneBg#btn", &ShopRow::OnStoneBgClick);
    BoundText m_StoneLbl_Text = Bind("bg/stoneBg#btn/stoneLbl#text");
};

/// A boost of the current world's income.
class BoostItem final : public ShopRow {
public:
    void RefreshData(const Args& arg) override;

private:
    int Price() const override;
    void OnStoneBgClick() override;
    void Buy() override;

    BoundText m_multiplier = Bind("bg/Multiplier");
    BoundText m_Time_Text = Bind("bg/kuang/time#text");
    RowPtr<std_boost_data> data;
};

/// A money pack: hours of all worlds' income at once.
class BoostByMoneyItem final : public ShopRow {
public:
    void OnAwake() override;
    void RefreshData(const Args& arg) override;

private:
    int Price() const override { return data->price; }
    /// A pack pays hours of the income that the worlds make by themselves, which is nothing until they are staffed.
    bool BringsSomething() const override;
    void OnStoneBgClick() override;
    void Buy() override;
    std::string GainText() const;

    BoundText m_MoneyLbl_Text = Bind("bg/moneyLbl#text");
    RowPtr<std_buyMoney_data> data;
};

/// The shop in which diamonds buy boosts and money packs.
class BoostPanel final : public Widget {
public:
    void OnAwake() override;
    void RefreshData(const Args& arg) override;

private:
    void OnCloseBtnClick() const;

    BoundButton m_CloseBtn_Btn = BindClick("bg/closeBtn#btn", &BoostPanel::OnCloseBtnClick);
    RowList<BoostItem> items{Bind("bg/layout/layoutList/ListContainer/List#go"), "Prefabs/UI/Boost/BoostItem"};
    RowList<BoostByMoneyItem> moneyItems{Bind("bg/layout/layoutList/downList/downList#go"),
                                         "Prefabs/UI/Boost/BoostByMoneyItem"};
};

}  // namespace ringside::GameFramework::UI
