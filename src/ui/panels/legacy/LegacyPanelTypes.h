#pragma once

namespace ringside {

/// Makes known the panels to which no button leads.
void RegisterLegacyPanelTypes();

}  // namespace ringside
