#pragma once

#include "engine/scene/Script.h"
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

/// Holds the gauge just beneath the buttons down the left edge of the screen whenever the car would carry it up among
/// them or past them while in view, so that neither hides the other at any height of the car or of the view.
class GaugeClearance final : public Script {
private:
    void Start() override;
    void LateUpdate() override;

    Handle<Node> m_gauge;
};

}  // namespace ringside
