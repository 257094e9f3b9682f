#pragma once

#include "ui/framework/View.h"
#include "ui/main/common/RowList.h"

namespace ringside {
struct RoomData;
}

namespace ringside::GameFramework::UI {

/// What floats beside one room: its stage, a button that buys one level and one that opens its window.
class RoomLVItem final : public Widget {
public:
    void OnAwake() override;
    void SetData(std::shared_ptr<RoomData> room);

private:
    void Refresh();
    void ShowOnceLvBtn(bool on) const;
    void CheckModuleOpen() const;
    void OnBtnOnceLvClick();
    void OnBtnOpenRoomLvClick() const;
    bool IsOwnRoom(const Args& args, int index) const;
    bool CanBuyLevel() const;

    BoundImage m_ImgPValue_Img = Bind("LvP/pbG/imgPValue#img");
    BoundNode m_StarParent_Go = Bind("LvP/StarParent#go");
    BoundImage m_LvstateBg_Img = Bind("LvP/LvstateBg#img");
    BoundButton m_BtnOpenRoomLv_Btn = BindClick("RoomInfo/BtnOpenRoomLv#btn", &RoomLVItem::OnBtnOpenRoomLvClick);
    BoundButton m_BtnOnceLv_Btn = Bind("RoomInfo/btnOnceLv#btn");
    BoundNode m_ImgCanLv_Go = Bind("RoomInfo/btnOnceLv#btn/imgCanLv#go");
    BoundNode CanLvArrow = Bind("RoomInfo/btnOnceLv#btn/imgCanLv#go/guideArrow");
    BoundText m_LvValueActive_Text = Bind("RoomInfo/btnOnceLv#btn/LvValueActive#text");
    BoundText m_LvValueUnActive_Text = Bind("RoomInfo/btnOnceLv#btn/LvValueUnActive#text");

    std::shared_ptr<RoomData> Data;
    Vector2 startPos{0};
};

/// The column of rows that scrolls with the tower, one for each room.
class RoomMenu final : public SilentView {
public:
    void OnAwake() override;

private:
    void RefreshRoomMenuData();

    BoundNode m_MenuPoint_Rect = Bind("MenuRoot#rect/MenuPoint#rect");
    RowList<RoomLVItem> Items{m_MenuPoint_Rect, "Prefabs/UI/Room/RoomLVItem"};
};

}  // namespace ringside::GameFramework::UI
