#pragma once

namespace ringside {

/// Registers the module, scripts and views of the interface framework.
void RegisterUIFrameworkTypes();

}  // namespace ringside
