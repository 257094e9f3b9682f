/*
 * Keeps one tower per world and a handle to the current one, and answers the bus when a room is to
 * be built or the shares change. Init subscribes once and ChangeGroup then brings up a tower.
 * Around a scene change, LeaveScene and ReturnToScene take the tower down and find the scene's
 * nodes again. Production sums come from the rooms' records, not from the models, so they also
 * work for a world whose tower is not built.
 */
#include "club/RoomManager.h"

#include "club/rooms/RoomDataManager.h"
#include "club/staff/EmployeeManager.h"
#include "club/tower/RoomGroup.h"
#include "data/save/UserDataPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioDefine.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/update/UpdateManager.h"
#include "framework/util/Util.h"
#include "services/analytics/GameRepoter.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <iterator>

namespace ringside {
namespace {

constexpr char kRoomMenuForm[] = "Prefabs/UI/Room/RoomMenu";

enum class Rooms { All, Staffed };

// The member pointer picks which production figure is added, so one loop serves the three public
// sums. Staffed skips rooms whose HaveEmployee is kNoEmployee.
BigInteger SumOver(int worldId, Rooms which, BigInteger RoomData::*production) {
    BigInteger sum;
    for (const auto& [id, room] : RoomDataManager::GetGroupRoomData(worldId)->dicRoomDatas) {
        if (which == Rooms::All || room->HaveEmployee != RoomData::kNoEmployee) sum += (*room).*production;
    }
    return sum;
}

}  // namespace

RoomManager::RoomManager() = default;
RoomManager::~RoomManager() = default;

RoomManager& RoomManager::Instance() {
    return Shared<RoomManager>();
}

// Must be kept in step with what Init opens and what showing a tower clones; a template left out
// here is not built ahead.
std::vector<std::string> RoomManager::TemplatesToShow(int GroupId) {
    std::vector<std::string> paths{kRoomMenuForm};
    // A world without a record is shown with an empty one, as BuildGroup gives it.
    const auto saved = RoomDataManager::FindGroupRoomData(GroupId);
    GroupRoomData empty;
    empty.id = GroupId;
    std::ranges::copy(RoomGroup::TemplatesToShow(saved ? *saved : empty), std::back_inserter(paths));
    return paths;
}

void RoomManager::Init() {
    EmployeeManager::Instance().Init();
    UIManager::Instance().OpenUIForm(kRoomMenuForm, UIGroupType::BG);
    // Each charge starts the elevator's trip again from the first room.
    Listen(LogicEvent::Logic_StartChargeEnergy, [this] { CurrTransportEnergyRoomIndex = 0; });
    Listen(LogicEvent::Logic_BuildRoom, &RoomManager::BuildRoom);
    Listen(LogicEvent::Logic_RefreshCapacityShare, &RoomManager::RefreshCapacityShare);
    m_RoomRoot = FindNode("RoomRoot");
    m_RoomUIRoot = FindNode("RoomUIRoot");
    // Added here and not in ReturnToScene, as the handler and the subscriptions above outlast a
    // scene change.
    UpdateManager::AddHandle({this, &RoomManager::SendRoomMenuPoint});
}

void RoomManager::LeaveScene() {
    UserDataPrefs::OnSave();
    // currGroup stays set, so a later ChangeGroup to the same world finds this tower and has
    // IsShown decide whether to show it anew.
    if (currGroup) currGroup->Destroy();
}

void RoomManager::ReturnToScene() {
    UIManager::Instance().OpenUIForm(kRoomMenuForm, UIGroupType::BG);
    m_RoomRoot = FindNode("RoomRoot");
    m_RoomUIRoot = FindNode("RoomUIRoot");
}

void RoomManager::SendRoomMenuPoint() const {
    const Handle<Camera> camera = Camera::Main();
    // The handler keeps running while the scene is away, when the camera or the root may be
    // missing.
    if (!camera || !m_RoomUIRoot) return;
    const Vector2 point{camera->WorldToScreenPoint(m_RoomUIRoot->Position())};
    MsgDispatcher::SendMessage(LogicEvent::Logic_RoomMenuSynPoint, {point});
}

RoomGroup* RoomManager::CurrGroup() const {
    return currGroup.Get();
}

int RoomManager::CurrGroupRoomCount() const {
    return currGroup ? currGroup->RoomCount() : 0;
}

RoomGroup* RoomManager::BuildGroup(int GroupId) {
    if (dicRoomGroup.contains(GroupId)) {
        Util::LogForMat("房间组[{0}]已经存在", GroupId);
        return nullptr;
    }
    return (dicRoomGroup[GroupId] = Make<RoomGroup>(RoomDataManager::GetGroupRoomData(GroupId))).Get();
}

void RoomManager::ChangeGroup(int GroupId) {
    UserDataPrefs::OnSave();
    // Looked up before anything is built, so the end iterator means that this world has no tower
    // yet.
    const auto known = dicRoomGroup.find(GroupId);
    if (currGroup && known != dicRoomGroup.end() && currGroup.Get() == known->second.Get() && currGroup->IsShown()) {
        // The tower stands already, as after a contract: the new elevator only needs its height.
        currGroup->AnnounceHeight();
    } else {
        if (currGroup) currGroup->Destroy();
        // BuildGroup returns null only for a world already in the map, which the lookup has ruled
        // out, so the next line can use the result.
        currGroup = known == dicRoomGroup.end() ? BuildGroup(GroupId) : known->second.Get();
        currGroup->ShowGroup();
    }
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshRoomMenuData);
    // Comes last because it works on currGroup, which must be the new tower by now.
    RefreshCapacityShare();
}

