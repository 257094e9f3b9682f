#pragma once

#include "framework/module/GameFrameModule.h"

// The list of modules, highest priority first; equal priorities stay in the order of their creation.
namespace ringside::GameFramework::GameFrameEntry {

/// The module of exactly that class, or null.
GameFrameModule* FindModule(const std::type_info& moduleType);
/// Inserts a module without starting it. Its class must be declared in the namespace GameFramework.
GameFrameModule& AddModule(Owned<GameFrameModule> module);
/// Drops the module of that class, if there is one, without calling its Shutdown.
void RemoveModule(const std::type_info& moduleType);

template <std::derived_from<GameFrameModule> T>
T& CreateModule() {
    return static_cast<T&>(AddModule(Make<T>()));
}

/// The module of that class, created on first use.
template <std::derived_from<GameFrameModule> T>
T& GetModule() {
    GameFrameModule* module = FindModule(typeid(T));
    return module ? static_cast<T&>(*module) : CreateModule<T>();
}

template <class T>
void ShutdownModule() {
    RemoveModule(typeid(T));
}

void Start();
void Update(float elapseSeconds, float realElapseSeconds);
void LateUpdate();
/// Shuts the modules down from the last to the first, then drops them.
void Shutdown();

}  // namespace ringside::GameFramework::GameFrameEntry
