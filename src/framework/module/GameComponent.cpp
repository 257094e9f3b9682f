/*
 * Ties the module list to the life of one lasting script. Awake creates the modules and then
 * starts them, the frame callbacks tick them, and OnDestroy shuts them down. The shared Statics
 * hold the instance and a quitting flag, which once set keeps the framework from being created
 * again.
 */
#include "framework/module/GameComponent.h"

#include "engine/core/Runtime.h"
#include "framework/fsm/FsmManager.h"
#include "framework/log/LogManager.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/PreLoadManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/util/NodeUtil.h"

namespace ringside::GameFramework {
namespace {

struct Statics {
    Handle<GameComponent> m_Instance;
    bool m_IsQuitting = false;
};

}  // namespace

GameComponent::Hooks& GameComponent::GetHooks() {
    return Shared<Hooks>();
}

GameComponent* GameComponent::Instance() {
    if (const Statics& statics = Shared<Statics>(); !statics.m_Instance && !statics.m_IsQuitting) {
        Util::FindOrCreateNode("GameComponent").GetOrAddComponent<GameComponent>();
    }
    return Existing();
}

GameComponent* GameComponent::Existing() {
    // Without a Runtime there is no shared state to ask, so the answer is null.
    const Statics* statics = Runtime::Exists() ? Runtime::Current().Find<Statics>() : nullptr;
    return statics && !statics->m_IsQuitting ? statics->m_Instance.Get() : nullptr;
}

void GameComponent::Awake() {
    // Known first, since a module's Start may ask for another module.
    Shared<Statics>().m_Instance = this;
    DontDestroyOnLoad(GetNode());
    // All modules exist before OnEnter starts the first, so any Start can look up the others.
    RegisterModule();
    OnEnter();
}

void GameComponent::RegisterModule() {
    using GameFrameEntry::GetModule;
    // This order does not decide the start order, because the entry list sorts by priority as each
    // module is created.
    m_ModuleDic = {GetModule<LogManager>(), GetModule<FsmManager>(), GetModule<ObjectPoolManager>(),
                   GetModule<ProcedureManager>(), GetModule<SceneManager>()};
    // The hooks are read just this once; a module included after Awake is not registered here.
    for (const auto getModule : GetHooks().modules) m_ModuleDic.emplace_back(getModule());
    m_ModuleDic.emplace_back(GetModule<PreLoadManager>());
}

void GameComponent::OnEnter() {
    GameFrameEntry::Start();
}

void GameComponent::Update() {
    GameFrameEntry::Update(Time::DeltaTime(), Time::kStep);
}

void GameComponent::LateUpdate() {
    GameFrameEntry::LateUpdate();
}

void GameComponent::OnApplicationFocus(bool hasFocus) {
    GetHooks().onFocus(hasFocus);
}

void GameComponent::OnDestroy() {
    // A failed save must not leave the framework to be brought up again by whatever is destroyed next.
    Guarded(GetHooks().onShutdown);
    // Set after the shutdown hook, which can still reach the modules, and before their own
    // Shutdown, during which Instance already gives null.
    Shared<Statics>().m_IsQuitting = true;
    m_ModuleDic.clear();
    GameFrameEntry::Shutdown();
}

GameFrameModule* GameComponent::FindModule(const std::type_info& type) const {
    for (const Handle<GameFrameModule>& registered : m_ModuleDic) {
        GameFrameModule* module = registered.Get();
        // The handle is empty when the module was dropped through ShutdownModule. The match is on
        // the exact class, so asking for a base class finds nothing.
        if (module && typeid(*module) == type) return module;
    }
    return nullptr;
}

}  // namespace ringside::GameFramework
