/*
 * Runs the window that staffs one workplace. A message brings the employee type, the owner id and
 * the name, and these three decide what is listed, priced and hired until the next message.
 * Recruiting, hiring and firing all end in FinishChange, which redraws the window and saves. Money
 * changes in between only touch the recruit button and the price.
 */
#include "ui/main/staff/EmployeeBagUI.h"

#include "club/ClubIds.h"
#include "club/staff/EmployeeDataManager.h"
#include "club/staff/EmployeeManager.h"
#include "club/staff/EmpoyeeExtension.h"
#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/effects/TweenFactory.h"
#include "framework/util/ViewExtension.h"
#include "tutorial/GuideSystem.h"
#include "ui/framework/pointer/EventListener.h"
#include "ui/main/common/ViewHelpers.h"

#include <utility>

namespace ringside::GameFramework::UI {
namespace {

using namespace LogicEvent;

// The workplaces that the tutorial has the player staff.
constexpr int kFirstElevator = GameManager::kPipeOwnerBase + 1;
// Rooms use their room id as owner id, while the elevator and the lab count from a base of their
// own, so a single integer names any workplace.
constexpr int kFirstLab = GameManager::kBioLabOwnerBase + 1;
constexpr int kSecondRoom = kFirstRoomId + 1;
constexpr std::pair<int, int> kGuidedOwners[] = {{GuideId::kHireForRoom, kFirstRoomId},
                                                 {GuideId::kHireForElevator, kFirstElevator},
                                                 {GuideId::kHireForLab, kFirstLab},
                                                 {GuideId::kHireForSecondRoom, kSecondRoom}};

// Nothing is sent until lab, elevator and first room are all staffed. If the second room is
// staffed as well, its event goes out before the common one.
void CheckGuideOpen() {
    const EmployeeDataManager& staff = EmployeeDataManager::Instance();
    if (!staff.HaveEmployee(kFirstLab) || !staff.HaveEmployee(kFirstElevator) || !staff.HaveEmployee(kFirstRoomId))
        return;
    if (staff.HaveEmployee(kSecondRoom)) GuideSystem::Instance().SendStarEvnet(GuideConst::StarEvent::EmloyeePLow);
    GuideSystem::Instance().SendStarEvnet(GuideConst::StarEvent::Emloyee3Ok);
}

}  // namespace

// Fire and hire exclude each other: an assigned employee can only be fired, an unassigned one only
// hired. The owner's name passed in is used only for the assigned one.
void EmployeeItem::Refresh(std::shared_ptr<EmployeeData> employee, const std::string& owerName) {
    Data = std::move(employee);
    const bool isAssigned = Data->OwerID != EmployeeData::kNoOwner;
    m_BtnFire_Btn.SetActive(isAssigned);
    m_BtnHire_Btn.SetActive(!isAssigned);
    m_TxtOwerName_Text.SetText(isAssigned ? owerName : Localization::Get("IDS_COMMON_118"));
    m_face.Show(*Data);
}

void EmployeeBagUI::OnAwake() {
    Listen(Logic_SetEmployeeBagUIData, &EmployeeBagUI::OpenEmployeeBagUI);
    // The greyed button hears nothing by itself. What counts is how it looked when pressed: a recruit that spends the
    // last of the money greys it before the tap is over, and is no refusal.
    if (Node* recruit = m_BtnRecruit_Btn.GetNode()) {
        EventListener& listener = EventListener::Get(*recruit);
        listener.onDown = {this,
                           [this](const PointerEventData&) { m_pressedGreyed = !m_BtnRecruit_Btn.IsInteractable(); }};
        listener.onClick = {this, [this](const PointerEventData&) {
                                // Both moments must find the button greyed. If money arrives
                                // between press and release and enables it, there is no refusal.
                                // The exchange clears the flag, so one press counts once.
                                if (std::exchange(m_pressedGreyed, false) && !m_BtnRecruit_Btn.IsInteractable())
                                    RefuseRecruit();
                            }};
    }
}

void EmployeeBagUI::OnOpen() {
    Listen(GlobalEventType::AndroidBackKey, &EmployeeBagUI::OnBtnCloseClick);
    Listen(Logic_RefreshMoney, &EmployeeBagUI::SetTextColor);
}

// Only the two listeners from OnOpen are dropped. The one for Logic_SetEmployeeBagUIData dates
// from OnAwake and must survive, because it is not added again on the next opening.
void EmployeeBagUI::OnClose() {
    StopListening(GlobalEventType::AndroidBackKey);
    StopListening(Logic_RefreshMoney);
}

void EmployeeBagUI::CheckAllEEmployeeModuleOpen() {
    using namespace ModuleOpenConst;
    const GameManager& game = GameManager::Instance();
    if (game.IsModuleOpen(Employee0Guid) && game.IsModuleOpen(Employee1Guid) && game.IsModuleOpen(Employee2Guid)) {
        MsgDispatcher::SendMessage(Logic_SendModuleOpen, {GoldsRewardAds});
    }
}

// A message without arguments leaves the window as it was. The fields are set first because both
// calls below read them.
void EmployeeBagUI::OpenEmployeeBagUI(const Args& args) {
    if (args.Size() == 0) return;
    type = args.Get<EEmployeeType>(0);
    owerId = args.Get<int>(1);
    owerName = args.Get<std::string>(2);
    CheckGuideID();
    ReshUI();
    m_list.ScrollToTop();
}

// While a guide asks for one workplace, its pointer stays out of the others' windows.
void EmployeeBagUI::CheckGuideID() const {
    bool pointsHere = true;
    for (const auto& [guide, owner] : kGuidedOwners) {
        const EGuideState state = GuideSystem::Instance().GetGuideState(guide);
        // With no guide in progress the pointer stays visible. If the elevator's guide is active
        // and the window is for the first room, the owners differ and the pointer is scaled to
        // zero. Should several guides be in progress, the last in kGuidedOwners decides.
        if (state == EGuideState::Active || state == EGuideState::Runing) pointsHere = owner == owerId;
    }
    if (m_HideArrowParent_Go) m_HideArrowParent_Go->SetLocalScale(Vector3{pointsHere ? 1.0f : 0.0f});
}

void EmployeeBagUI::ReshUI() {
    const EmployeeDataManager& staff = EmployeeDataManager::Instance();
    const auto show = [this](EmployeeItem& card, std::shared_ptr<EmployeeData> employee) {
        card.OnClick = {this, &EmployeeBagUI::OnClickEmployeeItem};
        card.Refresh(std::move(employee), owerName);
    };
    const auto current = staff.GetEmployeeDatasByOwerId(owerId);
    currItem.Show(current ? 1 : 0, [&](EmployeeItem& card, std::size_t) { show(card, current); });
    const auto unassigned = staff.GetEmployeeDatasByType(type);
    employeeItems.Show(unassigned.size(), [&](EmployeeItem& card, std::size_t i) { show(card, unassigned[i]); });
    m_emptyList.SetActive(unassigned.empty());

    // The price is stored before SetTextColor runs, since CanRecruit compares this field with the
    // money. It stays the price to pay until the next ReshUI.
    nextCost = staff.GetNextEmployeeCost(type);
    m_TxtNeedGolds_Text.SetText(nextCost == EmployeeDataManager::kNoMoreHires ? "Max"
                                                                              : ViewExtension::ToTextStr(nextCost));
    m_TxtRoomName_Text.SetText(EmpoyeeExtension::ToName(type));
    SetTextColor();
}

// Also runs on each Logic_RefreshMoney while the window is open, so it leaves the lists and the
// price itself alone.
void EmployeeBagUI::SetTextColor() const {
    const bool affordable = CanRecruit();
    m_BtnRecruit_Btn.SetInteractable(affordable);
    m_recruitLabel.SetColor(affordable ? FigureColor::kPlain : ViewExtension::UnActiveTextColor);
    m_TxtNeedGolds_Text.SetColor(affordable ? FigureColor::kPlain : FigureColor::kLacking);
}

// The sentinel is tested apart from the price, so when the text reads "Max" no amount of money
// allows a recruit.
bool EmployeeBagUI::CanRecruit() const {
    return nextCost != EmployeeDataManager::kNoMoreHires && nextCost <= GameManager::Instance().GetCurMoney();
}

// No one is drawn unless the price can be paid, and no money is taken unless someone was drawn. In
// either failure the window is just redrawn.
void EmployeeBagUI::OnBtnRecruitClick() {
    const auto recruit = CanRecruit() ? EmployeeDataManager::Instance().RandomEmployee(type) : nullptr;
    if (!recruit) {
        ReshUI();
        return;
    }
    // The money has to go before FinishChange, whose ReshUI overwrites nextCost with the price of
    // the following recruit.
    GameManager::Instance().ReductMoney(nextCost);
    SetAutoHire(recruit);
    FinishChange();
}

void EmployeeBagUI::RefuseRecruit() const {
    constexpr float kSwell = 1.35f;
    constexpr float kSeconds = 0.5f;
    PlaySound(AudioDefine::UnClickAudio);
    TweenFactory::TweenScale(m_TxtNeedGolds_Text.GetNode(), Vector3{kSwell, kSwell, 1}, Vector3{1}, kSeconds,
                             Ease::OutQuad);
}

// The present employee leaves first, because SetAutoHire does nothing for an occupied workplace.
// Hiring B where A works therefore sends the removal and then the addition; with IsRecruit false,
// the workplace stays empty.
void EmployeeBagUI::OnClickEmployeeItem(std::shared_ptr<EmployeeData> employee, bool IsRecruit) {
    if (EmployeeDataManager::Instance().HaveEmployee(owerId)) {
        EmployeeDataManager::Instance().FireEmployee(owerId);
        MsgDispatcher::SendMessage(Logic_RemoveEmployee, {owerId});
    }
    if (IsRecruit) SetAutoHire(employee);
    FinishChange();
}

// Logic_AddEmployee is sent only after HireEmployee has succeeded. For an occupied workplace the
// hire is not even tried, so a new recruit does not push out the present employee.
void EmployeeBagUI::SetAutoHire(const std::shared_ptr<EmployeeData>& employee) const {
    EmployeeDataManager& staff = EmployeeDataManager::Instance();
    if (staff.HaveEmployee(owerId) || !staff.HireEmployee(owerId, employee)) return;
    MsgDispatcher::SendMessage(Logic_AddEmployee, {owerId, employee->SID});
}

// A hire or dismissal may have moved a guide on, so the pointer is decided anew before the redraw.
// Saving comes last, after the listeners have been told.
void EmployeeBagUI::FinishChange() {
    CheckGuideID();
    ReshUI();
    MsgDispatcher::SendMessage(Logic_RefreshRuningTimeCapacityShare);
    EmployeeDataManager::SaveLocalData();
}

// The guide hears of the closing first; which workplaces are staffed is checked only after the
// window has been told to close.
void EmployeeBagUI::OnBtnCloseClick() const {
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickEmloyeeUIClose);
    EmployeeManager::Instance().CloseEmployBagUI();
    CheckGuideOpen();
}

}  // namespace ringside::GameFramework::UI
