/*
 * Owns the modules in one shared list and runs each start, update and shutdown pass over it.
 * AddModule keeps the list sorted by priority. Removal empties a place instead of erasing it, so a
 * running pass keeps valid iterators, and each search has to skip empty places.
 */
#include "framework/module/GameFrameEntry.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "framework/GameFrameworkException.h"

#include <algorithm>
#include <list>

namespace ringside::GameFramework::GameFrameEntry {
namespace {

struct Registry {
    // A linked list, since a module may create another in the middle of a pass.
    std::list<Owned<GameFrameModule>> s_GameFrameworkModules;
};

std::list<Owned<GameFrameModule>>& Modules() {
    return Shared<Registry>().s_GameFrameworkModules;
}

/// A module may also be dropped in the middle of a pass, so its place is only emptied.
template <class Call>
void ForEachModule(Call call) {
    // A module added during a pass is reached in that same pass only if it is sorted in behind the
    // current one.
    for (const Owned<GameFrameModule>& module : Modules()) {
        if (module) call(*module);
    }
}

auto PlaceOf(const std::type_info& moduleType) {
    return std::ranges::find_if(Modules(), [&](const auto& place) {
        const GameFrameModule* module = place.Get();
        return module && typeid(*module) == moduleType;
    });
}

}  // namespace

GameFrameModule* FindModule(const std::type_info& moduleType) {
    const auto place = PlaceOf(moduleType);
    return place == Modules().end() ? nullptr : place->Get();
}

GameFrameModule& AddModule(Owned<GameFrameModule> module) {
    GameFrameModule& added = *module;
    // Checked before the insert, so a rejected module never enters the list.
    if (const std::string name = FullTypeName(typeid(added)); !name.starts_with("GameFramework.")) {
        ThrowMisuse("You must get a Game Framework module, but '{0}' is not.", name);
    }
    // The new module goes in front of the first one with a lower priority. With 60, 20 and 0 in
    // the list, a new 20 lands between the old 20 and the 0; if none is lower it goes to the end.
    const auto isLower = [&](const auto& other) { return other && other->Priority() < added.Priority(); };
    Modules().insert(std::ranges::find_if(Modules(), isLower), std::move(module));
    return added;
}

void RemoveModule(const std::type_info& moduleType) {
    if (const auto place = PlaceOf(moduleType); place != Modules().end()) place->Reset();
}

void Start() {
    ForEachModule([](GameFrameModule& module) { module.Start(); });
}

void Update(float elapseSeconds, float realElapseSeconds) {
    ForEachModule([&](GameFrameModule& module) { module.Update(elapseSeconds, realElapseSeconds); });
}

void LateUpdate() {
    ForEachModule([](GameFrameModule& module) { module.LateUpdate(); });
}

void Shutdown() {
    for (auto module = Modules().rbegin(); module != Modules().rend(); ++module) {
        if (*module) (*module)->Shutdown();
    }
    // Dropped only after the whole reverse pass, so a module's Shutdown can still use the others.
    for (Owned<GameFrameModule>& module : Modules()) module.Reset();
}

}  // namespace ringside::GameFramework::GameFrameEntry
