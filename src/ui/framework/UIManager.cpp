/*
 * Opens forms by template path into named groups and closes them in two steps. Opening looks for a
 * loaded form of that path, then for an idle instance in the pool, and only then loads the asset;
 * the last two routes meet in InternalOpenUIForm. Closing takes a form out of its group and the
 * back stack at once and queues it; the next Update recycles it and gives its node back to the
 * pool. Start has to come first, as it makes the pool, root, helper and groups that opening needs.
 */
#include "ui/framework/UIManager.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "framework/GameFrameworkException.h"
#include "framework/log/Log.h"
#include "framework/module/GameComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/resource/ResourceManager.h"
#include "framework/util/NodeUtil.h"
#include "ui/framework/UITools.h"
#include "ui/framework/forms/UIFormInstanceObject.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace ringside::GameFramework::UI {
namespace {

constexpr int kPoolCapacity = 6;
constexpr float kPoolSeconds = 180;

// The enumerator's own identifier is the group name, the same string under which Start adds the
// group, so renaming an enumerator renames its group.
std::string GroupName(UIGroupType type) {
    return boost::describe::enum_to_string(type, "");
}

// A path listed in Not_inStack_uiPath stays off the back stack, so BackUIForm passes over its
// form. Both sides go through ResourceKey, so two spellings with the same key count as one path.
bool JoinsBackStack(const std::string& path) {
    return std::ranges::none_of(Shared<ResPathDefine::BackStack>().Not_inStack_uiPath,
                                [&](const std::string& listed) { return ResourceKey(listed) == ResourceKey(path); });
}

IUIForm& RequireForm(IUIForm* uiForm) {
    if (!uiForm) ThrowMisuse("UI form is invalid.");
    return *uiForm;
}

}  // namespace

UIManager& UIManager::Instance() {
    auto* manager = Utility::GetSystemModule<UIManager>();
    if (!manager) ThrowMisuse("The UI manager is not running.");
    return *manager;
}

void UIManager::Start() {
    IsShotDown = false;
    CreateInstancePool();
    // Shutdown leaves the root and the unspawn parent in place, so a later Start takes them up
    // again instead of building a second set. The root must exist before the unspawn parent, the
    // helper and the groups, which are all created under it.
    if (!m_UIRoot) CreateRoot();
    if (!m_UnspawnParent) m_UnspawnParent = UITools::NewRect(UIRoot(), "UnspawnRoot").GetNode();
    SetUIFormHelper(&Util::NewSceneObject(m_UIRoot, "UI Form Helper").AddComponent<DefaultUIFormHelper>());

    // Every enumerator becomes a group, with its name as the group's name and its value as the
    // depth. A refused group is logged and the rest are still added.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<UIGroupType>>([this](auto group) {
        if (AddUIGroup(group.name, static_cast<int>(group.value))) return;
        Util::LogForMat("Add UI group '{0}' failure.", group.name);
    });
}

void UIManager::CreateRoot() {
    m_UIRoot = Instantiate(UIRootPath);
    if (!m_UIRoot) ThrowMisuse("There is no template '{}'.", UIRootPath);
    m_UIRoot->SetName("UI Form Instances");
    m_UICamera = m_UIRoot->GetComponentInChildren<Camera>();
    DontDestroyOnLoad(*m_UIRoot);
}

void UIManager::CreateInstancePool() {
    auto& pools = GameFrameEntry::GetModule<ObjectPool::ObjectPoolManager>();
    m_InstancePool = pools.CreateSingleSpawnObjectPool<UIFormInstanceObject>({poolName, kPoolCapacity, kPoolSeconds});
}

void UIManager::DestroyInstancePool() {
    if (m_InstancePool) GameFrameEntry::GetModule<ObjectPool::ObjectPoolManager>().DestroyObjectPool(m_InstancePool);
}

void UIManager::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    RecycleClosedForms();
}

