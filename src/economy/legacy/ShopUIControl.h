#pragma once

#include "economy/controls/Control.h"

namespace ringside::GameFramework::LogicControl {

/// Serves the older shop's panels: its items, the ring girls, the sign-in and the bag.
class ShopUIControl final : public Singleton<ShopUIControl, Control> {
public:
    void OnInit() override { RegisterEvent(); }
    void OnDispose() override { UnRegisterEvent(); }
    void RegisterEvent();
    /// Items can still be gained afterwards.
    void UnRegisterEvent();

private:
    void OnUp(const Args& arg);
    void OnUnLock(const Args& arg);
    void SignIn(const Args& arg);
    void ExtraSignIn(const Args& arg);
    void UpRingGrilOne(const Args& arg);
    void GainItem(const Args& arg);
};

}  // namespace ringside::GameFramework::LogicControl
