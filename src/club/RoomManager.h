#pragma once

#include "engine/core/BigInteger.h"
#include "engine/scene/Node.h"
#include "framework/bus/MsgDispatcher.h"

#include <map>

namespace ringside {

class Room;
class RoomGroup;

/// The way in to the towers: it shows the current world's, builds its rooms and sums up every world's production.
class RoomManager final : public Object, public Listener {
public:
    static RoomManager& Instance();
    RoomManager();
    ~RoomManager() override;

    void Init();
    /// Those that Init and showing that world's tower as it was saved clone, so that they can be built ahead.
    static std::vector<std::string> TemplatesToShow(int GroupId);
    /// Before the club's scene goes: everything is saved and the shown tower is taken down.
    void LeaveScene();
    /// Once it is back: the room menu opens again and the roots are found anew. The tower is shown by the
    /// elevator's set-up, as at the start.
    void ReturnToScene();

    /// Null until a world is shown.
    RoomGroup* CurrGroup() const;
    int CurrGroupRoomCount() const;
    Node* RoomRoot() const { return m_RoomRoot.Get(); }

    /// Null when the world has a tower already. It is not shown.
    RoomGroup* BuildGroup(int GroupId);
    /// Saves the game and shows that world's tower, anew if it is the one shown.
    void ChangeGroup(int GroupId);
    /// Whoever asks has paid.
    void BuildRoom();

    /// The rooms from the top down, for the elevator's trip, and then null.
    Room* GetNextTransportEnergyRoom();
    /// Gives each shown room its share of the world's production.
    void RefreshCapacityShare();
    /// Marks the rooms between the two as on screen; 0 stands for no room.
    void GetCurrScreenRoom(int UpId, int DowmId);

    /// A world's production per second: of all its rooms, and of those with an employee.
    BigInteger GetRoomEnergySum(int GroupId) const;
    BigInteger GetOffLineRoomEnergySum(int GroupId) const;
    BigInteger GetOffLineRoomEnergySumWithoutSkill(int GroupId) const;

    /// 0 for a world that is not shown.
    int GetGroupRoomCount(int id) const;
    /// The most that were ever reached.
    int GetMaxRoomCount() const;
    int GetMaxResearchRoomCount() const;

private:
    void SendRoomMenuPoint() const;

    std::map<int, Owned<RoomGroup>> dicRoomGroup;
    Handle<RoomGroup> currGroup;
    int CurrTransportEnergyRoomIndex = 0;
    Handle<Node> m_RoomRoot;
    Handle<Node> m_RoomUIRoot;
};

using IRoomManager = RoomManager;

}  // namespace ringside
