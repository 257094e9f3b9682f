#pragma once

#include "framework/fsm/Fsm.h"
#include "framework/module/GameFrameModule.h"

#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace ringside::GameFramework {

/// Owns every state machine and advances them each frame, in the order of their creation. A machine is known by its
/// owner's class and a name.
class FsmManager final : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::FsmPriority; }
    void Start() override {}
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const { return static_cast<int>(m_Fsms.size()); }
    std::vector<Handle<FsmBase>> GetAllFsms() const { return {m_Fsms.begin(), m_Fsms.end()}; }

    FsmBase* GetFsm(const std::type_info& ownerType, std::string_view name = "") const;
    template <class T>
    IFsm<T>* GetFsm(std::string_view name = "") const {
        return static_cast<IFsm<T>*>(GetFsm(typeid(T), name));
    }
    bool HasFsm(const std::type_info& ownerType, std::string_view name = "") const { return GetFsm(ownerType, name); }
    template <class T>
    bool HasFsm(std::string_view name = "") const {
        return HasFsm(typeid(T), name);
    }

    /// The machine is not started yet. Throws when the name is taken.
    template <class T>
    IFsm<T>& CreateFsm(std::string name, Handle<T> owner, std::vector<Owned<FsmState<T>>> states) {
        RequireFreeName(typeid(T), name);
        Owned<Fsm<T>> fsm = Make<Fsm<T>>(std::move(name), std::move(owner), std::move(states));
        FsmBase& made = *m_Fsms.emplace_back(std::move(fsm));
        m_byName.emplace(Key{typeid(T), made.Name()}, &made);
        return static_cast<IFsm<T>&>(made);
    }
    /// `CreateFsm<Worker>("FSM+7", this, Make<Ready>(), Make<Work>())`.
    template <class T, class... States>
    IFsm<T>& CreateFsm(std::string name, Handle<T> owner, Owned<States>... states) {
        std::vector<Owned<FsmState<T>>> list;
        (list.emplace_back(std::move(states)), ...);
        return CreateFsm<T>(std::move(name), std::move(owner), std::move(list));
    }

    /// Shuts the machine down and drops it; false if there is none.
    bool DestroyFsm(const std::type_info& ownerType, std::string_view name = "");
    template <class T>
    bool DestroyFsm(std::string_view name = "") {
        return DestroyFsm(typeid(T), name);
    }
    /// Throws for a machine that is null or gone.
    bool DestroyFsm(Handle<FsmBase> fsm);

private:
    /// The owner's class and the name, which lies in the machine itself.
    struct Key {
        std::type_index ownerType;
        std::string_view name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return key.ownerType.hash_code() ^ std::hash<std::string_view>{}(key.name);
        }
    };

    void RequireFreeName(const std::type_info& ownerType, std::string_view name) const;

    std::vector<Owned<FsmBase>> m_Fsms;
    /// The same machines, to be found without going through all of them.
    std::unordered_map<Key, FsmBase*, KeyHash> m_byName;
};

using IFsmManager = FsmManager;

}  // namespace ringside::GameFramework
