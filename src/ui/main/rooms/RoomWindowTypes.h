#pragma once

namespace ringside {

/// Registers the views of the tower's rooms and of its staff.
void RegisterRoomWindowTypes();

}  // namespace ringside
