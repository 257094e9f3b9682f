#pragma once

#include "framework/bus/MsgDispatcher.h"
#include "framework/log/Log.h"
#include "framework/logic/IControl.h"
#include "framework/logic/Singleton.h"

namespace ringside::GameFramework::LogicControl {

/// The smallest controller there can be. The game does not start it.
class TestCtrl final : public Singleton<TestCtrl>, public IControl, public Listener {
public:
    void OnInit() override {
        Util::Log("TestCtrl->OnInit");
        Listen(LogicEvent::Logic_OpenLoginUI, &TestCtrl::OnOpenLoginUI);
    }

    void OnDispose() override {
        Util::Log("TestCtrl->OnDispose");
        StopListening();
    }

private:
    void OnOpenLoginUI() { Util::Log("TestCtrl->OnOpenLoginUI"); }
};

}  // namespace ringside::GameFramework::LogicControl
