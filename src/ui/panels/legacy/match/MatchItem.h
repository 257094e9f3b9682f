#pragma once

#include "data/save/WorldRecords.h"
#include "engine/core/BigInteger.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// One world of the match panel: its price while it is locked, and then what it has earned meanwhile.
class MatchItem final : public Widget {
public:
    void OnAwake() override;
    /// Takes the world's record and the id of the chosen world.
    void RefreshData(const Args& arg) override;

private:
    void RefreshMoney() const;
    void ShowOfflineMoney(const BigInteger& money);
    void OnGathered();
    void OnUnlockButtonClick() const;
    void OnChooseBtnClick() const;
    BigInteger Cost() const;
    bool EarnsOffline() const;

    BoundImage m_MacthPre_Img = Bind("bg/macthPre#img");
    BoundNode m_LockImage_Go = Bind("bg/macthPre#img/lockImage#go");
    BoundText m_UnLockMoney_Text = Bind("bg/unLockMoney#text");
    BoundButton m_UnlockButton_Btn = BindClick("bg/UnlockButton#btn", &MatchItem::OnUnlockButtonClick);
    BoundText m_Name_Text = Bind("bg/name#text");
    BoundNode m_ChooseBg_Go = Bind("bg/chooseBg#go");
    BoundButton m_ChooseBtn_Btn = BindClick("bg/chooseBtn#btn", &MatchItem::OnChooseBtnClick);

    std::shared_ptr<MatchItemData> data;
    BigInteger showMoney;
};

}  // namespace ringside::GameFramework::UI
