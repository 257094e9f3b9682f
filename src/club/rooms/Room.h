#pragma once

#include "club/rooms/RoomData.h"
#include "engine/core/Math.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

class Employee;
class EnergyProduction;
class EnergyStorage;
class RoomView;

/// One storey of the tower, with its workers, its tank and perhaps an employee who keeps them going.
class Room final : public Object, public Listener {
public:
    explicit Room(std::shared_ptr<RoomData> data);
    ~Room() override;

    /// Those that Init clones for a room with that record, once it is named from its row.
    static std::vector<std::string> Templates(const RoomData& data);

    /// Builds it below storeys of that height.
    void Init(float GroupHeight);
    void Destroy();

    /// Null once it is destroyed.
    const std::shared_ptr<RoomData>& Data() const { return m_data; }
    RoomView& view() const;
    const std::vector<Owned<EnergyProduction>>& Workers() const { return energyProductions; }
    /// Where the elevator stops, in the world.
    Vector3 TransportEnergyPos() const { return m_transportEnergyPos; }

    /// Sets the level, which is paid for, if the id is this room's.
    void AddLv(int RoomId, int targetLv);
    /// Takes what the tank holds, up to the need, and calls back with that amount at once.
    void TransportEnergy(const BigInteger& NeedEnergy, const Delegate<void(BigInteger)>& TransportOverCallBack);
    void SetRoomInScreen(bool IsInScreen);

private:
    /// A message that is under way still reaches a room that was just destroyed, which must not act on it.
    void Hear(std::string_view type, MsgDispatcher::EventHandler handler);
    /// The same for messages whose first item is this room's id.
    void HearOwn(std::string_view type, MsgDispatcher::EventHandler handler);
    void Subscribe();

    void PutEnergyStorage();
    bool CreateEnergyProduction(bool IsInitData);
    bool PutEnrgyProduction(EnergyProduction& worker);
    void RefreshEnergyProduction();
    void RefreshNumbers();
    void ClickRoom();

    bool CanAffordLevel() const;
    void CkeckMoney() const;
    void OnBuildLv(const Args& args);
    void ClickOnceLv();
    void OpenRoomLvUI() const;
    void RewardStages(int stages) const;

    // The employee, in RoomStaff.cpp.
    void OnAddEmployee(const Args& args);
    void AddEmployee(int EmployeeId);
    void OnRemoveEmployee();
    void DestroyEmployee();
    void EmployeeUseSkill(const Args& args);
    void OpenEmployeeBag() const;
    void ShowHireButton(bool show) const;
    void SetAutoProduction(bool on);
    void CheckWorkersReady();
    void UpdateQueue();
    void CheckModuleOpen();
    void CheckLoopGuid();

    /// Lets the workers of a newly staffed room begin one after another, so that they are out of step.
    struct StartQueue {
        /// The workers are held, and once all of them are ready the queue runs.
        bool IsWaitWork = false;
        bool IsStartQueue = false;
        float queueTimes = 0;
        std::size_t queueIndex = 0;
    };

    std::shared_ptr<RoomData> m_data;
    Owned<RoomView> m_view;
    Owned<EnergyStorage> m_storage;
    std::vector<Owned<EnergyProduction>> energyProductions;
    Owned<Employee> employee;
    Vector3 m_transportEnergyPos{0};
    bool isAutoProduction = false;
    StartQueue m_queue;
    int m_QueueUpdataId = 0;
};

using IRoom = Room;

}  // namespace ringside
