#pragma once

namespace ringside {

/// Makes the tutorial's scripts and views known to templates.
void RegisterTutorialTypes();

}  // namespace ringside
