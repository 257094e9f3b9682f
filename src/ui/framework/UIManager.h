#pragma once

#include "engine/render/Camera.h"
#include "framework/module/GameFrameModule.h"
#include "framework/pool/ObjectPool.h"
#include "ui/framework/Behaviours.h"
#include "ui/framework/forms/UIHelpers.h"

#include <deque>
#include <set>

namespace ringside::GameFramework::UI {

class UIFormInstanceObject;

/// Puts forms on the canvas by template path, and keeps closed ones in a pool for the next time.
class UIManager final : public GameFrameModule {
public:
    static constexpr char poolName[] = "UI Instance Pool";
    static constexpr char UIRootPath[] = "Prefabs/UI/UIRoot";

    static UIManager& Instance();

    int Priority() const override { return ModulePriority::UIPriority; }
    void Start() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    Node* UIRoot() const { return m_UIRoot.Get(); }
    Camera* UICamera() const { return m_UICamera.Get(); }
    void SetUIFormHelper(UIFormHelperBase* uiFormHelper) { m_UIFormHelper = uiFormHelper; }

    /// Gives the form's serial id. A path that is open already stays so, and the forms opened after it close.
    int OpenUIForm(const std::string& uiFormAssetName, UIGroupType uiType);
    int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, const Boxed& userData);

    /// Both raise an error unless the form is open. Its instance stays on screen until the next frame.
    void CloseUIForm(int serialId, const Boxed& userData = {});
    void CloseUIForm(IUIForm* uiForm, const Boxed& userData = {});
    /// Closes the form opened last.
    void BackUIForm();
    void CloseGroupUIForms(UIGroupType uiType);
    void CloseAllLoadedUIForms(const Boxed& userData = {});
    void CloseAllLoadingUIForms();
    /// Closes everything and destroys all instances.
    void ClearAllUI();

    IUIForm* GetUIForm(int serialId) const;
    IUIForm* GetUIForm(const std::string& uiFormAssetName) const;
    UIForms GetUIForms(const std::string& uiFormAssetName) const;
    UIForms GetAllLoadedUIForms() const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
    bool IsValidUIForm(const IUIForm* uiForm) const { return uiForm && GetUIForm(uiForm->SerialId()) == uiForm; }
    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(const std::string& uiFormAssetName) const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const { return m_UIFormsBeingLoaded; }

    /// A locked instance stays in the pool however long it is idle; of the others, low priorities go first.
    void SetUIFormLocked(IUIForm* uiForm, bool locked);
    void SetUIFormPriority(IUIForm* uiForm, int priority);

    int UIGroupCount() const { return static_cast<int>(m_UIGroups.size()); }
    bool HasUIGroup(const std::string& name) const { return GetUIGroup(name) != nullptr; }
    IUIGroup* GetUIGroup(const std::string& name) const;
    std::vector<IUIGroup*> GetAllUIGroups() const;
    /// False if there is a group of that name.
    bool AddUIGroup(const std::string& name, int depth);
    bool AddUIGroup(const std::string& name, int depth, UIGroupHelperBase* helper);
    bool AddUIGroup(const std::string& name, UIGroupHelperBase* helper) { return AddUIGroup(name, 0, helper); }

    /// Locks count: the interface takes input again after as many unlocks, or a forced one.
    void LockUIEvent();
    void UnLockUIEvent(bool ForceUnLock = false);

private:
    struct OpenUIFormInfo {
        int m_SerialId;
        Handle<UIGroup> m_UIGroup;
        Boxed m_UserData;
    };

    void CreateRoot();
    void CreateInstancePool();
    void DestroyInstancePool();

    int ReturnToUIForm(IUIForm& uiForm);
    void LoadUIForm(const std::string& uiFormAssetName, const OpenUIFormInfo& info);
    void InternalOpenUIForm(const std::string& uiFormAssetName, Node* instance, bool isNew, const OpenUIFormInfo& info);
    void CloseUIForms(const UIForms& forms, const Boxed& userData);
    void RecycleClosedForms();

    std::vector<Owned<UIGroup>> m_UIGroups;
    std::vector<int> m_UIFormsBeingLoaded;
    std::vector<std::string> m_UIFormAssetNamesBeingLoaded;
    std::set<int> m_UIFormsToReleaseOnLoad;
    std::deque<Handle<IUIForm>> m_RecycleQueue;
    Handle<ObjectPool::IObjectPool<UIFormInstanceObject>> m_InstancePool;
    Handle<Node> m_UnspawnParent;
    Handle<UIFormHelperBase> m_UIFormHelper;
    int m_Serial = 0;
    UIForms backStack;
    Handle<Node> m_UIRoot;
    Handle<Camera> m_UICamera;
    int m_LockNum = 0;
    bool IsShotDown = false;
};

}  // namespace ringside::GameFramework::UI
