/*
 * Fills the column of room rows beside the tower and keeps each row in step with its room. A
 * refresh message makes RoomMenu hand one shared RoomData to each row, and from then on the rows
 * listen for themselves and pick out messages by room id. A row changes no level or money itself:
 * a tap ends in a message that carries the room's id, and Logic_RefreshRoomItemData makes the row
 * draw its room again.
 */
#include "ui/main/rooms/RoomMenu.h"

#include "club/ClubIds.h"
#include "club/RoomManager.h"
#include "club/rooms/Room.h"
#include "club/rooms/RoomData.h"
#include "club/rooms/RoomDataManager.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"
#include "engine/canvas/layout/Layout.h"
#include "framework/audio/UIAudioManager.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideProcess.h"
#include "ui/framework/pointer/EventListener.h"
#include "ui/main/common/LevelStage.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

/// A finger that moves this many pixels is dragging the tower, and buys nothing.
constexpr float kDragPixels = 5;

}  // namespace

// The subscriptions are made before SetData has given the row a room, so each handler has to cope
// with a null Data, through IsOwnRoom or a check of its own.
void RoomLVItem::OnAwake() {
    Listen(Logic_OpenOnceLvUI, [this](const Args& args) {
        if (IsOwnRoom(args, 0)) ShowOnceLvBtn(args.Get<bool>(1));
    });
    Listen(Logic_RefreshRoomItemData, [this](const Args& args) {
        if (IsOwnRoom(args, 0)) Refresh();
    });
    // Here the amount comes first and the room id second, hence index 1 instead of 0.
    Listen(Logic_PlayRoomItemLvStageEffect, [this](const Args& args) {
        if (!IsOwnRoom(args, 1)) return;
        GameManager::Instance().CreateMoneyFlyEffect(m_BtnOnceLv_Btn.Position(), FlyingCoin::Diamond, args.Get<int>(0));
    });
    // This message names no room, so a row answers it whenever its own next level can be bought.
    Listen(Channel(Logic_ModuleOpen, ModuleOpenConst::OpenLoopGuid), [this] {
        if (Data && CanBuyLevel()) GuideProcess::Instance().RequestOpenLoopGuide(ELoopGuide::RoomLv);
    });
    Listen(Channel(Logic_ModuleOpen, ModuleOpenConst::roomLvlUpModule), &RoomLVItem::CheckModuleOpen);
    GuideProcess::Instance().RegisteredLoopGuide(ELoopGuide::RoomLv, {this, [this] { CanLvArrow.SetActive(true); }},
                                                 {this, [this] { CanLvArrow.SetActive(false); }});

    // The tap is judged on release, by the straight distance from the press. Down at (100, 200)
    // and up at (103, 202) is about 3.6 pixels and counts; up at (103, 204) is exactly 5 and does
    // not.
    if (Node* button = m_BtnOnceLv_Btn.GetNode()) {
        EventListener::Get(*button).onDown = {this, [this](const PointerEventData& down) { startPos = down.position; }};
        EventListener::Get(*button).onUp = {this, [this](const PointerEventData& up) {
                                                if (glm::distance(up.position, startPos) < kDragPixels)
                                                    OnBtnOnceLvClick();
                                            }};
    }
    ShowOnceLvBtn(false);
    CanLvArrow.SetActive(false);
}

void RoomLVItem::SetData(std::shared_ptr<RoomData> room) {
    Data = std::move(room);
    // The tutorial points at the first room, not at the row that was made last.
    auto* marker = GetNode().GetComponentInChildren<GuideArrowMono>(true);
    if (marker && GetNode().SiblingIndex() > 0) marker->SID = GuideArrowMono::kUnused;
    Refresh();
}

