/*
 * Draws one workplace of the club summary. SetData stores the record and sets what stays fixed,
 * while the two refresh methods reread the shared room and employee, so they can be called again
 * without new data.
 */
#include "ui/main/staff/ClubRoomItem.h"

#include "club/rooms/RoomData.h"
#include "club/staff/EmployeeData.h"
#include "framework/time/TimeHelper.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {

// The production figure is shown or hidden here but not written; RefreshProductionEnergy has to
// follow for a row with a room.
void ClubRoomItem::SetData(ClubRoomItemData data) {
    Data = std::move(data);
    m_NoEmployee_Go.SetActive(!Data.employeeData);
    m_SkillDisc_Go.SetActive(Data.employeeData != nullptr);
    m_TxtOwerName_Text.SetText(Data.RoomName);
    m_TxtRoomLv_Text.SetText(fmt::format("LV{0}", Data.roomLv));
    m_TxtNeedGolds_Text.SetActive(Data.roomData != nullptr);
    ShowEnergyIcon(m_Goldsicon_Img);
    if (Data.employeeData) m_face.Show(*Data.employeeData);
    RefreshSkillState();
}

void ClubRoomItem::RefreshProductionEnergy() const {
    if (!Data.roomData) return;
    const RoomData& room = *Data.roomData;
    const bool isSkilled = Data.employeeData && room.RoomProductionEnergy != room.RoomProductionEnergyWithoutSkill;
    m_TxtNeedGolds_Text.SetText(Data.employeeData ? RateText(room.RoomProductionEnergy) : "0/s");
    m_TxtNeedGolds_Text.SetColor(isSkilled ? FigureColor::kSkilled : FigureColor::kPlain);
}

// A ready employee shows a full duration and no ring; otherwise the time left is shown.
void ClubRoomItem::RefreshSkillState() const {
    if (!Data.employeeData) return;
    const EmployeeData& employee = *Data.employeeData;
    const bool isReady = employee.eEmployeeState == EEmployeeState::ReadyWork;
    const int seconds = isReady ? employee.StateDurationTimes : static_cast<int>(employee.LsatStateTimes);
    // An employee who has never used the skill has no time on record.
    const int shown = isReady && seconds == 0 ? employee.SkillData()->duration : seconds;
    m_face.m_TxtSkillName_Text.SetText(TimeHelper::ToDDHHMMSS(shown));
    m_timer.SetActive(!isReady);
    if (isReady) return;

    // The ring drains while the skill runs, and fills while it cools down.
    const bool isRunning = employee.eEmployeeState == EEmployeeState::Work;
    // The divisor is at least 1, so a zero duration cannot divide by zero. With 45 of 60 seconds
    // left, the share is 0.75: a running skill fills the ring to 0.75, a cooling one to 0.25.
    const float left = static_cast<float>(seconds) / static_cast<float>(std::max(employee.StateDurationTimes, 1));
    m_SkillP_Img.SetSprite("Room", isRunning ? "skillCD2" : "skillCD");
    m_SkillP_Img.SetFillAmount(isRunning ? left : 1 - left);
}

}  // namespace ringside::GameFramework::UI
