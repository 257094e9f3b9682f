#pragma once

#include "engine/scene/Node.h"
#include "framework/bus/MsgDispatcher.h"
#include "tutorial/GuideProcess.h"

namespace ringside {

/// The repeating hint that asks for a tap on a model, with its arrow.
class TapHint final : public Object, public Listener {
public:
    TapHint(ELoopGuide kind, Node& model, Vector3 arrowPosition, Vector3 arrowRotation);

    /// There is energy for the model to fetch. The hint is asked for only while the model is idle.
    void Suggest(bool isIdle);
    void RemoveArrow();

private:
    void ShowArrow(bool show);
    void RemoveArrowIfHintsAreOff();

    ELoopGuide m_kind;
    Handle<Node> m_model;
    Vector3 m_arrowPosition;
    Vector3 m_arrowRotation;
    Handle<Node> qiangxieArrow;
};

}  // namespace ringside
