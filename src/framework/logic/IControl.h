#pragma once

#include "engine/core/Namespaces.h"

namespace ringside::GameFramework::LogicControl {

/// A logic controller: it subscribes to its messages when it is started, and drops them when it is disposed.
class IControl {
public:
    virtual void OnInit() = 0;
    virtual void OnDispose() = 0;

protected:
    ~IControl() = default;
};

}  // namespace ringside::GameFramework::LogicControl
