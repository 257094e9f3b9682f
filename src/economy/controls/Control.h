#pragma once

#include "framework/bus/MsgDispatcher.h"
#include "framework/logic/IControl.h"
#include "framework/logic/Singleton.h"

namespace ringside::GameFramework::LogicControl {

/// A controller that turns messages into changes of the economy: it listens from OnInit to OnDispose.
class Control : public Script, public IControl, public Listener {
public:
    void OnDispose() override { StopListening(); }
};

}  // namespace ringside::GameFramework::LogicControl
