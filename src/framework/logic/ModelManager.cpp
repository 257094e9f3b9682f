/*
 * Builds the models by calling the stored makers in order, and keeps them in one list that
 * FindModel searches. OnRelease tells each model first and then destroys them together.
 */
#include "framework/logic/ModelManager.h"

#include "engine/core/Runtime.h"

namespace ringside::GameFramework::LogicModel {

ModelManager& ModelManager::Instance() {
    return Shared<ModelManager>();
}

void ModelManager::OnInit() {
    m_ModelDic.clear();
    RegisterModel();
}

void ModelManager::RegisterModel() {
    for (const auto make : m_makers) {
        Owned<ModelBase> model = make();
        model->OnInit();
        // Added only after its OnInit, so there a model can find those made before it, but not
        // itself.
        m_ModelDic.push_back(std::move(model));
    }
}

void ModelManager::OnRelease() {
    for (const Owned<ModelBase>& model : m_ModelDic) model->OnRelease();
    m_ModelDic.clear();
}

ModelBase* ModelManager::FindModel(const std::type_info& type) const {
    for (const Owned<ModelBase>& owned : m_ModelDic) {
        if (ModelBase& model = *owned; typeid(model) == type) return &model;
    }
    return nullptr;
}

}  // namespace ringside::GameFramework::LogicModel
