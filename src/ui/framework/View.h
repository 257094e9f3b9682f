#pragma once

#include "engine/core/Routine.h"
#include "framework/bus/MsgDispatcher.h"
#include "ui/framework/Bound.h"

namespace ringside::GameFramework::UI {

/// What views and widgets share. Each drives one instance of the template that is named like its class, and its
/// subscriptions, routines and handlers end with that instance. See docs/interface.md.
class IBehaviourView : public Object, public Listener {
public:
    IBehaviourView();

    /// Binds what cannot be bound where it is declared. The content check calls it too, so it does nothing else.
    virtual void AutoInitComponent(Node& /*root*/) {}
    /// Once, inside the call that makes the instance.
    virtual void OnAwake() {}
    virtual void OnDestroy() {}

    /// The root of the instance.
    Node& GetNode() const { return *m_root; }
    void SetActive(bool active) const { m_root->SetActive(active); }

protected:
    /// `BoundText m_Title_Text = Bind("BG/Title#text");`
    Binding Bind(std::string_view path) const { return {*m_root, path}; }
    static Binding Bind(const Node& root, std::string_view path) { return {root, path}; }

    /// `BoundButton m_Buy_Btn = BindClick("BG/Buy#btn", &Shop::OnBuyClick);`
    template <class T, class Method>
    BoundButton BindClick(std::string_view path, Method T::*handler) {
        return BindClick(path, Action{static_cast<T*>(this), handler});
    }
    BoundButton BindClick(std::string_view path, Action handler) const;

    /// The handler takes the toggle's new state.
    template <class T, class Method>
    BoundToggle BindToggle(std::string_view path, Method T::*handler) {
        BoundToggle toggle = Bind(path);
        toggle.OnValueChanged({static_cast<T*>(this), handler});
        return toggle;
    }
    /// The handler runs only when the toggle turns on.
    BoundToggle BindChoice(std::string_view path, Action handler) const;

    /// The routine goes on while the instance is hidden.
    RoutineHandle StartRoutine(Routine routine) { return m_routines.Start(std::move(routine)); }
    void StopAllRoutines() { m_routines.StopAll(); }

private:
    Handle<Node> m_root;
    RoutineGroup m_routines;
};

/// The logic of a form, which the UIManager opens and closes. A closed one may be opened again.
class View : public IBehaviourView {
public:
    /// At the first frame of a new instance, and inside the call that reopens one.
    virtual void OnOpen() {}
    virtual void OnClose() {}

    virtual bool HasOpenSound() const { return true; }
    virtual bool HasCloseSound() const { return true; }

    /// Closes its form, if that is open.
    void Close() const;
};

/// A view that is part of the main screen, and so comes and goes without a sound.
class SilentView : public View {
public:
    bool HasOpenSound() const final { return false; }
    bool HasCloseSound() const final { return false; }
};

/// The logic of a pooled piece of a screen. It keeps its state when it is reused, so its owner refreshes it.
class Widget : public IBehaviourView {
public:
    virtual void RefreshData(const Args& /*arg*/) {}

    void Hide() const { SetActive(false); }
    /// Gives its instance back to the widget pool.
    void Recycle() const;
};

using IView = View;
using IWidget = Widget;

}  // namespace ringside::GameFramework::UI
