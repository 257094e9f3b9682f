#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "ui/framework/View.h"

#include <map>

namespace ringside::GameFramework::UI {

/// The view and widget classes by name. A template's root is named like the class that drives it.
class ViewTypes {
public:
    /// The name of an instance without any "(Clone)".
    static std::string GetClassName(std::string n);

    template <class T>
    void Add() {
        m_types[TypeName(typeid(T))] = {[]() -> Owned<IBehaviourView> { return Make<T>(); },
                                        std::derived_from<T, View>};
    }

    /// A new object of the class that `instance` is named after; null if that is no class of this kind.
    Owned<IBehaviourView> CreateView(Node& instance) { return Create(instance, true); }
    Owned<IBehaviourView> CreateWidget(Node& instance) { return Create(instance, false); }

    bool IsWidget(const std::string& name) const { return m_types.contains(name) && !m_types.at(name).isView; }

    /// Binds every class to each template that is named after it, and describes the paths that led nowhere.
    std::vector<std::string> CheckBindings();
    std::vector<std::string> ClassesWithoutTemplate() const;

private:
    friend class IBehaviourView;

    struct Type {
        Owned<IBehaviourView> (*make)();
        bool isView;
    };

    Owned<IBehaviourView> Create(Node& instance, bool isView);

    std::map<std::string, Type> m_types;
    /// The instance whose object is being constructed, so that fields can be bound where they are declared.
    Handle<Node> m_instance;
};

/// Makes view and widget classes known: `RegisterViews<TipsUI, LoadingPanel>()`.
template <class... T>
void RegisterViews() {
    (Shared<ViewTypes>().Add<T>(), ...);
}

}  // namespace ringside::GameFramework::UI
