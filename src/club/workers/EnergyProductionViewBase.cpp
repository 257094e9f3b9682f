/*
 * Builds a worker's model and shows the state that its machine reports, through the clip, the bar,
 * the sweep of light and requests for the hint arrow. CreateView has to come first, since it finds
 * the parts that the other methods use. A tap leaves through ViewAction, and the view itself
 * changes no state of the worker. At the end of a cycle ShowTransportView plays the effects if
 * asked to, and starts the routine that reports back to the owner.
 */
#include "club/workers/EnergyProductionViewBase.h"

#include "club/ClubModels.h"
#include "club/ModelOutlet.h"
#include "club/workers/WorkerAnimator.h"
#include "data/ConstPath.h"
#include "economy/GameManager.h"
#include "energy/effects/ModleStreamerEffect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/util/MoneyText.h"
#include "framework/util/RandomHelper.h"
#include "tutorial/GuideProcess.h"
#include "tutorial/GuideSystem.h"

namespace ringside {
namespace {

// Taps that come sooner than this after CreateView are dropped.
constexpr float kCreationSeconds = 0.5f;
// Both the wait before the energy is reported as delivered and the time the text takes to rise.
constexpr float kTransportSeconds = 1;
constexpr int kSpheresPerCycle = 3;
constexpr int kTipFontSize = 35;
constexpr float kTipRise = 8;

// Spheres appear above the worker's head and hop to a half circle above that.
constexpr Vector3 kSphereOffset{0, 2, 0};
constexpr Vector3 kHopCentre{0, 2.4f, 0};
// Radii are drawn as whole tenths, so 5 stands for a radius of 0.5.
constexpr int kMinHopTenths = 5;
constexpr int kMaxHopTenths = 20;

std::string NameOf(EEnergyProduction kind) {
    return fmt::format("EnergyProduction_E{}", static_cast<int>(kind));
}

// Angles from 0 to 180 degrees keep the hop in the half circle above the centre. A draw of 90
// degrees and 15 tenths gives a point 2.4 + 1.5 = 3.9 above the feet.
Vector3 RandomHop() {
    const float angle = glm::radians(static_cast<float>(RandomHelper::Random(0, 180)));
    const float radius = static_cast<float>(RandomHelper::Random(kMinHopTenths, kMaxHopTenths)) / 10;
    return kHopCentre + Vector3{std::cos(angle), std::sin(angle), 0} * radius;
}

// It has no host: the routines of the update manager are stopped at every change of world.
Routine CompleteTransport(Action done) {
    // The callback is a parameter taken by value, so it lives on in the coroutine's frame during
    // the wait.
    co_await Seconds{kTransportSeconds};
    const auto elevator = GameManager::Instance().GetModuleStatu(ModuleOpenConst::energyDeviceModule);
    // The message goes out only while the module is on record as closed. Without a record, nothing
    // is sent.
    if (elevator && !elevator->isopen) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_SendModuleOpen, {ModuleOpenConst::energyDeviceModule});
    }
    GuideSystem::Instance().SendStarEvnet(GuideConst::StarEvent::FistEP);
    done();
}

}  // namespace

std::string EnergyProductionViewBase::TemplateOf(EEnergyProduction kind) {
    return ModelPath(ConstPath::EnergyProductionAssestPath, NameOf(kind));
}

void EnergyProductionViewBase::CreateView() {
    target = InstantiateModel(ConstPath::EnergyProductionAssestPath, NameOf(eEnergyProduction));
    workerAnimator = WorkerAnimator::SetUp(*target);
    if (const auto* outlet = target->GetComponent<ModelOutlet>()) ReadAnchors(*outlet);
    effect = target->GetComponentInChildren<ModleStreamerEffect>();

    // A worker may have become ready before this module opened. It then asks for the hint again,
    // as no new entry into the ready state would do it.
    Listen(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::OpenLoopGuid), [this] {
        if (guideArrow && IsReady) RequestHint();
    });
    GuideProcess::Instance().RegisteredLoopGuide(ELoopGuide::Worker, {this, [this] { SetShown(guideArrow, true); }},
                                                 {this, [this] { SetShown(guideArrow, false); }});
    // OnClickModel does nothing until this flag is set.
    Delay(kCreationSeconds, {this, [this] { IsCreateOver = true; }});
}

void EnergyProductionViewBase::ReadAnchors(const ModelOutlet& outlet) {
    ImgStateValue = outlet.GetComponent<Image>("imgStateValue");
    m_sphereTemplate = outlet.GetNode("EnergySphere");
    // This node serves only as the pattern for the spheres that TakeSphere makes, so it stays
    // hidden itself.
    SetShown(m_sphereTemplate, false);
    guideArrow = outlet.GetNode("guideArrow");
    SetShown(guideArrow, false);
    PEnergyTips = outlet.GetComponent<Text>("PEnergyTips");
    if (!PEnergyTips) return;
    PEnergyTips->SetFontSize(kTipFontSize);
    PEnergyTips->GetNode().SetActive(false);
}

