/*
 * Shows a world's income by stage and keeps it current while the window is open. Opening builds
 * the rows first and then writes the figures into them. After that a routine updates the skill
 * timers each frame, and redraws the capacities only when a skill message has asked for it.
 * Closing stops the routines and drops the listeners, so each opening starts them again.
 */
#include "ui/main/staff/ClubSummary.h"

#include "club/ClubIds.h"
#include "club/RoomManager.h"
#include "club/rooms/Room.h"
#include "club/rooms/RoomData.h"
#include "club/staff/EmployeeDataManager.h"
#include "club/staff/EmployeeManager.h"
#include "club/tower/RoomGroup.h"
#include "economy/GameManager.h"
#include "engine/canvas/layout/Layout.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/ReporterEventDefine.h"
#include "tutorial/GuideSystem.h"
#include "ui/main/common/ViewHelpers.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

constexpr auto kResetPlacement = SlotIdDefine::RewardAdsID21688;
constexpr int kAllEmployees = -1;
constexpr double kSecondsBetweenRefreshes = 1;
constexpr float kHintSeconds = 2;

// Ids of zero or below mean that nobody works there; the null result makes the row show its empty
// state.
std::shared_ptr<EmployeeData> EmployeeOf(int id) {
    return id > 0 ? EmployeeDataManager::Instance().GetEmployeeDatasById(id) : nullptr;
}

// An ad that was not watched to its reward changes nothing. Otherwise the skills are first sent to
// idle, and then their cooldown is reset.
void PlayAdsCallBack(bool isWatched) {
    if (!isWatched) return;
    MsgDispatcher::SendMessage(Logic_EmployeeSkillToIdel);
    MsgDispatcher::SendMessage(Logic_ResetEmployeeSkillCD);
}

}  // namespace

// Block and stage are separate because the rooms' heading lies inside the elevator's block: "Pipe"
// with "Room" gives "Pipe/BG/RoomProductionCapacity#text". The icon is looked up as a child of
// that text.
ClubSummary::Capacity ClubSummary::BindCapacity(std::string_view block, std::string_view stage) const {
    const std::string text = InList(fmt::format("{}/BG/{}ProductionCapacity#text", block, stage));
    return {Bind(text), Bind(fmt::format("{}/img{}ProductionCapacity#img", text, stage)),
            Bind(InList(fmt::format("{}/BG/{}warimg#go", block, stage)))};
}

void ClubSummary::OnOpen() {
    m_ResetCD_Btn.SetInteractable(AdsMgr::Instance().RewardAdsIsReady(kResetPlacement));
    ReportCount(ReporterEventDefine::Home_Show);
    RefreshItem();
    RefreshUI();
    for (const Capacity& capacity : m_capacities) ShowEnergyIcon(capacity.energyIcon);

    // The figures were drawn just now, so a request left from an earlier opening is dropped.
    IsNeedRefreshUI = false;
    StartRoutine(FollowTimers());
    Listen(GlobalEventType::GamePause, &ClubSummary::RefreshUI);
    // The flag is only ever raised here: a later message whose fourth argument is true does not
    // cancel a refresh that is still due.
    Listen(Logic_EmployeeUseSkill, [this](const Args& args) { IsNeedRefreshUI |= !args.Get<bool>(3); });
    Listen(GlobalEventType::AndroidBackKey, &ClubSummary::OnBtnCloseClick);

    // Closing the window can stop ShowPipewarimgArrow before it hides the arrow, so each opening
    // starts with it hidden.
    waringArrowTips.SetActive(false);
    const GuideSystem& guides = GuideSystem::Instance();
    if (guides.GetGuideState(GuideId::kOpenSummary) == EGuideState::Over &&
        guides.GetGuideState(GuideId::kExplainSummary) == EGuideState::Active) {
        StartRoutine(ShowPipewarimgArrow());
        EmployeeManager::Instance().CloseEmployBagUI();
    }
}

void ClubSummary::OnClose() {
    StopAllRoutines();
    StopListening();
}

