#pragma once

#include "ui/framework/forms/UIForm.h"

namespace ringside::GameFramework::UI {

/// The layers of the interface, from the back to the front. A value is its group's depth.
enum class UIGroupType { BG = 0, Window = 1, Resident = 2, Dialog = 3, Tips = 8, Top = 9 };

/// The script on the node that holds a group's forms.
class UIGroupHelperBase : public Script {
public:
    virtual void SetDepth(int depth) = 0;
    /// With true, the group's controls receive pointer events.
    virtual void SetBlocksRaycasts(bool isLock) = 0;
};

/// One layer of the interface and the forms that are open in it.
class UIGroup final : public Object {
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase& uiGroupHelper);

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    UIGroupHelperBase& Helper() const { return *m_UIGroupHelper; }
    void SetBlocksRaycasts(bool blocks) const { m_UIGroupHelper->SetBlocksRaycasts(blocks); }

    int UIFormCount() const { return static_cast<int>(m_UIFormInfos.size()); }
    /// The newest form, if there is one.
    IUIForm* CurrentUIForm() const { return m_UIFormInfos.empty() ? nullptr : m_UIFormInfos.front().m_UIForm.Get(); }
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    IUIForm* GetUIForm(int serialId) const;
    IUIForm* GetUIForm(const std::string& uiFormAssetName) const;
    UIForms GetUIForms(const std::string& uiFormAssetName) const;
    /// Newest first.
    UIForms GetAllUIForms() const;

    void AddUIForm(IUIForm& uiForm);
    void RemoveUIForm(const IUIForm& uiForm);
    /// Makes the form the newest.
    void RefocusUIForm(IUIForm& uiForm);
    /// Tells each form its depth in the group.
    void Refresh() const;

private:
    struct UIFormInfo {
        Handle<IUIForm> m_UIForm;
    };

    std::vector<UIFormInfo>::const_iterator GetUIFormInfo(const IUIForm& uiForm) const;

    std::string m_Name;
    int m_Depth = 0;
    Handle<UIGroupHelperBase> m_UIGroupHelper;
    std::vector<UIFormInfo> m_UIFormInfos;
};

using IUIGroup = UIGroup;

UIForms FormsOfPath(UIForms forms, const std::string& uiFormAssetName);

/// Each raises the framework's error for an empty name.
void RequireAssetName(const std::string& uiFormAssetName);
void RequireGroupName(const std::string& uiGroupName);

}  // namespace ringside::GameFramework::UI

// Inside an inline namespace this macro makes later uses of it ambiguous.
namespace ringside {
BOOST_DESCRIBE_ENUM(UIGroupType, BG, Window, Resident, Dialog, Tips, Top)
}  // namespace ringside
