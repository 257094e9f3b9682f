#pragma once

#include "framework/pool/NormalPool.h"
#include "ui/framework/forms/UIHelpers.h"

namespace ringside::GameFramework::UI {

/// A form instance in the pool. Its helper, which made it, also destroys it.
class UIFormInstanceObject final : public ObjectPool::NormalObject {
public:
    UIFormInstanceObject(std::string name, Node& uiFormAsset, Node& uiFormInstance, UIFormHelperBase& uiFormHelper,
                         Handle<Node> unspawnParent)
        : NormalObject(std::move(name), uiFormAsset, uiFormInstance, std::move(unspawnParent)),
          m_UIFormAsset(uiFormAsset),
          m_UIFormHelper(uiFormHelper) {}

private:
    void Release() override {
        // At the end of the game the helper may go first, with the whole interface.
        if (m_UIFormHelper) m_UIFormHelper->ReleaseUIForm(m_UIFormAsset.Get(), Instance());
    }

    Handle<Node> m_UIFormAsset;
    Handle<UIFormHelperBase> m_UIFormHelper;
};

}  // namespace ringside::GameFramework::UI