void ClubSummary::RefreshItem() {
    const auto lab = GameManager::Instance().GetCurBioLabItemData();
    const auto pipe = GameManager::Instance().GetCurPipeItemData();
    // Lab and elevator pass no roomData, which hides the production figure in their rows.
    BioLabItem.Show(1, [&](ClubRoomItem& row, std::size_t) {
        row.SetData({"Biochemical", lab->level, EmployeeOf(lab->gainEmployee)});
    });
    PipeItem.Show(1, [&](ClubRoomItem& row, std::size_t) {
        row.SetData({"Energy absorber", pipe->level, EmployeeOf(pipe->gainEmployee)});
    });

    const auto& rooms = RoomManager::Instance().CurrGroup()->RoomList();
    Items.Show(rooms.size(), [&](ClubRoomItem& row, std::size_t index) {
        const auto& room = rooms[index]->Data();
        row.SetData({fmt::format("NO.{0} {1}", room->SID % kRoomIdsPerWorld, room->Name()), room->RoomLv,
                     EmployeeOf(room->HaveEmployee), room});
    });
    m_NoRooms_Go.SetActive(rooms.empty());
    UpdateLayout();
    m_list.ScrollToTop();
}

void ClubSummary::RefreshUI() const {
    ComparisonProductionCapacity();
    Items.ForEachShown(&ClubRoomItem::RefreshProductionEnergy);
}

// Both arrays follow the order of m_capacities: lab, elevator, rooms. An index must mean the same
// stage in all three.
void ClubSummary::ComparisonProductionCapacity() const {
    const GameManager& game = GameManager::Instance();
    const RoomManager& rooms = RoomManager::Instance();
    const int world = game.GetCurMatchId();
    const std::array withSkills{game.GetBioLabSecondEnergy(world), game.GetPipeSecondEnergy(world),
                                rooms.GetOffLineRoomEnergySum(world)};
    const std::array plain{game.GetBioLabSecondEnergyNoSkill(world), game.GetPipeSecondEnergyNoSkill(world),
                           rooms.GetOffLineRoomEnergySumWithoutSkill(world)};

    // A running skill does not move the warning.
    const BigInteger* weakest = &*std::min_element(plain.begin(), plain.end());
    // The warning compares addresses, not values, so a tie still marks one stage: with 50, 30 and
    // 30, min_element returns the first 30 and only the elevator is marked.
    for (std::size_t i = 0; i < m_capacities.size(); ++i) {
        m_capacities[i].text.SetText(RateText(withSkills[i]));
        m_capacities[i].text.SetColor(withSkills[i] != plain[i] ? FigureColor::kSkilled : FigureColor::kPlain);
        m_capacities[i].waring.SetActive(&plain[i] == weakest);
    }
}

// Runs until OnClose stops it. The time is tested before the flag is taken, so an early request is
// kept: with the last refresh at 100.0 and a skill message at 100.4, the redraw comes in the first
// frame after 101.0.
Routine ClubSummary::FollowTimers() {
    for (double weekTime = Time::Now();;) {
        co_await NextFrame{};
        for (const auto* rows : {&BioLabItem, &PipeItem, &Items}) rows->ForEachShown(&ClubRoomItem::RefreshSkillState);
        // However many skills end together, they cause one refresh.
        if (Time::Now() - weekTime > kSecondsBetweenRefreshes && std::exchange(IsNeedRefreshUI, false)) {
            weekTime = Time::Now();
            RefreshUI();
        }
    }
}

Routine ClubSummary::ShowPipewarimgArrow() {
    waringArrowTips.SetActive(true);
    co_await Seconds{kHintSeconds};
    waringArrowTips.SetActive(false);
}

// Redraws directly, without waiting for the routine's one-second limit.
void ClubSummary::OnBtnActiveAlltClick() const {
    MsgDispatcher::SendMessage(Logic_EmployeeRequestUseSkill, {kAllEmployees});
    RefreshUI();
    MsgDispatcher::SendMessage(Logic_RefreshRuningTimeCapacityShare);
}

// Counts the press, whether or not the ad is then watched. The callback is a free function and
// holds no pointer to the window.
void ClubSummary::OnResetCDClick() const {
    ReportCount(ReporterEventDefine::Ad_Video_CDreset_Times);
    AdsMgr::Instance().PlayRewardAds(kResetPlacement, PlayAdsCallBack);
}

// The Android back key leads here too, so both ways of closing send the same guide event and
// message.
void ClubSummary::OnBtnCloseClick() const {
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::CloseClubS);
    Close();
    MsgDispatcher::SendMessage(Logic_CloseClubSummary);
}

}  // namespace ringside::GameFramework::UI
