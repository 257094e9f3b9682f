/*
 * Ties a form instance to its serial number, asset name and group for as long as it is open, and
 * passes opening and closing on to the view's behaviour. OnInit must come first: it runs for each
 * use of the instance, but looks up the behaviour only for a new one. User data is accepted and
 * ignored throughout.
 */
#include "ui/framework/forms/UIForm.h"

#include "framework/log/Log.h"
#include "ui/framework/Behaviours.h"
#include "ui/framework/forms/UIGroup.h"

namespace ringside::GameFramework::UI {

void UIForm::OnInit(int serialId, const std::string& uiFormAssetName, UIGroup& uiGroup, bool isNewInstance,
                    const Boxed& /*userData*/) {
    // OnRecycle leaves the group in place, which makes this comparison possible. A mismatch is
    // only logged, and the form then takes the new group.
    if (!isNewInstance && m_UIGroup.Get() != &uiGroup) {
        Util::LogError("UI group is inconsistent for non-new-instance UI form.");
    }
    m_SerialId = serialId;
    m_UIFormAssetName = uiFormAssetName;
    m_UIGroup = uiGroup;
    m_DepthInUIGroup = 0;
    if (!isNewInstance) return;

    // The view is found by the template's own name, so the renaming comes after it.
    m_UIBehaviour = GetNode().GetOrAddComponent<UIBehaviour>();
    // "UI/Forms/Shop.prefab" becomes "Shop". Without a slash rfind gives npos, and adding 1 wraps
    // it to 0, so the whole name is kept; without a dot nothing is cut off.
    const std::string fileName = uiFormAssetName.substr(uiFormAssetName.rfind('/') + 1);
    GetNode().SetName(fileName.substr(0, fileName.rfind('.')));
}

void UIForm::OnRecycle() {
    m_SerialId = 0;
    m_DepthInUIGroup = 0;
}

void UIForm::OnOpen(const Boxed& /*userData*/) const {
    if (m_UIBehaviour) m_UIBehaviour->OnOpen();
}

void UIForm::OnClose(const Boxed& /*userData*/) const {
    if (m_UIBehaviour) m_UIBehaviour->OnClose();
}

}  // namespace ringside::GameFramework::UI
