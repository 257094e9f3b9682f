#pragma once

#include "data/save/WorldRecords.h"
#include "engine/core/BigInteger.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// The sign under one world of the map: a lock, its price, or its name with what it has earned meanwhile.
class WorldItem final : public Widget {
public:
    /// With this id "Logic_WorldActiveEnterBtn" hides every button that enters a world.
    static constexpr int kNoWorld = -1;

    void OnAwake() override;
    /// Takes the world's record, and whether it is the next to unlock.
    void RefreshData(const Args& arg) override;

private:
    void ShowMoney(const BigInteger& money);
    void SetTextColor() const;
    void ActiveEnterBtn(const Args& args) const;
    void OnUnLockWorldClick() const;
    void OnEnteerWorldClick() const;
    BigInteger Cost() const;
    bool IsCurrent() const;

    BoundNode m_State1_Go = Bind("state1#go");
    BoundNode m_State2_Go = Bind("state2#go");
    BoundButton m_UnLockWorld_Btn = BindClick("state2#go/UnLockWorld#btn", &WorldItem::OnUnLockWorldClick);
    BoundText State2NeedGlodParent = Bind("state2#go/Text");
    BoundText m_TxtNeedGolds_Text = Bind("state2#go/Text/txtNeedGolds#text");
    BoundNode m_State3_Go = Bind("state3#go");
    BoundText m_WorldName_Text = Bind("state3#go/Image/worldName#text");
    BoundImage m_WorldIcon_Img = Bind("state3#go/Image/worldIcon#img");
    BoundButton m_EnteerWorld_Btn = BindClick("state3#go/EnteerWorld#btn", &WorldItem::OnEnteerWorldClick);
    BoundText m_OfflineGlods_Text = Bind("state3#go/OfflineGlods#text");

    std::shared_ptr<MatchItemData> data;
    BigInteger showMoney;
};

}  // namespace ringside::GameFramework::UI
