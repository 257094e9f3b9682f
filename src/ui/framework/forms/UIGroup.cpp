/*
 * Keeps the open forms of one layer in a list with the newest at the front. Searches walk a
 * snapshot of the live forms in that order, so the newest match wins. Adding, removing and
 * refocusing change only the list; the forms learn their new depths when Refresh is called
 * afterwards.
 */
#include "ui/framework/forms/UIGroup.h"

#include "framework/GameFrameworkException.h"

#include <algorithm>

namespace ringside::GameFramework::UI {

void RequireAssetName(const std::string& uiFormAssetName) {
    if (uiFormAssetName.empty()) ThrowMisuse("UI form asset name is invalid.");
}

void RequireGroupName(const std::string& uiGroupName) {
    if (uiGroupName.empty()) ThrowMisuse("UI group name is invalid.");
}

// Takes the list by value and strikes out what doesn't match, so the caller's list stays whole and
// the order is kept. Every handle in it must be live, as each is dereferenced.
UIForms FormsOfPath(UIForms forms, const std::string& uiFormAssetName) {
    RequireAssetName(uiFormAssetName);
    std::erase_if(forms, [&](const auto& form) { return form->UIFormAssetName() != uiFormAssetName; });
    return forms;
}

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase& uiGroupHelper)
    : m_Name(std::move(name)), m_UIGroupHelper(uiGroupHelper) {
    SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    // Only a change reaches the helper. A group built with depth 0 equals the initial m_Depth, so
    // its helper isn't called and has to start at depth 0 by itself.
    if (std::exchange(m_Depth, depth) != depth) m_UIGroupHelper->SetDepth(depth);
}

IUIForm* UIGroup::GetUIForm(int serialId) const {
    for (const auto& form : GetAllUIForms()) {
        if (form->SerialId() == serialId) return form.Get();
    }
    return nullptr;
}

// An empty name raises an error here rather than giving null, by way of FormsOfPath.
IUIForm* UIGroup::GetUIForm(const std::string& uiFormAssetName) const {
    const UIForms forms = GetUIForms(uiFormAssetName);
    return forms.empty() ? nullptr : forms.front().Get();
}

UIForms UIGroup::GetUIForms(const std::string& uiFormAssetName) const {
    return FormsOfPath(GetAllUIForms(), uiFormAssetName);
}

UIForms UIGroup::GetAllUIForms() const {
    UIForms forms;
    for (const UIFormInfo& info : m_UIFormInfos) {
        if (info.m_UIForm) forms.push_back(info.m_UIForm);
    }
    return forms;
}

// Nothing looks for duplicates here, so a form must not be in the list already.
void UIGroup::AddUIForm(IUIForm& uiForm) {
    m_UIFormInfos.insert(m_UIFormInfos.begin(), {uiForm});
}

void UIGroup::RemoveUIForm(const IUIForm& uiForm) {
    const auto info = GetUIFormInfo(uiForm);
    if (info == m_UIFormInfos.end()) {
        ThrowMisuse("Can not find UI form info for serial id '{0}', UI form asset name is '{1}'.", uiForm.SerialId(),
                    uiForm.UIFormAssetName());
    }
    m_UIFormInfos.erase(info);
}

void UIGroup::RefocusUIForm(IUIForm& uiForm) {
    // Checked before anything changes, so a form from elsewhere raises an error and leaves the
    // order as it was.
    if (GetUIFormInfo(uiForm) == m_UIFormInfos.end()) ThrowMisuse("Can not find UI form info.");
    RemoveUIForm(uiForm);
    AddUIForm(uiForm);
}

// Depths count from the newest: with three live forms the oldest is told 3 first, then the middle
// one 2 and the newest 1.
void UIGroup::Refresh() const {
    const UIForms forms = GetAllUIForms();
    for (int depth = static_cast<int>(forms.size()); depth > 0; --depth) {
        forms[depth - 1]->OnDepthChanged(m_Depth, depth);
    }
}

// Compares addresses, not serial ids or names, so two instances of one asset are told apart.
std::vector<UIGroup::UIFormInfo>::const_iterator UIGroup::GetUIFormInfo(const IUIForm& uiForm) const {
    return std::ranges::find(m_UIFormInfos, &uiForm, [](const UIFormInfo& info) { return info.m_UIForm.Get(); });
}

}  // namespace ringside::GameFramework::UI
