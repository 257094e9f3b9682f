#pragma once

namespace ringside {

/// Lets templates carry the scripts of the tower.
void RegisterClubTypes();

}  // namespace ringside
