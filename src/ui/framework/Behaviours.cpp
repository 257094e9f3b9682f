/*
 * Ties a view or widget object to the life of its scene node. Awake has ViewTypes create the
 * object, then initialises and wakes it; a node without one is left idle. Opening and closing
 * reach only an IView, and each plays its sound after the view's own handler has run.
 */
#include "ui/framework/Behaviours.h"

#include "framework/audio/UIAudioManager.h"
#include "ui/framework/ViewTypes.h"

namespace ringside::GameFramework::UI {

void ViewHost::CallUIAwake(Owned<IBehaviourView> logic) {
    m_logic = std::move(logic);
    if (!m_logic) return;
    m_logic->AutoInitComponent(GetNode());
    m_logic->OnAwake();
}

void ViewHost::CallUIDestroy() {
    if (m_logic) Guarded([this] { m_logic->OnDestroy(); });
    m_logic.Reset();
}

void UIBehaviour::Awake() {
    CallUIAwake(Shared<ViewTypes>().CreateView(GetNode()));
}

void UIBehaviour::Start() {
    // An OnOpen or OnClose that came before Start has cleared the flag, so the view is neither
    // opened twice nor opened after it was closed.
    if (m_openPending) OnOpen();
}

void UIBehaviour::OnOpen() {
    m_openPending = false;
    auto* view = As<IView>();
    if (!view) return;
    view->OnOpen();
    if (view->HasOpenSound()) PlaySound(AudioDefine::open);
}

void UIBehaviour::OnClose() {
    m_openPending = false;
    auto* view = As<IView>();
    if (!view) return;
    view->OnClose();
    if (view->HasCloseSound()) PlaySound(AudioDefine::close);
}

void WidgetBehaviour::Awake() {
    CallUIAwake(Shared<ViewTypes>().CreateWidget(GetNode()));
}

void WidgetBehaviour::RefreshData(const Args& arg) const {
    if (auto* widget = As<IWidget>()) widget->RefreshData(arg);
}

}  // namespace ringside::GameFramework::UI
