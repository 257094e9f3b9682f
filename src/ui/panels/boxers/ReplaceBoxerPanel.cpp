/*
 * Pages through the boxers of the current world, signs the next one and runs the timed
 * celebration. OnOpen loads the list and starts at the boxer in use; Turn moves currentId, and
 * SetData redraws the page from it. Signing goes through BoxerManager, then a message calls for
 * the celebration and the roster closes. The celebration asks BoxerManager for the current boxer,
 * so the unlock has to come before that message.
 */
#include "ui/panels/boxers/ReplaceBoxerPanel.h"

#include "economy/GameManager.h"
#include "economy/boxers/BoxerManager.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Templates.h"
#include "framework/time/TimeManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

constexpr char iconAltus[] = "boxerIcon";
constexpr char whitePoint[] = "bd";
constexpr char greenPoint[] = "nd";
constexpr int kCelebrationSeconds = 6;

}  // namespace

void ReplaceBoxerPanel::OnAwake() {
    BoxerManager::Instance().EnterWorld(GameManager::Instance().GetCurMatchId());
}

void ReplaceBoxerPanel::OnOpen() {
    allBoxersList = BoxerManager::Instance().GetBoxersByWorldID(GameManager::Instance().GetCurMatchId());
    currentId = BoxerManager::Instance().currBoxer()->SID;
    const Node* sample = m_Off_Img.GetNode();
    // Dots are added but not removed, so a reopened panel keeps those it has: with 5 dots and 8
    // boxers, 3 more are cloned beside the sample.
    while (sample && point.size() < allBoxersList.size()) {
        point.emplace_back(Bind(Instantiate(*sample, sample->Parent()), "."));
    }
    SetData();
}

void ReplaceBoxerPanel::SetData() const {
    BoxerPersonData& boxer = *BoxerManager::Instance().GetBoxerById(currentId);
    // Has to run before boxerState is read below, where it decides the sign button and the labels.
    boxer.CheckCanUnLock();
    const std_boxer_data& info = *boxer.boxerInfoConfig;
    for (const BoundImage& picture : {m_HeadImg_Img, m_EndImg_Img}) picture.SetSprite(iconAltus, info.icon);
    m_Name_Text.SetText(info.name);
    m_Desc_Text.SetText(info.desc);
    m_Level_Text.SetText(fmt::format("LV {}", boxer.Level));
    m_EndMu_Text.SetText("x " + GeneralText(boxer.currMutiple()));
    // Needs a list that is not empty and runs in ascending order of SID. With SIDs 11 to 15, page
    // 11 hides the left arrow and page 15 the right one.
    m_LeftBtn_Btn.SetActive(allBoxersList.front()->SID < currentId);
    m_RightBtn_Btn.SetActive(currentId < allBoxersList.back()->SID);

    const bool canUnlock = boxer.boxerState == EBoxerState::CanUnLock;
    // Boxers are signed strictly in order: with SID 12 in use, only page 13 can show the button,
    // even if 14 could be unlocked as well.
    m_SignBtn_Btn.SetActive(canUnlock && currentId == BoxerManager::Instance().currBoxer()->SID + 1);
    m_UnlockDes_Text.SetText(boxer.UnLockDes());
    m_UnlockDes_Text.SetActive(!canUnlock);
    m_Using_Text.SetActive(boxer.boxerState == EBoxerState::Active);
    m_Origanal_Text.SetActive(boxer.boxerState == EBoxerState::Retirement);

    for (std::size_t i = 0; i < point.size(); ++i) {
        const bool isUsed = i < allBoxersList.size();
        point[i].SetActive(isUsed);
        // isUsed is tested first, so a surplus dot does not read past the end of the list.
        point[i].SetSprite("Alpha", isUsed && allBoxersList[i]->SID == currentId ? whitePoint : greenPoint);
    }
}

void ReplaceBoxerPanel::Turn(int pages) {
    // The sum is used as an id straight away, so the SIDs of a world have to be consecutive.
    // Turning past either end stays on that end's page.
    currentId = std::clamp(currentId + pages, allBoxersList.front()->SID, allBoxersList.back()->SID);
    SetData();
}

void ReplaceBoxerPanel::OnSignBtnClick() const {
    BoxerManager::Instance().UnLockBoxer(currentId);
    SetData();
    MsgDispatcher::SendMessage(LogicEvent::Logic_OpenReplaceBoxerEffect);
    BoxerManager::Instance().CloseBoxerInfoUI();
}

void ReplaceBoxerPanel::OnCloseBtnClick() const {
    BoxerManager::Instance().CloseBoxerInfoUI();
}

void ReplaceBoxerEffect::OnOpen() {
    const std_boxer_data& info = *BoxerManager::Instance().currBoxer()->boxerInfoConfig;
    m_BoxerImg_Img.SetSprite(iconAltus, info.icon);
    m_name.SetText(info.name);
    countDownID = TimeManager::SetCountDown(kCelebrationSeconds, {this, &ReplaceBoxerEffect::ClosePanel});
}

void ReplaceBoxerEffect::OnClose() {
    // Closing by the button leaves the countdown running, and it would later send the close
    // message again. The id returns to 0 so that the old one is not used twice.
    TimeManager::RemoveTime(std::exchange(countDownID, 0));
}

void ReplaceBoxerEffect::ClosePanel() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_CloseReplaceBoxerEffect);
}

}  // namespace ringside::GameFramework::UI
