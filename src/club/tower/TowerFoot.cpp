/*
 * Clones a model below the parent node and passes the screen point of its anchor to the subclass's
 * OnFrame on each update. CreateModel registers that update only once the anchor is found, and
 * Shutdown takes back the update, the model and the form.
 */
#include "club/tower/TowerFoot.h"

#include "club/ClubModels.h"
#include "club/ModelOutlet.h"
#include "data/ConstPath.h"
#include "engine/render/Camera.h"
#include "framework/update/UpdateManager.h"
#include "ui/framework/UIManager.h"

namespace ringside {

std::string TowerFoot::ModelTemplate(std::string_view name) {
    return ModelPath(ConstPath::RoomAssestPath, name);
}

bool TowerFoot::CreateModel(std::string_view name, std::string_view anchor) {
    m_target = InstantiateModel(ConstPath::RoomAssestPath, name, m_parent.Get());
    if (const ModelOutlet* outlet = ModelOutlet::Of(*m_target)) m_anchor = outlet->GetNode(anchor);
    // The clone is already in the scene at this point, so Shutdown is still needed after a false.
    if (!m_anchor) return false;
    m_updateId = UpdateManager::AddHandle({this, &TowerFoot::Update});
    return true;
}

void TowerFoot::OpenForm(const std::string& path) {
    m_formId = UIManager::Instance().OpenUIForm(path, UIGroupType::BG);
}

void TowerFoot::Update() {
    const Handle<Camera> camera = Camera::Main();
    if (camera && m_anchor) OnFrame(Vector2{camera->WorldToScreenPoint(m_anchor->Position())});
}

void TowerFoot::Shutdown() {
    m_anchor = nullptr;
    // The exchange empties the id, so a second Shutdown does not remove the handle again.
    if (const auto id = std::exchange(m_updateId, {})) UpdateManager::RemoveHandleById(*id);
    Destroy(m_target);
    const auto formId = std::exchange(m_formId, {});
    // The form may already have been closed elsewhere, so the manager is asked first.
    if (formId && UIManager::Instance().HasUIForm(*formId)) UIManager::Instance().CloseUIForm(*formId);
}

}  // namespace ringside
