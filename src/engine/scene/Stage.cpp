/*
 * Runs the scripts of the scene through each frame and destroys what is due. A script waits in
 * m_unstarted until StartScripts moves it into the two update lists, which CallEach walks and
 * thins out. Objects to be destroyed later wait in m_doomed until the destruction phase. Script
 * callbacks may start scripts or destroy objects midway, so the loops go by index or put off their
 * erasing.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

namespace ringside {
namespace {

// Walks back from the end past younger scripts: 8 goes between 7 and 9 in a list of 3, 7, 9. An
// empty handle has no ID to compare and is stepped over too.
void InsertByAge(std::vector<Handle<Script>>& scripts, Script& script) {
    auto place = scripts.end();
    while (place != scripts.begin() && (!place[-1] || place[-1]->GetInstanceID() > script.GetInstanceID())) --place;
    scripts.emplace(place, script);
}

}  // namespace

Stage::Stage() {
    // AddNode derives a node's state from its parent, so this keeps everything built below the
    // templates inactive in the hierarchy.
    m_templates->m_activeSelf = m_templates->m_activeInHierarchy = false;

    Runtime& runtime = Runtime::Current();
    runtime.Hook(Phase::Start, {this, &Stage::StartScripts});
    runtime.Hook(Phase::Update, {this, &Stage::UpdateScripts});
    runtime.Hook(Phase::LateUpdate, {this, &Stage::LateUpdateScripts});
    runtime.Hook(Phase::Destruction, {this, &Stage::DestroyDue});
    runtime.focusChanged.Add({this, &Stage::OnFocus});
    runtime.quitting.Add({this, &Stage::OnQuit});
}

void Stage::DestroyLater(Handle<Object> nodeOrComponent, float delay) {
    // Brings the due time slightly forward, so rounding in the clock does not cost a frame: 0.5
    // seconds from time 2 is due at 2.49999.
    constexpr double kSlack = 1e-5;
    m_doomed.push_back({std::move(nodeOrComponent), Time::Now() + delay - kSlack});
}

// Whatever is not a component is taken for a node, so no other kind of object may be passed in.
void Stage::DestroyNow(Object& nodeOrComponent) {
    if (auto* component = dynamic_cast<Component*>(&nodeOrComponent)) {
        component->GetNode().Remove(*component);
    } else {
        static_cast<Node&>(nodeOrComponent).Demolish();
    }
}

void Stage::Clear(bool keepSurvivors) {
    std::vector<Node*> leaving;
    for (const auto& node : m_root->Children()) {
        if (!keepSurvivors || !node->m_survivesSceneLoad) leaving.push_back(node.Get());
    }
    std::ranges::sort(leaving, {}, &Node::GetInstanceID);
    // All are told before any is gone, so an OnDestroy can still reach the single instances.
    for (Node* node : leaving) node->EndComponents();
    for (Node* node : leaving) node->Demolish();
}

void Stage::StartScripts() {
    // Scripts made by a Start are started in the same pass.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Script* script = m_unstarted[i].Get();
        if (!script) continue;
        // Cleared even if the script has been disabled meanwhile, so that OnStateChanged can queue
        // it again once it is enabled.
        script->m_awaitsStart = false;
        if (!script->IsActiveAndEnabled()) continue;
        // Set before the call, or a script that switches itself off and on in its Start would be
        // queued for a second one.
        script->m_started = true;
        InsertByAge(m_updating, *script);
        InsertByAge(m_lateUpdating, *script);
        Guarded([&] { script->Start(); });
    }
    m_unstarted.clear();
}

void Stage::UpdateScripts() {
    CallEach(m_updating, &Script::Update, &Script::m_updates);
}

void Stage::LateUpdateScripts() {
    // Scripts that became active during Update get their Start here, ahead of their first
    // LateUpdate in the same frame.
    StartScripts();
    CallEach(m_lateUpdating, &Script::LateUpdate, &Script::m_lateUpdates);
}

// A script leaves the list when it is gone or when the base version of the call has cleared its
// flag. An inactive one is passed over but keeps its place.
void Stage::CallEach(std::vector<Handle<Script>>& scripts, void (Script::*call)(), bool Script::*wanted) {
    bool anyLeaves = false;
    const auto leaves = [&](const Handle<Script>& script) { return !script || !(script.Get()->*wanted); };
    for (const Handle<Script>& script : scripts) {
        if (script && script->IsActiveAndEnabled()) Guarded([&] { (script.Get()->*call)(); });
        anyLeaves = anyLeaves || leaves(script);
    }
    if (anyLeaves) std::erase_if(scripts, leaves);
}

void Stage::DestroyDue() {
    // By index, since an OnDestroy may destroy more.
    const double now = Time::Now();
    for (std::size_t i = 0; i < m_doomed.size(); ++i) {
        if (m_doomed[i].object && m_doomed[i].time <= now) DestroyNow(*m_doomed[i].object);
    }
    // Entries whose object is gone are dropped, whoever destroyed it; those not yet due stay.
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.object; });
}

// Searches from the scene's root, so scripts inside templates are not told of focus or quitting.
std::vector<Script*> Stage::ActiveScripts() const {
    std::vector<Script*> scripts = m_root->GetComponentsInChildren<Script>();
    std::ranges::sort(scripts, {}, &Script::GetInstanceID);
    return scripts;
}

void Stage::OnFocus(bool hasFocus) {
    for (Script* script : ActiveScripts()) {
        if (script->IsAlive()) Guarded([&] { script->OnApplicationFocus(hasFocus); });
    }
}

void Stage::OnQuit() {
    for (Script* script : ActiveScripts()) {
        if (script->IsAlive()) Guarded([&] { script->OnApplicationQuit(); });
    }
    // Comes after every script has been told of the quitting, and takes the nodes that outlive
    // scene loads as well.
    Clear(false);
}

}  // namespace ringside
