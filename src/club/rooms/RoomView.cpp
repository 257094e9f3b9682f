/*
 * Shows a room's models and panel and turns taps on them into messages. InitView clones the shell,
 * puts the interior into it and gathers the stations for workers; Room then fetches nodes by name
 * or by station index. A tap travels as Logic_ClickRoom to the Room with that id, which passes it
 * to its workers. The view also decides when its guide arrow shows, asking the modules and the
 * guide system afresh at each relevant message.
 */
#include "club/rooms/RoomView.h"

#include "club/ClubIds.h"
#include "club/ClubModels.h"
#include "club/ModelOutlet.h"
#include "club/RoomManager.h"
#include "data/ConstPath.h"
#include "economy/GameManager.h"
#include "energy/taps/ModleEvent.h"
#include "engine/canvas/Text.h"
#include "framework/audio/AudioDefine.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/log/Log.h"
#include "tutorial/GuideSystem.h"

#include <utility>

namespace ringside {

// Must name the same two models that InitView clones.
std::vector<std::string> RoomView::Templates(const std::string& shellName, const std::string& interiorName,
                                             int variant) {
    return {ModelPath(ConstPath::RoomAssestPath, shellName),
            ModelPath(ConstPath::RoomModeAssestPath, InteriorOf(interiorName, variant))};
}

void RoomView::InitView(int RoomID, float PosY, float RoomHeight) {
    roomID = RoomID;
    target = InstantiateModel(ConstPath::RoomAssestPath, assetsName, RoomManager::Instance().RoomRoot());
    // Storeys are stacked downwards, and the origin of each lies at its bottom: below 10 units of
    // storeys, a room 4 high is placed at -14.
    target->SetLocalPosition({0, -(PosY + RoomHeight), 0});
    InstantiateModel(ConstPath::RoomModeAssestPath, modeAssetsName, target.Get()).SetLocalPosition(Vector3{0});
    modelOutlet = ModelOutlet::Of(*target);
    // Without an outlet there are no stations, panel or messages. Lookups by name then give null,
    // and Room cannot place any workers.
    if (!modelOutlet) return;

    if (Node* stations = modelOutlet->GetNode("EnergyProductionParent")) AddStations(*stations);
    if (auto* receiver = target->GetComponent<ModleEvent>()) receiver->OwerId = roomID;
    if (const Node* collider = target->Find("ClickCollider")) {
        if (auto* receiver = collider->GetComponent<ModleEvent>()) receiver->OnClick = {this, &RoomView::ClickRoom};
    }
    ReadPanel();
    Listen(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::Employee2Guid), &RoomView::EnergyModule);
    Listen(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::OpenLoopGuid), &RoomView::EnergyModule);
    Listen(LogicEvent::Logic_GuideState, &RoomView::EnergyModule);
    Listen(LogicEvent::Logic_GuideArrowShown, &RoomView::EnergyModule);
    // Sets the arrow's first state, as there may be no message for a while.
    EnergyModule();
}

void RoomView::AddStations(Node& node) {
    // The node goes in before its children, so the container itself takes index 0 and its first
    // child index 1, where Room starts to count.
    EnergyProductionParent.emplace_back(node);
    for (const auto& child : node.Children()) AddStations(*child);
}

void RoomView::ReadPanel() {
    // Read before any lookup by name, since GetNodeTransform falls back on this outlet.
    UIRoolOutlet = modelOutlet->GetComponent<ModelOutlet>("UIRoot");
    if (!UIRoolOutlet) Util::Log("房间UI【UIRoot】更目录未空");
    SetShown(GetNodeTransform("RoomLv"), false);
}

// The arrow asks for taps until rooms can have employees, but only while nothing else points: the coach, a guide's
// own arrows and the repeating hints each come first, so that the player is shown one thing at a time.
bool RoomView::IsArrowDue() const {
    const GameManager& game = GameManager::Instance();
    const auto module = game.GetModuleStatu(ModuleOpenConst::Employee2Guid);
    return module && !module->isopen && !game.IsModuleOpen(ModuleOpenConst::OpenLoopGuid) &&
           !GuideSystem::Instance().IsGuiding();
}

// The end of one guide is told before the next starts at the end of the frame: the arrow hides at once, but shows
// only in the next frame, so that it does not flash between two guides.
void RoomView::EnergyModule() {
    // Hiding does not cancel a show that is pending; ShowNextFrame asks again and finds that the
    // arrow is no longer due. The flag lets several messages in one frame start a single routine.
    if (!IsArrowDue()) {
        SetShown(GetNodeTransform("guideArrow"), false);
    } else if (!std::exchange(isShowPending, true)) {
        StartRoutine(ShowNextFrame());
    }
}

Routine RoomView::ShowNextFrame() {
    co_await NextFrame{};
    // Cleared before the arrow is set, so that a later message can ask for another show.
    isShowPending = false;
    SetShown(GetNodeTransform("guideArrow"), IsArrowDue());
}

void RoomView::ClickRoom() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_ClickRoom, {roomID});
    PlaySound(AudioDefine::Clickfigure);
}

void RoomView::Refresh(const RoomData& Data) {
    if (Text* name = GetNodeComponent<Text>("RoomName")) name->SetText(Data.Name());
    if (Text* number = GetNodeComponent<Text>("RoomNo")) {
        // Numbers restart in each world. Were kRoomIdsPerWorld 100, room 203 of world 2 would read
        // "NO.3".
        number->SetText(fmt::format("NO.{}", Data.SID - Data.worldID * kRoomIdsPerWorld));
    }
}

Node* RoomView::GetNextEnergyProductionParent(int index) const {
    // The index must not be negative. One past the end is logged and gives null, which tells Room
    // that the storey is full.
    if (index < std::ssize(EnergyProductionParent)) return EnergyProductionParent[index].Get();
    if (EnergyProductionParent.empty()) {
        Util::LogForMat("{0}下未找到能量生产器的父物体", target->Name());
    } else {
        Util::LogForMat("位置索引{0}大于{1}数组,没有足够的地方放置能量生产器", index, EnergyProductionParent.size());
    }
    return nullptr;
}

// Uses the same index as the station, so "Station1" belongs to the first worker. A missing node
// means no shift.
Vector3 RoomView::EnergyTipShift(int index) const {
    const Node* shifts = modelOutlet ? modelOutlet->GetNode("EnergyTips") : nullptr;
    const Node* shift = shifts ? shifts->Find(fmt::format("Station{}", index)) : nullptr;
    return shift ? shift->LocalPosition() : Vector3{0};
}

Node* RoomView::GetNodeTransform(std::string_view NodeName) const {
    Node* node = modelOutlet ? modelOutlet->GetNode(NodeName) : nullptr;
    // The model's own nodes come first, so a name that is in both is taken from there and not from
    // the panel.
    return node || !UIRoolOutlet ? node : UIRoolOutlet->GetNode(NodeName);
}

void RoomView::Destroy() {
    // Stops the messages first, as their handler would look up nodes of the destroyed model.
    StopListening();
    ringside::Destroy(target);
}

}  // namespace ringside
