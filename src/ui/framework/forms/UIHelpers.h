#pragma once

#include "ui/framework/forms/UIGroup.h"

namespace ringside {
class Canvas;
class CanvasGroup;
}  // namespace ringside

namespace ringside::GameFramework::UI {

/// Makes, places and destroys form instances for the UIManager.
class UIFormHelperBase : public Script {
public:
    virtual Node& InstantiateUIForm(const Node& uiFormAsset) = 0;
    virtual IUIForm* CreateUIForm(Node* uiFormInstance, IUIGroup& uiGroup, const Boxed& userData) = 0;
    virtual void ReleaseUIForm(const Node* uiFormAsset, Node* uiFormInstance) = 0;
};

/// Stretches each form over its group.
class DefaultUIFormHelper final : public UIFormHelperBase {
public:
    Node& InstantiateUIForm(const Node& uiFormAsset) override;
    IUIForm* CreateUIForm(Node* uiFormInstance, IUIGroup& uiGroup, const Boxed& userData) override;
    void ReleaseUIForm(const Node* uiFormAsset, Node* uiFormInstance) override;
};

/// Makes a group a full-screen canvas that is sorted by its depth.
class DefaultUIGroupHelper final : public UIGroupHelperBase {
public:
    static constexpr int DepthFactor = 1000;

    void SetDepth(int depth) override;
    void SetBlocksRaycasts(bool isLock) override;

private:
    void Awake() override;

    int m_Depth = 0;
    Handle<Canvas> m_CachedCanvas;
    Handle<CanvasGroup> m_CachedCanvasGroup;
};

}  // namespace ringside::GameFramework::UI
