#pragma once

#include "ui/framework/View.h"

namespace ringside {

/// The bar over a boxer's head: in the lab the charge that is being loaded, in the ring the fighter's health.
class BoxerEnergyValue final : public Widget {
public:
    void OnAwake() override;
    /// Takes the energy.
    void RefreshData(const Args& arg) override;

private:
    void RefreshBioLabEmployee(const Args& arg);
    void RefreshMatchBoxerValue0(const Args& arg);
    void RefreshMatchBoxerValue1(const Args& arg) { Lose(arg.Get<float>(0)); }
    /// True if that leaves nothing.
    bool Lose(float loss);

    BoundImage m_Shandian1_Img = Bind("Canvas/bg/shandian1#img");
    BoundImage m_Image_Img = Bind("Canvas/bg/Image/Image#img");
    BoundText m_EnergyValue_Text = Bind("Canvas/bg/energyValue#text");
};

}  // namespace ringside
