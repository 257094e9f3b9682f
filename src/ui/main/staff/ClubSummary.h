#pragma once

#include "ui/main/common/RowList.h"
#include "ui/main/staff/ClubRoomItem.h"

#include <array>

namespace ringside::GameFramework::UI {

/// The window that explains a world's income: the capacities of lab, elevator and rooms, a warning on the weakest,
/// and every employee. Two buttons act on all skills at once.
class ClubSummary final : public View {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    /// The heading of one of the three stages.
    struct Capacity {
        BoundText text;
        BoundImage energyIcon;
        BoundNode waring;
    };

    static std::string InList(std::string_view path) {
        return "Middle/Scroll View/Viewport/EmployeeParent#go/" + std::string{path};
    }
    Capacity BindCapacity(std::string_view block, std::string_view stage) const;

    void RefreshItem();
    void RefreshUI() const;
    void ComparisonProductionCapacity() const;
    Routine FollowTimers();
    Routine ShowPipewarimgArrow();

    void OnBtnActiveAlltClick() const;
    void OnResetCDClick() const;
    void OnBtnCloseClick() const;

    static constexpr char kRow[] = "Prefabs/UI/Room/ClubRoomItem";

    BoundButton m_BtnClose_Btn = BindClick("BG/btnClose#btn", &ClubSummary::OnBtnCloseClick);
    BoundButton m_BtnActiveAllt_Btn = BindClick("btnActiveAllt#btn", &ClubSummary::OnBtnActiveAlltClick);
    BoundButton m_ResetCD_Btn = BindClick("ResetCD#btn", &ClubSummary::OnResetCDClick);
    BoundScroll m_list = Bind("Middle/Scroll View");
    BoundNode waringArrowTips = Bind(InList("Pipe/BG/Pipewarimg#go/waringArrowTips"));
    std::array<Capacity, 3> m_capacities{BindCapacity("BioLab", "BioLab"), BindCapacity("Pipe", "Pipe"),
                                         BindCapacity("Pipe", "Room")};
    RowList<ClubRoomItem> BioLabItem{Bind(InList("BioLab/BioLabItemParent#go")), kRow};
    RowList<ClubRoomItem> PipeItem{Bind(InList("Pipe/PipeItemParent#go")), kRow};
    RowList<ClubRoomItem> Items{Bind(InList("RoomEmployeeParent#go")), kRow};
    BoundNode m_NoRooms_Go = Bind(InList("RoomEmployeeParent#go/NoRooms#go"));

    bool IsNeedRefreshUI = false;
};

}  // namespace ringside::GameFramework::UI
