/*
 * Opens the staff window on a message and passes that message's three arguments on in a second
 * one; closing is a direct call. Init has to run first, since it registers the listener and starts
 * EmployeeDataManager.
 */
#include "club/staff/EmployeeManager.h"

#include "club/staff/EmployeeDataManager.h"
#include "engine/core/Runtime.h"
#include "ui/framework/UIManager.h"

namespace ringside {
namespace {

constexpr char kStaffForm[] = "Prefabs/UI/EmployeeBag/EmployeeBagUI";

}  // namespace

EmployeeManager& EmployeeManager::Instance() {
    return Shared<EmployeeManager>();
}

void EmployeeManager::Init() {
    Listen(LogicEvent::Logic_OpenEmployeeBagUI, &EmployeeManager::OpenEmployeeBagUI);
    EmployeeDataManager::Instance().Init();
}

void EmployeeManager::OpenEmployeeBagUI(const Args& args) {
    if (args.Size() == 0) return;
    // A window that is already there is not opened again and just gets the new data.
    if (!UIManager::Instance().HasUIForm(kStaffForm)) UIManager::Instance().OpenUIForm(kStaffForm, UIGroupType::Window);
    MsgDispatcher::SendMessage(LogicEvent::Logic_SetEmployeeBagUIData, {args[0], args[1], args[2]});
}

void EmployeeManager::CloseEmployBagUI() {
    UIManager& ui = UIManager::Instance();
    if (IUIForm* form = ui.GetUIForm(kStaffForm)) ui.CloseUIForm(form);
}

}  // namespace ringside
