#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace ringside {

/// What hangs below a tower's last room: a model, and a form that follows one of its anchors across the screen.
class TowerFoot : public Object {
public:
    /// Removes the model and closes the form.
    virtual void Shutdown();

protected:
    explicit TowerFoot(Handle<Node> parent) : m_parent(std::move(parent)) {}

    /// The one that CreateModel clones for that name.
    static std::string ModelTemplate(std::string_view name);

    /// False when the model has no such anchor; there are no frames then.
    bool CreateModel(std::string_view name, std::string_view anchor);
    void OpenForm(const std::string& path);
    void MoveTo(Vector3 position) { m_target->SetLocalPosition(position); }

    /// Once a frame, with the anchor's point on the screen.
    virtual void OnFrame(Vector2 anchorPoint) = 0;

private:
    void Update();

    Handle<Node> m_parent;
    Handle<Node> m_target;
    Handle<Node> m_anchor;
    std::optional<int> m_updateId;
    std::optional<int> m_formId;
};

}  // namespace ringside
