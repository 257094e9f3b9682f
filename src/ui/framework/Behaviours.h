#pragma once

#include "engine/scene/Script.h"
#include "ui/framework/View.h"

namespace ringside::GameFramework::UI {

/// Makes the view or widget that its node is named after, and hands it the life of the node.
class ViewHost : public Script {
public:
    /// The view or widget, if it is a T.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(m_logic.Get());
    }

protected:
    void CallUIAwake(Owned<IBehaviourView> logic);
    void CallUIDestroy();

private:
    void OnDestroy() override { CallUIDestroy(); }

    Owned<IBehaviourView> m_logic;
};

/// The script on each form instance.
class UIBehaviour final : public ViewHost {
public:
    void OnOpen();
    void OnClose();

private:
    void Awake() override;
    void Start() override;

    /// Whether the first frame is still to open the view.
    bool m_openPending = true;
};

/// The script on each widget instance.
class WidgetBehaviour final : public ViewHost {
public:
    void RefreshData(const Args& arg = {}) const;

private:
    void Awake() override;
};

}  // namespace ringside::GameFramework::UI
