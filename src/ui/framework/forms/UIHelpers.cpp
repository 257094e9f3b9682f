/*
 * Default ways to set up forms and the layers that hold them. A form instance is put under its
 * group's node, stretched over it and given a UIForm, while a group's node becomes a canvas with a
 * sorting order of its own. The group helper must have awoken before its depth is set, since Awake
 * fetches the canvas.
 */
#include "ui/framework/forms/UIHelpers.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Templates.h"
#include "framework/log/Log.h"
#include "ui/framework/UITools.h"

namespace ringside::GameFramework::UI {

Node& DefaultUIFormHelper::InstantiateUIForm(const Node& uiFormAsset) {
    return Instantiate(uiFormAsset);
}

IUIForm* DefaultUIFormHelper::CreateUIForm(Node* uiFormInstance, IUIGroup& uiGroup, const Boxed& /*userData*/) {
    if (!uiFormInstance) {
        Util::LogError("UI form instance is invalid.");
        return nullptr;
    }
    uiFormInstance->SetParent(&uiGroup.Helper().GetNode(), false);
    uiFormInstance->SetLocalScale(Vector3{1});
    if (auto* rect = uiFormInstance->GetComponent<RectTransform>()) UITools::FullFitRect(*rect);
    // An instance that comes back from the pool already has its UIForm and keeps it, along with
    // the behaviour remembered there.
    return &uiFormInstance->GetOrAddComponent<UIForm>();
}

void DefaultUIFormHelper::ReleaseUIForm(const Node* /*uiFormAsset*/, Node* uiFormInstance) {
    Destroy(Handle<Node>{uiFormInstance});
}

void DefaultUIGroupHelper::Awake() {
    // Stretched and sorted at once, so that a form opened in this very frame already has its size.
    UITools::FullFitRect(GetNode().GetOrAddComponent<RectTransform>());
    m_CachedCanvas = GetNode().GetOrAddComponent<Canvas>();
    m_CachedCanvasGroup = GetNode().GetOrAddComponent<CanvasGroup>();
    // Brings the canvas to the initial depth, which UIGroup won't send if it is 0. The canvas must
    // be cached by now.
    SetDepth(m_Depth);
}

void DefaultUIGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    m_CachedCanvas->SetOverrideSorting(true);
    // Depths 1 and 3 give orders 1000 and 3000, which leaves a range of numbers between
    // neighbouring layers.
    m_CachedCanvas->SetSortingOrder(depth * DepthFactor);
}

void DefaultUIGroupHelper::SetBlocksRaycasts(bool isLock) {
    if (m_CachedCanvasGroup) m_CachedCanvasGroup->SetBlocksRaycasts(isLock);
}

}  // namespace ringside::GameFramework::UI
