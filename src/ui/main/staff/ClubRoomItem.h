#pragma once

#include "engine/core/BigInteger.h"
#include "ui/framework/View.h"
#include "ui/main/staff/EmployeeFace.h"

namespace ringside {
struct RoomData;
}

namespace ringside::GameFramework::UI {

/// A workplace as the club summary lists it.
struct ClubRoomItemData {
    std::string RoomName;
    int roomLv = 0;
    /// Null without an employee.
    std::shared_ptr<EmployeeData> employeeData;
    /// Null for the lab and the elevator.
    std::shared_ptr<RoomData> roomData;
};

/// One row of the club summary: a workplace, its employee and the timer of the skill.
class ClubRoomItem final : public Widget {
public:
    void SetData(ClubRoomItemData data);
    void RefreshProductionEnergy() const;
    void RefreshSkillState() const;

private:
    EmployeeFace m_face{GetNode(), "SkillDisc#go", "SkillDisc#go"};
    BoundNode m_NoEmployee_Go = Bind("Head/NoEmployee#go");
    BoundText m_TxtOwerName_Text = Bind("EmployyeeDisc/txtOwerName#text");
    BoundNode m_SkillDisc_Go = Bind("SkillDisc#go");
    BoundNode m_timer = Bind("SkillDisc#go/Image");
    BoundImage m_SkillP_Img = Bind("SkillDisc#go/Image/SkillP#img");
    BoundText m_TxtRoomLv_Text = Bind("RoomDes/txtRoomLv#text");
    BoundText m_TxtNeedGolds_Text = Bind("RoomDes/txtNeedGolds#text");
    BoundImage m_Goldsicon_Img = Bind("RoomDes/txtNeedGolds#text/Goldsicon#img");

    ClubRoomItemData Data;
};

}  // namespace ringside::GameFramework::UI
