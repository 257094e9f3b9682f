/*
 * Connects one looping hint to the arrow on its model. Suggest only asks GuideProcess for the
 * hint; the arrow is shown and hidden by the callbacks registered in the constructor. While the
 * OpenLoopGuid module is not open, hints are off and the arrow is removed.
 */
#include "energy/taps/TapHint.h"

#include "economy/GameManager.h"
#include "economy/ModuleOpenConst.h"
#include "engine/scene/Templates.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside {
namespace {

constexpr float kArrowScale = 2;

bool AreHintsOn() {
    return GameManager::Instance().IsModuleOpen(ModuleOpenConst::OpenLoopGuid);
}

}  // namespace

TapHint::TapHint(ELoopGuide kind, Node& model, Vector3 arrowPosition, Vector3 arrowRotation)
    : m_kind(kind), m_model(model), m_arrowPosition(arrowPosition), m_arrowRotation(arrowRotation) {
    GuideProcess::Instance().RegisteredLoopGuide(kind, {this, [this] { ShowArrow(true); }},
                                                 {this, [this] { ShowArrow(false); }});
    // The module's state can change between two calls of Suggest, and this removes the arrow
    // without waiting for the next one.
    Listen(Channel(LogicEvent::Logic_ModuleOpen, ModuleOpenConst::OpenLoopGuid), &TapHint::RemoveArrowIfHintsAreOff);
}

void TapHint::Suggest(bool isIdle) {
    if (AreHintsOn() && isIdle) GuideProcess::Instance().RequestOpenLoopGuide(m_kind);
    RemoveArrowIfHintsAreOff();
}

void TapHint::RemoveArrow() {
    Destroy(qiangxieArrow);
}

void TapHint::RemoveArrowIfHintsAreOff() {
    if (!AreHintsOn()) RemoveArrow();
}

void TapHint::ShowArrow(bool show) {
    // The model is held by a handle and may be gone by the time the guide calls back.
    if (!m_model) return;
    // The arrow is made once as a child of the model and then only switched on or off, until
    // RemoveArrow makes a new one necessary.
    if (!qiangxieArrow) {
        qiangxieArrow = Instantiate(ResPathDefine::WidgetPath::guideArrowFirst, m_model.Get());
        qiangxieArrow->SetLocalPosition(m_arrowPosition);
        qiangxieArrow->SetLocalEulerAngles(m_arrowRotation);
        qiangxieArrow->SetLocalScale(Vector3{kArrowScale});
    }
    qiangxieArrow->SetActive(show);
}

}  // namespace ringside
