/*
 * Implements what views and widgets do for themselves: take their root, bind handlers, close their
 * form or go back to the pool. The constructor reads the root from ViewTypes::m_instance, which
 * ViewTypes::Create sets just before it makes the object, so objects are to be made through there.
 */
#include "ui/framework/View.h"

#include "ui/framework/UIManager.h"
#include "ui/framework/UITools.h"
#include "ui/framework/ViewTypes.h"

namespace ringside::GameFramework::UI {

IBehaviourView::IBehaviourView() : m_root(Shared<ViewTypes>().m_instance) {}

BoundButton IBehaviourView::BindClick(std::string_view path, Action handler) const {
    BoundButton button = Bind(path);
    button.OnClick(std::move(handler));
    return button;
}

BoundToggle IBehaviourView::BindChoice(std::string_view path, Action handler) const {
    BoundToggle toggle = Bind(path);
    toggle.OnValueChanged({this, [handler](bool on) {
                               if (on) handler();
                           }});
    return toggle;
}

void View::Close() const {
    UIManager& manager = UIManager::Instance();
    auto* form = GetNode().GetComponent<UIForm>();
    // False for a missing form and for one that has already left its group, so a second Close
    // raises no error.
    if (manager.IsValidUIForm(form)) manager.CloseUIForm(form);
}

void Widget::Recycle() const {
    UITools::DestroyUIWidget(&GetNode());
}

}  // namespace ringside::GameFramework::UI
