/*
 * Builds an employee's scene nodes from its record and switches them with the state it is told.
 * CreateView comes first, as it clones the panel and the figure and fills the handles; countdown,
 * animation and effect are skipped later where their handle stayed empty. Show sets the parts for
 * a state together, while SetStateTimes feeds the countdown. Clicks leave as messages, so the view
 * does not change the employee's state itself.
 */
#include "club/staff/EmployeeView.h"

#include "club/ClubModels.h"
#include "club/ModelOutlet.h"
#include "club/workers/WorkerAnimator.h"
#include "data/ConstPath.h"
#include "economy/GameManager.h"
#include "energy/taps/ModleEvent.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Templates.h"
#include "framework/log/Log.h"
#include "framework/time/TimeHelper.h"
#include "framework/util/ViewExtension.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"

namespace ringside {
namespace {

/// Its panel and the place of its figure.
constexpr char kFrame[] = "Employee";

std::string FigureOf(const EmployeeData& data) {
    return ModelPath(ConstPath::EmployeeAssestPath, data.modeAsset);
}

}  // namespace

// Has to name the same two templates that CreateView clones, the shared panel and the figure. The
// skill effects are not among them, as Show clones those.
std::vector<std::string> EmployeeView::Templates(const EmployeeData& data) {
    return {ModelPath(ConstPath::EmployeeAssestPath, kFrame), FigureOf(data)};
}

void EmployeeView::CreateView(const EmployeeData& data) {
    EmployeeId = data.SID;
    OwerId = data.OwerID;
    // Set before ReadAnchors, which uses m_type to choose the side of the countdown and the effect
    // root.
    m_type = data.employeeType;
    quality = data.employeeQuality;

    target = InstantiateModel(ConstPath::EmployeeAssestPath, kFrame);
    // The figure's name comes from the saved record, and a wrong one must not keep the game from starting.
    if (const Node* figure = Instantiate(FigureOf(data), target.Get())) {
        workerAnimator = WorkerAnimator::SetUp(*figure);
    } else {
        Util::LogError("There is no figure", data.modeAsset);
    }
    if (auto* receiver = target->GetComponent<ModleEvent>()) receiver->OnClick = {this, &EmployeeView::ClickFigure};
    if (const ModelOutlet* outlet = ModelOutlet::Of(*target)) ReadAnchors(*outlet, data);
    // Only a room employee's skill ends the guide that points at this marker.
    auto* marker = target->GetComponentInChildren<GuideArrowMono>(true);
    if (marker && m_type != EEmployeeType::roomEmployee) marker->SID = GuideArrowMono::kUnused;

    // The message covers a module that opens later, the direct call one that is open already. That
    // call needs skillImg, so it stays after ReadAnchors.
    Listen(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::Employee1Skill), &EmployeeView::CheckModuleOpen);
    CheckModuleOpen();
}

void EmployeeView::ReadAnchors(const ModelOutlet& outlet, const EmployeeData& data) {
    txtTimes = outlet.GetComponent<Text>("txttimes");
    // The lab's employee stands to the right of the charging boxer: its count-down leans the other way, clear of the
    // boxer's bar.
    if (txtTimes && m_type == EEmployeeType::E1) {
        if (auto* rect = txtTimes->GetNode().GetComponent<RectTransform>()) {
            const Vector2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({-at.x, at.y});
        }
    }
    // The node's name ends in the type's number: a type of value 2 looks for EffectRoot2.
    effectRoot = outlet.GetNode(fmt::format("EffectRoot{}", static_cast<int>(m_type)));
    skillImg = outlet.GetNode("imgSkillIcon");
    ViewExtension::SetSprite(outlet.GetComponent<Image>("imgSkillIcon"),
                             fmt::format("skill{}", data.SkillData()->skillType), "SkillIcon");
    if (auto* button = outlet.GetComponent<Button>("imgSkillIcon")) {
        button->onClick.Add({this, &EmployeeView::ClickSkill});
    }
}

void EmployeeView::CheckModuleOpen() {
    // This switches the icon's parent and Show the icon itself, so the button appears only when
    // the module is open and the skill is ready.
    if (skillImg) SetShown(skillImg->Parent(), GameManager::Instance().IsModuleOpen(ModuleOpenConst::Employee1Skill));
}

void EmployeeView::SetPos(Node* parent, Vector3 pos, Vector3 rot) {
    PlaceModel(*target, parent, pos);
    target->SetLocalEulerAngles(rot);
}

void EmployeeView::Destroy() {
    // Listening ends first, so that no module message reaches a view whose nodes are being
    // destroyed.
    StopListening();
    ringside::Destroy(target);
}

void EmployeeView::Show(EEmployeeState state) {
    const bool isReady = state == EEmployeeState::ReadyWork;
    const bool isWorking = state == EEmployeeState::Work;
    SetShown(skillImg, isReady);
    if (txtTimes) txtTimes->GetNode().SetActive(!isReady);
    if (workerAnimator) isWorking ? workerAnimator->PlayWork() : workerAnimator->PlayIdle();

    // The old effect goes on each call, so showing Work twice in a row does not leave two of them.
    ringside::Destroy(std::exchange(Effecttarget, nullptr));
    if (isWorking && effectRoot) {
        Effecttarget = InstantiateModel(ConstPath::EmployeeAssestPath,
                                        fmt::format("SkillEffect{}", static_cast<int>(quality)), effectRoot.Get());
    }
}

void EmployeeView::SetStateTimes(int times) {
    // The text is written only when the number differs from the last one: 65, 65, 64 sets it
    // twice. The first number is written whatever it is, as m_shownSeconds starts empty.
    if (txtTimes && std::exchange(m_shownSeconds, times) != times) txtTimes->SetText(TimeHelper::ToDDHHMMSS(times));
}

void EmployeeView::ClickFigure() const {
    MsgDispatcher::SendMessage(LogicEvent::Logic_RequestOpenEmployeeBagUI, {OwerId});
}

void EmployeeView::ClickSkill() const {
    if (m_type == EEmployeeType::roomEmployee) GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickActiveRoomSkill);
    // EmployeeId is the record's SID, the value that EmployeeStateReady::OnRequest compares with
    // its own.
    MsgDispatcher::SendMessage(LogicEvent::Logic_EmployeeRequestUseSkill, {EmployeeId});
}

}  // namespace ringside
