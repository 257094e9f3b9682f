/*
 * Works out from four conditions whether a component runs, and calls OnEnable or OnDisable just
 * when that answer flips.
 */
#include "engine/scene/Component.h"

#include "engine/assets/Element.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace ringside {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

void Component::Load(const Element& element) {
    if (!element.children.empty()) element.children.front().Fail("<" + element.tag + "> takes no nested elements");
}

void Component::Wake() {
    if (m_ended) return;
    Guarded([this] { Awake(); });
    m_awake = true;
    Refresh();
}

void Component::Refresh() {
    const bool running = m_awake && m_enabled && !m_ended && m_node->ActiveInHierarchy();
    // Stored before the callback, so that a SetEnabled from inside OnEnable compares with the new
    // state.
    const bool changed = std::exchange(m_running, running) != running;
    OnStateChanged();
    if (changed) Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (std::exchange(m_ended, true)) return;
    // With m_ended set, this stops a running component, so OnDisable comes before OnDestroy.
    Refresh();
    if (m_awake) Guarded([this] { OnDestroy(); });
}

}  // namespace ringside
