#include "app/LogicManager.h"

#include "engine/core/Runtime.h"
#include "framework/logic/ModelManager.h"

namespace ringside::GameFramework::LogicManager {
namespace {

struct State {
    bool hasStarted = false;
};

template <class... Controls>
void Start() {
    (Controls::Instance().OnInit(), ...);
}

template <class... Controls>
void Dispose() {
    ((Controls::InstanceOrNull() ? Controls::Instance().OnDispose() : void()), ...);
}

void InitCtrl() {
    Start<>();
}

void DisposeCtrl() {
    Dispose<>();
}

}  // namespace

void OnInit() {
    Shared<State>().hasStarted = true;
    ModelManager::Instance().OnInit();
    InitCtrl();
}

void OnDispose() {
    // Asking for a controller would create it, and have it read saves that were never loaded.
    if (!std::exchange(Shared<State>().hasStarted, false)) return;
    DisposeCtrl();
    ModelManager::Instance().OnRelease();
}

}  // namespace ringside::GameFramework::LogicManager