void UIManager::Shutdown() {
    // Set before the closing, so that CloseUIForm does not refresh groups which are about to go.
    // The forms have to close while m_UIGroups is still filled, because GetAllLoadedUIForms and
    // IsValidUIForm find them through it.
    IsShotDown = true;
    CloseAllLoadedUIForms();
    m_UIGroups.clear();
    m_UIFormsBeingLoaded.clear();
    m_UIFormAssetNamesBeingLoaded.clear();
    m_UIFormsToReleaseOnLoad.clear();
    m_RecycleQueue.clear();
    DestroyInstancePool();
}

// Opening.

int UIManager::OpenUIForm(const std::string& uiFormAssetName, UIGroupType uiType) {
    return OpenUIForm(uiFormAssetName, GroupName(uiType), {});
}

int UIManager::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, const Boxed& userData) {
    if (!m_InstancePool) ThrowMisuse("You must set resource manager first.");
    if (!m_UIFormHelper) ThrowMisuse("You must set UI form helper first.");
    RequireAssetName(uiFormAssetName);
    RequireGroupName(uiGroupName);
    // A loaded form is reused before the group is looked up, so the group name and user data of
    // this call have no effect on it.
    if (IUIForm* open = GetUIForm(uiFormAssetName)) return ReturnToUIForm(*open);

    UIGroup* group = GetUIGroup(uiGroupName);
    if (!group) ThrowMisuse("UI group '{0}' is not exist.", uiGroupName);
    // Counting starts at 0, so 0 is a valid id. The number is taken before anything can fail in
    // loading, so an opening that throws still uses it up.
    const OpenUIFormInfo info{m_Serial++, group, userData};
    if (const auto* idle = m_InstancePool->Spawn(uiFormAssetName)) {
        InternalOpenUIForm(uiFormAssetName, idle->Instance(), false, info);
    } else {
        LoadUIForm(uiFormAssetName, info);
    }
    return info.m_SerialId;
}

int UIManager::ReturnToUIForm(IUIForm& uiForm) {
    const int serialId = uiForm.SerialId();
    const auto entry = std::ranges::find(backStack, Handle<IUIForm>{uiForm});
    // The reverse range runs from the newest entry down to the one just above the form. With A, B,
    // C, D on the stack and B asked for, D closes first, then C, and B stays. The range is copied
    // into a list of its own because each close erases from backStack. A form that is not on the
    // stack closes nothing.
    if (entry != backStack.end()) CloseUIForms({backStack.rbegin(), std::make_reverse_iterator(entry + 1)}, {});
    return serialId;
}

void UIManager::LoadUIForm(const std::string& uiFormAssetName, const OpenUIFormInfo& info) {
    // Id and path stand in the loading lists only while the load below runs. A close that arrives
    // meanwhile is noted in m_UIFormsToReleaseOnLoad instead of failing to find the form. Both
    // lists are cleaned up before the checks that may throw.
    m_UIFormsBeingLoaded.push_back(info.m_SerialId);
    m_UIFormAssetNamesBeingLoaded.push_back(uiFormAssetName);
    Node* asset = nullptr;
    Guarded([&] { asset = ResourceManager::Instance().LoadAssetDataPath<Node>(uiFormAssetName); });
    std::erase(m_UIFormsBeingLoaded, info.m_SerialId);
    std::erase(m_UIFormAssetNamesBeingLoaded, uiFormAssetName);

    // The form was closed while it loaded. There is no instance yet, so the helper gets null in
    // its place, and OpenUIForm still returns the id, though no form with that id ever opens.
    if (m_UIFormsToReleaseOnLoad.erase(info.m_SerialId) > 0) {
        Util::LogForMat("Release UI form '{0}' on loading success.", info.m_SerialId);
        m_UIFormHelper->ReleaseUIForm(asset, nullptr);
        return;
    }
    if (!asset) ThrowMisuse("UI form asset is invalid.");
    Node& instance = m_UIFormHelper->InstantiateUIForm(*asset);
    m_InstancePool->Register(
        Make<UIFormInstanceObject>(uiFormAssetName, *asset, instance, *m_UIFormHelper, m_UnspawnParent), true);
    InternalOpenUIForm(uiFormAssetName, &instance, true, info);
}

