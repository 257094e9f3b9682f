/*
 * Passes the room and staff windows to RegisterViews, along with the row widgets they are filled
 * with, such as RoomLVItem and ClubRoomItem.
 */
#include "ui/main/rooms/RoomWindowTypes.h"

#include "ui/framework/ViewTypes.h"
#include "ui/main/rooms/BuildHelpUI.h"
#include "ui/main/rooms/GroupResearchUI.h"
#include "ui/main/rooms/RoomLvUI.h"
#include "ui/main/rooms/RoomMenu.h"
#include "ui/main/staff/ClubSummary.h"
#include "ui/main/staff/EmployeeBagUI.h"

namespace ringside {

void RegisterRoomWindowTypes() {
    RegisterViews<BuildHelpUI, GroupResearchUI, RoomLvUI, RoomMenu, RoomLVItem>();
    RegisterViews<ClubSummary, ClubRoomItem, EmployeeBagUI, EmployeeItem>();
}

}  // namespace ringside
