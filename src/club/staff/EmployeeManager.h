#pragma once

#include "framework/bus/MsgDispatcher.h"

namespace ringside {

/// Opens and closes the staff window.
class EmployeeManager final : public Object, public Listener {
public:
    static EmployeeManager& Instance();

    void Init();
    void CloseEmployBagUI();

private:
    void OpenEmployeeBagUI(const Args& args);
};

}  // namespace ringside
