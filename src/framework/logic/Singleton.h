#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Script.h"

namespace ringside::GameFramework {

/// The base of a script of which there is one: `class GameManager : public Singleton<GameManager>`.
/// `Base` is Script or a class derived from it.
template <class T, class Base = Script>
class Singleton : public Base {
public:
    /// The first T that was made, or else a new one on a node that survives scene loads. Once that has been destroyed
    /// there is none for the rest of the run, and this throws.
    static T& Instance() {
        Slot& slot = Shared<Slot>();
        if (!slot.wasMade) {
            Node& node = Node::Create("(singleton) " + FullTypeName(typeid(T)));
            DontDestroyOnLoad(node);
            node.AddComponent<T>();
        }
        return static_cast<T&>(*slot.instance);
    }

    /// As Instance, but null once it has been destroyed.
    static T* InstanceOrNull() {
        const Slot& slot = Shared<Slot>();
        return slot.wasMade && !slot.instance ? nullptr : &Instance();
    }

protected:
    template <class... Arguments>
    explicit Singleton(const Arguments&... arguments) : Base(arguments...) {
        Slot& slot = Shared<Slot>();
        if (!std::exchange(slot.wasMade, true)) slot.instance = this;
    }

private:
    struct Slot {
        Handle<Singleton> instance;
        bool wasMade = false;
    };
};

}  // namespace ringside::GameFramework
