/*
 * Keeps two lists of callbacks and calls them from the node's Update. Add files each callback
 * twice, in its list and with its id in m_indexDict, and Remove has to keep the two in step.
 * Removal requests only join a queue, which ApplyRemovals works off once both lists have been
 * called, so the lists do not shrink while Call walks them.
 */
#include "framework/update/UpdateManager.h"

#include "engine/core/Runtime.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace ringside::GameFramework {
namespace {

constexpr int kLastIdBeforeWrap = 2147483645;

template <class T>
void AddOnce(std::vector<T>& items, const T& item) {
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
}

template <class T, class Projection = std::identity>
bool EraseFirst(std::vector<T>& items, const Action& handle, Projection projection = {}) {
    const auto found = std::ranges::find(items, handle, projection);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
}

}  // namespace

UpdateManager& UpdateManager::Instance() {
    auto& instance = Shared<Handle<UpdateManager>>();
    if (!instance) {
        // A node of that name that already exists is adopted, and GetOrAddComponent keeps it from
        // getting a second manager.
        Node* found = FindNode("UpdateManager");
        Node& node = found ? *found : Node::Create("UpdateManager");
        DontDestroyOnLoad(node);
        instance = node.GetOrAddComponent<UpdateManager>();
    }
    return *instance;
}

int UpdateManager::AddHandle(UpdateHandle handle) {
    return Instance().Add(Instance().m_handleList, std::move(handle));
}

int UpdateManager::AddForceHandle(UpdateHandle handle) {
    return Instance().Add(Instance().m_forceHandleList, std::move(handle));
}

void UpdateManager::RemoveHandleById(int id) {
    AddOnce(Instance().m_delIndexs, id);
}

void UpdateManager::RemoveHandle(const UpdateHandle& handle) {
    // Remove takes out one match for each queued entry, so a repeated request must not be queued
    // twice: it would also remove a second registration of an equal callback.
    AddOnce(Instance().m_delHandles, handle);
}

void UpdateManager::AddUpdateData(int id, std::string actionName, std::string handle) {
    // The first description of an id stays; a second one is only logged as an error.
    if (!Instance().m_updateDatas.try_emplace(id, UpdateData{std::move(actionName), std::move(handle)}).second) {
        Util::LogError("重复添加：" + std::to_string(id));
    }
}

void UpdateManager::Update() {
    // Removals wait as well during a pause, and are applied after the first pass that follows it.
    if (isPause) return;
    // A callback that throws ends the pass, so those after it are not called in this frame.
    try {
        Call(m_forceHandleList);
        Call(m_handleList);
    } catch (...) {
        // Otherwise a failing callback could never be removed, and would block those after it for good.
        ApplyRemovals();
        throw;
    }
    ApplyRemovals();
}

int UpdateManager::Add(std::vector<UpdateHandle>& list, UpdateHandle handle) {
    int& handleIndex = Shared<Ids>().handleIndex;
    // Ids still registered are skipped, which matters once the numbers have wrapped and start
    // again from 1.
    int id = handleIndex + 1;
    while (std::ranges::find(m_indexDict, id, &Registration::id) != m_indexDict.end()) ++id;
    // Handing out 2147483646 sets the index back to 0, which keeps the next `+ 1` from
    // overflowing.
    handleIndex = id > kLastIdBeforeWrap ? 0 : id;

    list.push_back(handle);
    m_indexDict.push_back({id, std::move(handle)});
    return id;
}

void UpdateManager::Call(const std::vector<UpdateHandle>& list) {
    // Callbacks added on the way wait for the next frame.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (list[i]) {
            list[i]();
        } else {
            // Queued without AddOnce, since two empty callbacks that compare equal need an entry
            // each.
            m_delHandles.push_back(list[i]);
        }
    }
}

void UpdateManager::ApplyRemovals() {
    for (const int id : std::exchange(m_delIndexs, {})) {
        const auto found = std::ranges::find(m_indexDict, id, &Registration::id);
        if (found == m_indexDict.end()) continue;
        Remove(found->handle);
        m_updateDatas.erase(id);
    }
    for (const UpdateHandle& handle : std::exchange(m_delHandles, {})) Remove(handle);
}

void UpdateManager::Remove(UpdateHandle handle) {
    // The forced list is searched only when the ordinary one has no match.
    if (!EraseFirst(m_handleList, handle)) EraseFirst(m_forceHandleList, handle);
    EraseFirst(m_indexDict, handle, &Registration::handle);
}

}  // namespace ringside::GameFramework
