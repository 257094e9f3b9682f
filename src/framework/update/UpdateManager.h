#pragma once

#include "engine/scene/Script.h"

#include <map>

namespace ringside::GameFramework {

/// Calls registered callbacks once a frame, the forced ones first, and hosts routines for code that has no node.
/// Removals take effect after the frame's pass. A callback whose object is gone drops out by itself.
class UpdateManager final : public Script {
public:
    using UpdateHandle = Action;

    /// The last id handed out. It outlives the service's node.
    struct Ids {
        int handleIndex = 0;
    };

    /// Made on first use, and again if its node was destroyed.
    static UpdateManager& Instance();

    /// Each returns the id by which to remove the callback.
    static int AddHandle(UpdateHandle handle);
    static int AddForceHandle(UpdateHandle handle);
    static void RemoveHandleById(int id);
    static void RemoveHandle(const UpdateHandle& handle);
    /// Describes a registration, for diagnosis.
    static void AddUpdateData(int id, std::string actionName, std::string handle);
    /// The number of registered callbacks, for leak checks.
    static int HandleCount() { return static_cast<int>(Instance().m_indexDict.size()); }

    RoutineHandle StartCortinue(Routine func) { return StartRoutine(std::move(func)); }

    bool isPause = false;

private:
    struct Registration {
        int id;
        UpdateHandle handle;
    };
    struct UpdateData {
        std::string actionName;
        std::string handle;
    };

    void Update() override;
    int Add(std::vector<UpdateHandle>& list, UpdateHandle handle);
    void Call(const std::vector<UpdateHandle>& list);
    void ApplyRemovals();
    void Remove(UpdateHandle handle);

    std::vector<Registration> m_indexDict;  // In the order of registration.
    std::vector<UpdateHandle> m_forceHandleList;
    std::vector<UpdateHandle> m_handleList;
    std::vector<int> m_delIndexs;
    std::vector<UpdateHandle> m_delHandles;
    std::map<int, UpdateData> m_updateDatas;
};

}  // namespace ringside::GameFramework
