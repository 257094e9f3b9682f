#pragma once

namespace ringside {

/// Makes the views and widgets of the main screen and the facilities known.
void RegisterMainScreenTypes();

}  // namespace ringside
