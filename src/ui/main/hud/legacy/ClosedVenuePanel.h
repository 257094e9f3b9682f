#pragma once

#include "ui/framework/View.h"

namespace ringside {

/// The notice that stands for the boss list, the choice of a boxer and the exhibition bout, which the game no longer
/// has.
class ClosedVenuePanel final : public Widget {
private:
    BoundButton m_CloseBtn_Btn = BindClick("BG/closeBtn#btn", {this, [this] { Hide(); }});
};

}  // namespace ringside
