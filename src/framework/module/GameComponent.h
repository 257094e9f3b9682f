#pragma once

#include "engine/scene/Script.h"
#include "framework/module/GameFrameEntry.h"

namespace ringside::GameFramework {

/// The lasting script that brings the modules up, ticks them, and shuts them down when it is destroyed.
class GameComponent final : public Script {
public:
    /// What the layers above add to the framework, before it comes up.
    struct Hooks {
        std::vector<GameFrameModule& (*)()> modules;
        Delegate<void(bool hasFocus)> onFocus;
        Action onShutdown;
    };
    static Hooks& GetHooks();

    /// Has a module of a higher layer registered along with the framework's own.
    template <class T>
    static void IncludeModule() {
        GetHooks().modules.push_back([]() -> GameFrameModule& { return GameFrameEntry::GetModule<T>(); });
    }

    /// Brings the framework up on first use; null for good once it was destroyed.
    static GameComponent* Instance();
    /// The same without bringing it up.
    static GameComponent* Existing();

    /// Null for a module that this component did not register.
    template <class T>
    T* GetModule() const {
        return static_cast<T*>(FindModule(typeid(T)));
    }

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    void RegisterModule();
    void OnEnter();
    GameFrameModule* FindModule(const std::type_info& type) const;

    std::vector<Handle<GameFrameModule>> m_ModuleDic;
};

namespace Utility {

/// One of the registered modules, bringing the framework up if need be; null once it has shut down.
template <class T>
T* GetSystemModule() {
    const GameComponent* framework = GameComponent::Instance();
    return framework ? framework->GetModule<T>() : nullptr;
}

}  // namespace Utility
}  // namespace ringside::GameFramework
