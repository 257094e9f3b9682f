#pragma once

namespace ringside {

/// Registers the views of the feature panels.
void RegisterPanelTypes();

}  // namespace ringside