void UIManager::InternalOpenUIForm(const std::string& uiFormAssetName, Node* instance, bool isNew,
                                   const OpenUIFormInfo& info) {
    try {
        UIGroup& group = *info.m_UIGroup;
        IUIForm* form = m_UIFormHelper->CreateUIForm(instance, group, info.m_UserData);
        if (!form) ThrowMisuse("Can not create UI form in helper.");
        // OnInit hands the form its serial id and path before the group takes it in, since lookups
        // through the group go by those two.
        form->OnInit(info.m_SerialId, uiFormAssetName, group, isNew, info.m_UserData);
        group.AddUIForm(*form);
        // Pushed before OnOpen, so that a form which OnOpen itself opens lands above this one and
        // is the first to go on BackUIForm.
        if (JoinsBackStack(uiFormAssetName)) backStack.emplace_back(form);
        // A new instance opens at its first frame.
        if (!isNew) form->OnOpen(info.m_UserData);
        group.Refresh();
    } catch (const std::exception& error) {
        Util::LogError(std::string{"OpenUI Failuer->"} + error.what());
        // Passed on after logging, so the caller of OpenUIForm gets the error and no serial id.
        throw;
    }
}

// Closing.

void UIManager::CloseUIForm(int serialId, const Boxed& userData) {
    // A form that is still loading has no object to close, so its id is only marked, and
    // LoadUIForm releases the asset when the load returns. The user data is dropped in that case.
    if (IsLoadingUIForm(serialId)) {
        m_UIFormsToReleaseOnLoad.insert(serialId);
        return;
    }
    IUIForm* form = GetUIForm(serialId);
    if (!form) ThrowMisuse("Can not find UI form '{0}'.", serialId);
    CloseUIForm(form, userData);
}

void UIManager::CloseUIForm(IUIForm* uiForm, const Boxed& userData) {
    UIGroup* group = RequireForm(uiForm).GetUIGroup();
    if (!group) ThrowMisuse("UI group is invalid.");
    // The form leaves its group and the back stack before OnClose runs, so IsValidUIForm is
    // already false for it there, and a view that calls Close again from OnClose does nothing.
    group->RemoveUIForm(*uiForm);
    std::erase(backStack, Handle<IUIForm>{uiForm});
    // Queued first, so that a view which fails while closing still leaves the screen.
    m_RecycleQueue.emplace_back(uiForm);
    uiForm->OnClose(userData);
    if (!IsShotDown) group->Refresh();
}

// Needs a list that is separate from the groups and backStack, since each close changes both while
// the loop runs.
void UIManager::CloseUIForms(const UIForms& forms, const Boxed& userData) {
    for (const auto& form : forms) {
        // One view may close another as it goes.
        if (IsValidUIForm(form.Get())) CloseUIForm(form.Get(), userData);
    }
}

void UIManager::BackUIForm() {
    // Entries whose handle has become null are dropped first, so that back() is a form that still
    // exists. An empty stack makes the call do nothing.
    std::erase(backStack, nullptr);
    if (!backStack.empty()) CloseUIForm(backStack.back().Get());
}

void UIManager::CloseGroupUIForms(UIGroupType uiType) {
    const UIGroup* group = GetUIGroup(GroupName(uiType));
    if (!group) return;
    const UIForms forms = group->GetAllUIForms();
    CloseUIForms({forms.rbegin(), forms.rend()}, {});
}

void UIManager::CloseAllLoadedUIForms(const Boxed& userData) {
    CloseUIForms(GetAllLoadedUIForms(), userData);
}

void UIManager::CloseAllLoadingUIForms() {
    // Nothing closes here. The ids are marked, and each LoadUIForm releases its own asset once its
    // load returns.
    m_UIFormsToReleaseOnLoad.insert(m_UIFormsBeingLoaded.begin(), m_UIFormsBeingLoaded.end());
}

void UIManager::ClearAllUI() {
    CloseAllLoadedUIForms();
    // Recycled now instead of at the next Update, because Unspawn needs the pool that is destroyed
    // next. The new pool lets forms open again without another Start.
    RecycleClosedForms();
    DestroyInstancePool();
    CreateInstancePool();
}

