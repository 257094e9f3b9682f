#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace ringside::GameFramework::LogicModel {

/// Logic that is no script, and lives from the start of the controllers to their end.
class ModelBase : public Object {
public:
    virtual void OnInit() = 0;
    virtual void OnRelease() = 0;
};

/// Creates, keeps and releases one of each model that ModelRegister named.
class ModelManager {
public:
    static ModelManager& Instance();

    void AddModelType(Owned<ModelBase> (*make)()) { m_makers.push_back(make); }

    void OnInit();
    void OnRelease();

    /// Null before OnInit and after OnRelease.
    template <class T>
    T* GetModel() const {
        return static_cast<T*>(FindModel(typeid(T)));
    }

private:
    void RegisterModel();
    ModelBase* FindModel(const std::type_info& type) const;

    std::vector<Owned<ModelBase> (*)()> m_makers;
    std::vector<Owned<ModelBase>> m_ModelDic;
};

/// Names the game's models, in the order in which they are created.
template <class... T>
void ModelRegister() {
    (ModelManager::Instance().AddModelType([]() -> Owned<ModelBase> { return Make<T>(); }), ...);
}

}  // namespace ringside::GameFramework::LogicModel
