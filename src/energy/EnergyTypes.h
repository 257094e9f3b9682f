#pragma once

namespace ringside {

/// Makes the scripts of the elevator, the lab, the camera and the taps known to templates.
void RegisterEnergyTypes();

}  // namespace ringside
