#pragma once

namespace ringside {

/// Makes the ring's scripts and widgets known to templates.
void RegisterFightTypes();

}  // namespace ringside
