/*
 * Holds what is known of one form instance: its identity, its place in a group and the behaviour
 * that receives its events. Identity is set anew on each use, while the behaviour stays with the
 * instance.
 */
#pragma once

#include "engine/core/Args.h"
#include "engine/scene/Script.h"

namespace ringside::GameFramework::UI {

// Declared only, because the header of UIGroup includes this one.
class UIBehaviour;
class UIGroup;

/// The script by which the UIManager knows a form instance. It travels with the instance through the pool.
class UIForm final : public Script {
public:
    // 0 before the first OnInit and after OnRecycle.
    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_UIFormAssetName; }
    UIGroup* GetUIGroup() const { return m_UIGroup.Get(); }
    // 1 for the newest form of the group after UIGroup::Refresh, and 0 until then.
    int DepthInUIGroup() const { return m_DepthInUIGroup; }
    UIBehaviour* Logic() const { return m_UIBehaviour.Get(); }

    void OnInit(int serialId, const std::string& uiFormAssetName, UIGroup& uiGroup, bool isNewInstance,
                const Boxed& userData);
    void OnRecycle();
    void OnOpen(const Boxed& userData) const;
    void OnClose(const Boxed& userData) const;
    void OnDepthChanged(int /*uiGroupDepth*/, int depthInUIGroup) { m_DepthInUIGroup = depthInUIGroup; }

private:
    int m_SerialId = 0;
    std::string m_UIFormAssetName;
    Handle<UIGroup> m_UIGroup;
    int m_DepthInUIGroup = 0;
    Handle<UIBehaviour> m_UIBehaviour;
};

using IUIForm = UIForm;
using UIForms = std::vector<Handle<IUIForm>>;

}  // namespace ringside::GameFramework::UI
