#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Script.h"

namespace ringside {

/// Owns all nodes, and takes their scripts through the frame. Game code reaches it through Node.h and Scenes.h.
class Stage : public Object {
public:
    Stage();

    Node& Root() const { return *m_root; }
    /// The hidden, inactive parent of the loaded templates.
    Node& Templates() const { return *m_templates; }

    void AwaitStart(Script& script) { m_unstarted.emplace_back(script); }
    void DestroyLater(Handle<Object> nodeOrComponent, float delay);
    static void DestroyNow(Object& nodeOrComponent);
    static void Keep(Node& node) { node.m_survivesSceneLoad = true; }
    /// Destroys the nodes at the top of the scene, oldest first.
    void Clear(bool keepSurvivors);

private:
    struct Doomed {
        Handle<Object> object;
        double time;
    };

    void StartScripts();
    void UpdateScripts();
    void LateUpdateScripts();
    static void CallEach(std::vector<Handle<Script>>& scripts, void (Script::*call)(), bool Script::*wanted);
    void DestroyDue();
    std::vector<Script*> ActiveScripts() const;
    void OnFocus(bool hasFocus);
    void OnQuit();

    Owned<Node> m_root = Make<Node>();
    Owned<Node> m_templates = Make<Node>();
    std::vector<Handle<Script>> m_unstarted;
    std::vector<Handle<Script>> m_updating;  // Both in the order of creation.
    std::vector<Handle<Script>> m_lateUpdating;
    std::vector<Doomed> m_doomed;
};

}  // namespace ringside