// Data must be set by now, since the stage is read from it without a check. The button comes last
// because its state depends on the level and money of this moment.
void RoomLVItem::Refresh() {
    CheckModuleOpen();
    const LevelStage stage = LevelStage::From(Data->RoomIntervalData, Data->RoomLv);
    m_ImgPValue_Img.SetSprite("Room", fmt::format("RoomLvP{}", stage.stageId));
    m_ImgPValue_Img.SetFillAmount(stage.Progress(Data->RoomLv));
    m_LvstateBg_Img.SetSprite("Alpha", fmt::format("pz{}", stage.stageId));
    for (const BoundText& level : {m_LvValueActive_Text, m_LvValueUnActive_Text}) {
        level.SetText(fmt::format("Lv:{0}", Data->RoomLv));
    }
    // Stars up to and including the stage index keep their size: index 2 shows children 0, 1 and
    // 2. The others are scaled to zero and stay active.
    for (int i = 0; m_StarParent_Go && i < m_StarParent_Go->ChildCount(); ++i) {
        m_StarParent_Go->GetChild(i).SetLocalScale(Vector3{i <= stage.stageIndex ? 1.0f : 0.0f});
    }
    ShowOnceLvBtn(CanBuyLevel());
}

void RoomLVItem::ShowOnceLvBtn(bool on) const {
    m_BtnOnceLv_Btn.SetInteractable(on);
    m_BtnOnceLv_Btn.SetSprite("Alpha", on ? "an_01" : "an_05");
    m_ImgCanLv_Go.SetActive(on);
    m_LvValueActive_Text.SetActive(on);
    m_LvValueUnActive_Text.SetActive(!on);
    if (on) GuideProcess::Instance().RequestOpenLoopGuide(ELoopGuide::RoomLv);
}

// Only the first room waits for the module; in other rooms both buttons are shown at once. The
// message goes out for the gated room alone, with the same answer as the buttons got.
void RoomLVItem::CheckModuleOpen() const {
    if (!Data) return;
    const bool isGated = Data->SID == kFirstRoomId;
    const bool isOpen = !isGated || GameManager::Instance().IsModuleOpen(ModuleOpenConst::roomLvlUpModule);
    m_BtnOnceLv_Btn.SetActive(isOpen);
    m_BtnOpenRoomLv_Btn.SetActive(isOpen);
    if (isGated) MsgDispatcher::SendMessage(Logic_Room3DUIOpenFunction, {isOpen});
}

// Money may have been spent since the button was last drawn, so the condition is tested again
// here. If it fails, the row redraws itself and sends nothing.
void RoomLVItem::OnBtnOnceLvClick() {
    if (!CanBuyLevel()) {
        Refresh();
        return;
    }
    GuideProcess::Instance().UseLoopGuide(ELoopGuide::RoomLv);
    MsgDispatcher::SendMessage(Logic_ClickOnceLv, {Data->SID});
    PlaySound(AudioDefine::LvBtnClick);
}

void RoomLVItem::OnBtnOpenRoomLvClick() const {
    MsgDispatcher::SendMessage(Logic_OpenRoomLvUI, {Data->SID});
}

bool RoomLVItem::IsOwnRoom(const Args& args, int index) const {
    // A hidden row still holds a room of the world that it last showed.
    return Data && GetNode().ActiveSelf() && args.Find<int>(index) == Data->SID;
}

// At MaxLv the answer is no, however much money there is. A price equal to the money is still
// affordable.
bool RoomLVItem::CanBuyLevel() const {
    return GameManager::Instance().GetCurMoney() >= Data->NextLevelCostGlods && Data->RoomLv < RoomDataManager::MaxLv;
}

void RoomMenu::OnAwake() {
    Listen(Logic_RoomMenuSynPoint,
           [this](const Args& args) { MoveToScreenPoint(m_MenuPoint_Rect, args.Get<Vector2>(0)); });
    Listen(Logic_RefreshRoomMenuData, &RoomMenu::RefreshRoomMenuData);
}

// Without a current tower the count is zero, so the lambda that dereferences it has no row to run
// for. The layout is updated after the number of rows has changed.
void RoomMenu::RefreshRoomMenuData() {
    const RoomGroup* tower = RoomManager::Instance().CurrGroup();
    Items.Show(tower ? tower->RoomCount() : 0,
               [&](RoomLVItem& row, std::size_t index) { row.SetData(tower->RoomList()[index]->Data()); });
    UpdateLayout();
}

}  // namespace ringside::GameFramework::UI
