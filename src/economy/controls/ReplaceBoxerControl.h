#pragma once

#include "economy/controls/Control.h"

namespace ringside::GameFramework::LogicControl {

/// Signs a tier of boxer on "Logic_ChangeBoxer" [tier]: the world's club begins again, under a higher multiplier.
class ReplaceBoxerControl final : public Singleton<ReplaceBoxerControl, Control> {
public:
    void OnInit() override { Listen(LogicEvent::Logic_ChangeBoxer, &ReplaceBoxerControl::ChangeBoxer); }

private:
    void ChangeBoxer(const Args& arg);
};

}  // namespace ringside::GameFramework::LogicControl
