#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ringside {

/// A component that is on the list of its kind while it is enabled, so that nobody has to search the scene for it.
template <class Kind, class Base = Component>
class Listed : public Base {
public:
    /// In the order in which they were enabled.
    static const std::vector<Handle<Kind>>& AllEnabled() { return Shared<List>().items; }

protected:
    void OnEnable() override { Shared<List>().items.emplace_back(static_cast<Kind*>(this)); }
    void OnDisable() override { std::erase(Shared<List>().items, Handle<Kind>{static_cast<Kind*>(this)}); }

private:
    struct List {
        std::vector<Handle<Kind>> items;
    };
};

}  // namespace ringside
