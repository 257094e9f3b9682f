#pragma once

#include "engine/physics/OrientedBox.h"
#include "engine/scene/Component.h"

namespace ringside {

/// A box that rays and presses can hit. Bodies pass through it unless it is solid.
class BoxCollider final : public Component {
public:
    Vector3 center{0};
    Vector3 size{1};
    /// Bodies land on it and bounce off it.
    bool solid = false;
    /// It tells of the bodies that pass in and out.
    bool isTrigger = false;

    OrientedBox WorldBox() const;

private:
    void Awake() override;

    RINGSIDE_FIELDS(BoxCollider, (Component), center, size, solid, isTrigger)
};

/// An upright rectangle in the world's x-y plane, which only Physics2D::OverlapPoint finds.
class BoxCollider2D final : public Component {
public:
    Vector2 offset{0};
    Vector2 size{1};

    bool Contains(Vector2 point) const;

private:
    void Awake() override;

    RINGSIDE_FIELDS(BoxCollider2D, (Component), offset, size)
};

/// A script derives from this as well to hear of presses on a collider of its node. Of the colliders under the pointer
/// whose nodes have such a script, the nearest takes the press. The canvas does not shield them.
class PressReceiver {
public:
    /// While this is false the node is not in the way of those behind it.
    virtual bool TakesPresses() const { return true; }
    virtual void OnMouseDown() {}
    /// Follows the press, wherever the pointer is by then.
    virtual void OnMouseUp() {}

protected:
    ~PressReceiver() = default;
};

/// A script on a body's node or on a collider's derives from this as well to hear of the other one.
class ContactReceiver {
public:
    /// Once each time that a body comes to touch a solid collider, not while it rests or slides there.
    virtual void OnCollisionEnter(Node& /*other*/) {}
    virtual void OnTriggerEnter(Node& /*other*/) {}
    virtual void OnTriggerExit(Node& /*other*/) {}

protected:
    ~ContactReceiver() = default;
};

}  // namespace ringside