void EnergyProductionViewBase::SetParent(Node& station, Vector3 position, Vector3 tipShift) {
    PlaceModel(*target, &station, position);
    // The shift goes to the text's parent, because FloatText puts the text itself back to zero at
    // every rise. It is added to the present position, so a second call would shift the tip
    // further.
    Node* tip = PEnergyTips ? PEnergyTips->GetNode().Parent() : nullptr;
    if (tip) tip->SetLocalPosition(tip->LocalPosition() + tipShift);
}

void EnergyProductionViewBase::Destroy() {
    ViewAction = nullptr;
    StopListening();
    m_spheres.clear();
    // The qualified name is needed: inside the class, plain Destroy finds the member function.
    ringside::Destroy(target);
}

void EnergyProductionViewBase::ShowReadyView() {
    if (effect && !IsAutoProduction) effect->ShowEffect(true);
    ShowBar(false);
    if (workerAnimator) workerAnimator->PlayReady();
    // Read by the listener in CreateView, which repeats the request for the hint only for a worker
    // that waits.
    IsReady = true;
    RequestHint();
}

void EnergyProductionViewBase::ShowWorkView() {
    if (effect) effect->ShowEffect(false);
    ShowBar(true);
    if (workerAnimator) workerAnimator->PlayWork();
    IsReady = false;
    GuideProcess::Instance().UseLoopGuide(ELoopGuide::Worker);
}

void EnergyProductionViewBase::ShowIdleView() {
    ShowBar(false);
    if (workerAnimator) workerAnimator->PlayIdle();
    IsReady = false;
}

void EnergyProductionViewBase::RequestHint() const {
    GuideProcess::Instance().RequestOpenLoopGuide(ELoopGuide::Worker);
}

void EnergyProductionViewBase::ShowBar(bool show) {
    if (!ImgStateValue) return;
    // Emptied whether the bar is shown or hidden, so that a new stage does not open with the last
    // one's fill. The parent is switched, so the image goes together with whatever surrounds it.
    ImgStateValue->SetFillAmount(0);
    SetShown(ImgStateValue->GetNode().Parent(), show);
}

void EnergyProductionViewBase::ShowStateTime(float fraction) {
    if (ImgStateValue) ImgStateValue->SetFillAmount(fraction);
}

void EnergyProductionViewBase::ShowTransportView(bool playEffect, Vector3 TargetPos, Action ShowOver,
                                                 const BigInteger& energy) {
    // The effects depend on the worker being on the screen and on the template's parts.
    if (playEffect && PEnergyTips) FloatText(energy);
    if (playEffect && m_sphereTemplate) {
        const Vector3 feet = target->Position();
        for (int i = 0; i < kSpheresPerCycle; ++i) {
            TakeSphere().Launch(feet + kSphereOffset, feet + RandomHop(), TargetPos);
        }
    }
    // This runs even without effects, because its callback is what puts the energy into the tank.
    // Tying it to the visible part would leave workers off the screen without any yield.
    StartRoutine(CompleteTransport(std::move(ShowOver)));
}

void EnergyProductionViewBase::FloatText(const BigInteger& energy) {
    Node& tip = PEnergyTips->GetNode();
    RectTransform& rect = *tip.GetComponent<RectTransform>();
    PEnergyTips->SetText(ViewExtension::ToTextStr(energy));
    tip.SetActive(true);
    rect.SetAnchoredPosition({0, 0});
    // An earlier rise that is still running would go on moving the text, and its end would hide
    // the text in the middle of the new rise.
    PEnergyTipsTweener.Kill();
    PEnergyTipsTweener =
        Tweens::AnchorPosY(rect, kTipRise, kTransportSeconds).OnComplete({&tip, [&tip] { tip.SetActive(false); }});
}

// Takes a sphere that has finished its flight and makes a new one only if all are in the air.
// Launch marks a sphere as flying, so the three calls of one cycle get three different ones. If
// the next cycle ends while those still fly, the pool grows to six. The vector holds owners, so
// its growth does not move the spheres themselves.
EnergySphere& EnergyProductionViewBase::TakeSphere() {
    for (const auto& sphere : m_spheres) {
        if (!sphere->IsFlying()) return *sphere;
    }
    return *m_spheres.emplace_back(
        Make<EnergySphere>(*m_sphereTemplate, *target, GameManager::Instance().GetCurMatchId()));
}

// The sweep of light asks for a tap, which a worker with an employee does not need.
void EnergyProductionViewBase::SetAutoProduction(bool on) {
    IsAutoProduction = on;
    // Switching automation off does not bring the sweep back here; the next ShowReadyView does.
    if (effect && on) effect->ShowEffect(false);
}

void EnergyProductionViewBase::SetAnimotionSpeed(float speed) {
    if (workerAnimator) workerAnimator->SetSpeed(speed);
}

void EnergyProductionViewBase::ShowHighLightEffect(bool on) {
    if (effect) effect->ShowHighLightEffect(on);
}

void EnergyProductionViewBase::OnClickModel() {
    if (!IsCreateOver) return;
    GuideSystem::SendGuideEvent(GuideConst::OverEvent::ClickWorker);
    if (effect) effect->ShowClickEffect(true);
    // Called in whatever state the worker is. Whether the tap starts any work is decided by the
    // owner and its ready state.
    ViewAction();
}

}  // namespace ringside
