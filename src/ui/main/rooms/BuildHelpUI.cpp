/*
 * Shows the price of the next room, follows the point on the screen that the bus reports, and
 * sells the room. The price arrives by message and is kept in needGlods, which the text, its
 * colour and the tap all read. A purchase takes the money first and then asks for the room on the
 * bus.
 */
#include "ui/main/rooms/BuildHelpUI.h"

#include "club/RoomManager.h"
#include "data/save/legacy/GuideRecords.h"
#include "economy/GameManager.h"
#include "engine/scene/Templates.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/util/MoneyText.h"
#include "tutorial/GuideSystem.h"
#include "ui/main/common/ViewHelpers.h"

namespace ringside::GameFramework::UI {

using namespace LogicEvent;

void BuildHelpUI::OnAwake() {
    // Hidden until a price arrives and SetTextValue shows it.
    m_BuildRoomByGlods_Rect.SetActive(false);
    Listen(Logic_RoomBuildAdsUI, [this](const Args& args) {
        MoveToScreenPoint(m_BuildRoomByGlods_Rect, args.Get<Vector2>(0));
        // Below the second room at the top of the tower, the tag reaches under the bar.
        m_clearOfBar.Keep(m_BuildRoomByGlods_Rect.GetNode(), m_BuildRoom_Btn.GetNode());
    });
    Listen(Logic_RoomBuildValue, &BuildHelpUI::SetTextValue);
    Listen(Channel(Logic_ModuleOpen, ModuleOpenConst::roomUnLock), &BuildHelpUI::CheckModuleOpen);
    Listen(Logic_RefreshMoney, &BuildHelpUI::SetTextColor);
}

void BuildHelpUI::OnOpen() {
    CheckModuleOpen();
}

void BuildHelpUI::SetTextValue(const Args& args) {
    // Shown first and checked last: CheckModuleOpen may hide the tag again, but returns early for
    // most rooms and would then leave it hidden.
    m_BuildRoomByGlods_Rect.SetActive(true);
    needGlods = args.Get<BigInteger>(0);
    const bool isFull = needGlods == kNoFurtherRoom;
    m_NeedGlods_Text.SetText(isFull ? "Stay tuned" : ViewExtension::ToTextStr(needGlods));
    // A full tower has nothing to buy, so its button is grey, though a tap is still refused by sound.
    m_BuildRoom_Btn.SetSprite("Kit", isFull ? "ButtonGrey" : "ButtonGreen");
    SetTextColor();
    // A reused form has been opened before its price arrives.
    CheckModuleOpen();
}

// A balance equal to the price is enough. The -1 of a full tower is below any balance from zero
// up, so its text keeps the normal colour.
void BuildHelpUI::SetTextColor() const {
    m_NeedGlods_Text.SetColor(GameManager::Instance().GetCurMoney() >= needGlods ? MyGlodsTextColor
                                                                                 : FigureColor::kLacking);
}

// The second room of the first world waits for the tutorial.
void BuildHelpUI::CheckModuleOpen() const {
    const GameManager& game = GameManager::Instance();
    // Outside this one case the tag's visibility is left as it is.
    if (game.GetCurMatchId() != 1 || RoomManager::Instance().CurrGroupRoomCount() != 1) return;
    m_BuildRoomByGlods_Rect.SetActive(game.IsModuleOpen(ModuleOpenConst::roomUnLock));
}

void BuildHelpUI::OnBuildRoomClick() {
    // Before this guide is over a tap does nothing, not even a sound.
    if (GuideSystem::Instance().GetGuideState(GuideId::kNeedEnergy) != EGuideState::Over) return;
    // The marker needs its own test: as a price, -1 would pass as affordable and be charged. With
    // a price of 500, a balance of 500 buys and 499 is refused.
    if (needGlods == kNoFurtherRoom || GameManager::Instance().GetCurMoney() < needGlods) {
        PlaySound(AudioDefine::UnClickAudio);
        return;
    }
    GameManager::Instance().ReductMoney(needGlods);
    MsgDispatcher::SendMessage(Logic_BuildRoom);
    // ArriveCollectionUpDate polls this flag to finish its task.
    completeGuide = true;
    CheckModuleOpen();
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::UnLockRoom);
}

void BuildHelpUI::ArriveCollectionStart(const std::shared_ptr<GuideItemData>& task) {
    arrow = Instantiate(ResPathDefine::WidgetPath::guideArrow, FindNodeWithTag(task->tag));
    if (!arrow) return;
    arrow->SetLocalScale(Vector3{1});
    arrow->SetLocalEulerAngles({0, -90, 0});
    arrow->SetLocalPosition({0, -100, 0});
}

void BuildHelpUI::ArriveCollectionUpDate(const std::shared_ptr<GuideItemData>& task) const {
    if (completeGuide) task->SetStatu(GuideStatu::Done);
}

void BuildHelpUI::ArriveCollectionOver() {
    Destroy(arrow);
    // Left set, the flag would complete the next such task at its first update.
    completeGuide = false;
}

}  // namespace ringside::GameFramework::UI