void RoomManager::BuildRoom() {
    if (!currGroup) {
        Util::Log("当前组为空");
    } else if (currGroup->IsCanBuildRoom()) {
        Util::Log("BuildRoom");
        PlaySound(AudioDefine::RoomBuild);
        currGroup->AddRoom();
    } else {
        PlaySound(AudioDefine::UnClickAudio);
        Util::Log("当前组已经建完所有建筑");
    }
}

Room* RoomManager::GetNextTransportEnergyRoom() {
    // The index moves on with each call. With three rooms, the calls ask for 0, 1 and 2, and the
    // fourth asks for 3, past the last room, which ends the trip.
    const int index = CurrTransportEnergyRoomIndex++;
    return currGroup ? currGroup->GetRoomByIndex(index) : nullptr;
}

void RoomManager::RefreshCapacityShare() {
    if (!currGroup) return;
    const BigInteger total = GetRoomEnergySum(currGroup->GroupId());
    for (const auto& room : currGroup->RoomList()) {
        // Rooms producing 30 and 10 have a total of 40 and get shares of 0.75 and 0.25. The
        // message after the loop makes the tanks redraw their gauges with them.
        room->Data()->RefreshProductionEnergy(Util::Division(room->Data()->RoomProductionEnergy, total));
    }
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshEnergyStorageModel);
}

void RoomManager::GetCurrScreenRoom(int UpId, int DowmId) {
    // Covers a missing tower as well as an empty one, for which rooms.back() below would have no
    // element.
    if (CurrGroupRoomCount() == 0) return;
    const auto& rooms = currGroup->RoomList();
    const auto isShown = [&](int id) {
        return std::ranges::any_of(rooms, [id](const auto& room) { return room->Data()->SID == id; });
    };
    // With rooms 101 to 105, the pair 102 and 104 marks 102 to 104. The pair 103 and 0 has no
    // lower hit, so it runs on to the last room, 105. The pair 0 and 103 marks 101 to 103. If
    // neither is a room here, all are marked. This relies on ids that grow along the list.
    const bool hitsBelow = isShown(DowmId);
    const bool hitsNothing = !hitsBelow && !isShown(UpId);
    const int lastId = hitsBelow ? DowmId : rooms.back()->Data()->SID;
    for (const auto& room : rooms) {
        const int id = room->Data()->SID;
        room->SetRoomInScreen(hitsNothing || (UpId <= id && id <= lastId));
    }
}

BigInteger RoomManager::GetRoomEnergySum(int GroupId) const {
    return SumOver(GroupId, Rooms::All, &RoomData::RoomProductionEnergy);
}

BigInteger RoomManager::GetOffLineRoomEnergySum(int GroupId) const {
    return SumOver(GroupId, Rooms::Staffed, &RoomData::RoomProductionEnergy);
}

BigInteger RoomManager::GetOffLineRoomEnergySumWithoutSkill(int GroupId) const {
    return SumOver(GroupId, Rooms::Staffed, &RoomData::RoomProductionEnergyWithoutSkill);
}

int RoomManager::GetGroupRoomCount(int id) const {
    const auto found = dicRoomGroup.find(id);
    return found == dicRoomGroup.end() ? 0 : found->second->RoomCount();
}

int RoomManager::GetMaxRoomCount() const {
    // Read from the stored statistics, so it does not depend on which towers are built.
    return GameRepoter::Instance().GetRepoterData(GameRepoterDefine::RoonMaxCount);
}

int RoomManager::GetMaxResearchRoomCount() const {
    return GameRepoter::Instance().GetRepoterData(GameRepoterDefine::MaxResearchCount);
}

}  // namespace ringside
