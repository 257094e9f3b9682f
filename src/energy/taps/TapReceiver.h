#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Script.h"

#include <optional>

namespace ringside {

/// Whether the pointer, finger or mouse, is over the interface at this moment.
bool IsPointerOverUI();

/// Turns the presses on its node's collider into taps: those that end where they began, clear of the interface.
class TapReceiver : public Script, public PressReceiver {
public:
    void OnMouseDown() override;
    void OnMouseUp() override;

protected:
    virtual void OnTap() = 0;

private:
    std::optional<Vector2> startPos;
};

}  // namespace ringside