void UIManager::RecycleClosedForms() {
    while (!m_RecycleQueue.empty()) {
        const Handle<IUIForm> form = m_RecycleQueue.front();
        // Removed before OnRecycle runs, so a form that fails there is not tried again. Forms
        // closed from within OnRecycle join the queue and are handled in this same loop.
        m_RecycleQueue.pop_front();
        if (!form) continue;
        form->OnRecycle();
        m_InstancePool->Unspawn(&form->GetNode());
    }
}

// Forms.

IUIForm* UIManager::GetUIForm(int serialId) const {
    for (const auto& group : m_UIGroups) {
        if (IUIForm* form = group->GetUIForm(serialId)) return form;
    }
    return nullptr;
}

IUIForm* UIManager::GetUIForm(const std::string& uiFormAssetName) const {
    const UIForms forms = GetUIForms(uiFormAssetName);
    return forms.empty() ? nullptr : forms.front().Get();
}

UIForms UIManager::GetUIForms(const std::string& uiFormAssetName) const {
    return FormsOfPath(GetAllLoadedUIForms(), uiFormAssetName);
}

UIForms UIManager::GetAllLoadedUIForms() const {
    UIForms forms;
    for (const auto& group : m_UIGroups) std::ranges::copy(group->GetAllUIForms(), std::back_inserter(forms));
    return forms;
}

bool UIManager::IsLoadingUIForm(int serialId) const {
    return std::ranges::count(m_UIFormsBeingLoaded, serialId) > 0;
}

bool UIManager::IsLoadingUIForm(const std::string& uiFormAssetName) const {
    RequireAssetName(uiFormAssetName);
    return std::ranges::count(m_UIFormAssetNamesBeingLoaded, uiFormAssetName) > 0;
}

void UIManager::SetUIFormLocked(IUIForm* uiForm, bool locked) {
    // The pool knows an instance by its node, here as in Unspawn, so the form's node is passed and
    // not the form.
    m_InstancePool->SetLocked(&RequireForm(uiForm).GetNode(), locked);
}

void UIManager::SetUIFormPriority(IUIForm* uiForm, int priority) {
    m_InstancePool->SetPriority(&RequireForm(uiForm).GetNode(), priority);
}

// Groups.

IUIGroup* UIManager::GetUIGroup(const std::string& name) const {
    RequireGroupName(name);
    for (const auto& group : m_UIGroups) {
        if (group->Name() == name) return group.Get();
    }
    return nullptr;
}

std::vector<IUIGroup*> UIManager::GetAllUIGroups() const {
    std::vector<IUIGroup*> groups;
    for (const auto& group : m_UIGroups) groups.push_back(group.Get());
    return groups;
}

bool UIManager::AddUIGroup(const std::string& name, int depth) {
    // Checked before the node is made, otherwise a refused duplicate would leave an empty group
    // node under the root.
    if (HasUIGroup(name)) return false;
    Node& node = Util::NewSceneObject(m_UIRoot, "UI Group - " + name);
    return AddUIGroup(name, depth, &node.AddComponent<DefaultUIGroupHelper>());
}

bool UIManager::AddUIGroup(const std::string& name, int depth, UIGroupHelperBase* helper) {
    RequireGroupName(name);
    if (!helper) ThrowMisuse("UI group helper is invalid.");
    if (HasUIGroup(name)) return false;
    m_UIGroups.push_back(Make<UIGroup>(name, depth, *helper));
    return true;
}

void UIManager::LockUIEvent() {
    if (m_UIGroups.empty()) return;
    for (const auto& group : m_UIGroups) group->SetBlocksRaycasts(false);
    ++m_LockNum;
}

void UIManager::UnLockUIEvent(bool ForceUnLock) {
    if (m_UIGroups.empty()) return;
    // After two locks the first unlock brings the count to 1 and returns, and the second brings it
    // to 0 and restores input. A forced unlock goes on at any count.
    if (--m_LockNum > 0 && !ForceUnLock) return;
    // Also brings the count back from -1 after an unlock without a lock, so that the next lock
    // counts from 0 again.
    m_LockNum = 0;
    for (const auto& group : m_UIGroups) group->SetBlocksRaycasts(true);
}

}  // namespace ringside::GameFramework::UI
