#pragma once

#include "economy/ModuleOpenConst.h"
#include "framework/bus/MsgDispatcher.h"
#include "ui/framework/Bound.h"

namespace ringside {

/// Keeps parts of a view hidden until their feature opens. A gate acts at once, and again when its module is announced.
class ModuleGates final : public Object, public Listener {
public:
    /// The nodes are active while the module is open.
    void Show(int moduleId, std::vector<BoundNode> nodes);
    /// `apply` is told whether the module is open.
    void Add(int moduleId, Delegate<void(bool)> apply);
};

}  // namespace ringside
