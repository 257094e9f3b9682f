#pragma once

#include "ui/framework/View.h"

namespace ringside {

/// The gauge that rides on the elevator: its load, and how far the pickup from a room has come.
class EnergyValue final : public Widget {
public:
    void OnAwake() override;
    /// Takes the elevator's record and its load.
    void RefreshData(const Args& arg) override;

private:
    BoundImage m_Shandian_Img = Bind("Canvas/shandian#img");
    BoundText m_Value_Text = Bind("Canvas/shandian#img/value#text");
    BoundImage m_Progress_Img = Bind("Canvas/bg/Progress#img");
    BoundImage m_SaveProgress_Img = Bind("Canvas/bg2/saveProgress#img");
};

}  // namespace ringside
