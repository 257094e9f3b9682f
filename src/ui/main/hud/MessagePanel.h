#pragma once

#include "ui/framework/Behaviours.h"
#include "ui/main/common/ModuleGates.h"

namespace ringside {

/// The button that floats beside the ring and leads to the signing of a stronger boxer.
class MessagePanel final : public Widget {
public:
    void OnAwake() override;
    /// Takes a rival's record.
    void RefreshData(const Args& arg) override;

private:
    void OnBgClick();

    BoundButton m_Bg_Btn = BindClick("bg#btn", &MessagePanel::OnBgClick);
    BoundText m_LevelLbl_Text = Bind("bg#btn/levelLbl#text");
    BoundText m_Text_Text = Bind("effientBg/Text#text");

    Owned<ModuleGates> m_gates = Make<ModuleGates>();
};

}  // namespace ringside
