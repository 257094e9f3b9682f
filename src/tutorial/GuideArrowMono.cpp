/*
 * Builds a marker's arrow, and for a forced one its mask, when it starts, then shows or hides them
 * by switching the node they hang under. Start registers the marker with GuideSystem and asks
 * whether a running guide names its id. From then on LateUpdate follows the marker in leadsTo and
 * hides an unforced arrow that GuideSystem ranks below another. isActive says that the marker is
 * wanted, while the target node's own flag says whether its arrow is in view, so the two may
 * differ.
 */
#include "tutorial/GuideArrowMono.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Templates.h"
#include "framework/resource/ResourceManager.h"
#include "tutorial/GuideSystem.h"

namespace ringside::Guidesystem {
namespace {

// The three orders must stay in this sequence: the node to tap lies above the mask, and the arrow
// above both.
constexpr int kMaskOrder = 8998;
constexpr int kTargetOrder = 8999;
constexpr int kArrowOrder = 9000;
constexpr float kMaskSize = 5000;
constexpr float kMaskAlpha = 0.7f;
constexpr float kSceneArrowScale = 0.01f;

void Lift(Node& node, int order) {
    Canvas& canvas = node.GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

}  // namespace

void GuideArrowMono::Start() {
    if (arrowTarget) {
        if (isForceGuide) CreateMask();
        CreateArrow();
    }
    GuideSystem::Instance().AddArrowMono(*this);
    // A marker that is built anew, with its room or its employee, goes on showing for a running guide.
    Active(GuideSystem::Instance().IsArrowWanted(SID));
}

void GuideArrowMono::LateUpdate() {
    // This comes before the check of the view, so that a marker switched on here is also ranked in
    // the same frame.
    if (leadsTo != 0) {
        const GuideArrowMono* led = GuideSystem::Instance().GetArrowMono(leadsTo);
        const bool isWanted = led && led->IsActive();
        if (isActive != isWanted) Active(isWanted);
    }
    if (!isActive || isForceGuide || !arrowTarget) return;
    const bool isInView = !GuideSystem::Instance().IsArrowOutranked(SID);
    if (arrowTarget->ActiveSelf() != isInView) arrowTarget->SetActive(isInView);
}

void GuideArrowMono::CreateMask() const {
    Lift(*arrowTarget, kMaskOrder);
    Node& mask = Node::Create("Mark", arrowTarget.Get());
    mask.AddComponent<RectTransform>().SetSizeDelta(Vector2{kMaskSize});
    mask.AddComponent<Image>().SetColor({0, 0, 0, kMaskAlpha});
}

void GuideArrowMono::CreateArrow() const {
    const Node* original =
        ResourceManager::Instance().ResourceLoad<Node>(is2D ? "Prefabs/Effect/2DArrow" : "Prefabs/Effect/3DArrow");
    // Without the prefab the marker still registers and switches its target; it just has no arrow.
    if (!original) return;
    Node& arrow = Instantiate(*original, arrowTarget.Get());
    arrow.SetLocalPosition(Vector3{0});
    arrow.SetLocalRotation(kNoRotation);
    arrow.SetLocalScale(Vector3{is2D ? 1 : kSceneArrowScale});
    if (isForceGuide) Lift(arrow, kArrowOrder);
}

void GuideArrowMono::Active(bool i) {
    isActive = i;
    if (arrowTarget) arrowTarget->SetActive(i);
    if (!isForceGuide || !guideTarget) return;
    if (i) {
        Lift(*guideTarget, kTargetOrder);
    } else if (Canvas* canvas = guideTarget->GetComponent<Canvas>()) {
        // The canvas stays on the node and merely stops overriding, which puts the node back into
        // its parent's order. Lift finds the canvas again next time.
        canvas->SetOverrideSorting(false);
    }
}

void GuideTargetShowMono::Awake() {
    if (effectObject) effectObject->SetActive(false);
    Listen(LogicEvent::Logic_GuideState, &GuideTargetShowMono::OnGuideState);
}

void GuideTargetShowMono::OnGuideState(const Args& args) const {
    if (args.Find<int>(0) != guideId || !effectObject) return;
    const auto state = args.Get<EGuideState>(1);
    // Lock and Active leave the effect as it is.
    if (state == EGuideState::Runing || state == EGuideState::Over)
        effectObject->SetActive(state == EGuideState::Runing);
}

}  // namespace ringside::Guidesystem
