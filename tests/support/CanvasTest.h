#pragma once

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ringside {

/// An engine with a screen canvas and a finger. The screen has the design's size, so a unit is a pixel.
class CanvasTest : public EngineTest {
protected:
    static constexpr Vector2 kMiddle{540, 960};

    /// Puts these template nodes on a screen canvas and lets them settle.
    void Show(const std::string& nodes);
    /// The node of that name, anywhere in the scene.
    static Node& Named(std::string_view name);
    template <class T>
    static T& Get(std::string_view name) {
        return *Handle<T>{Named(name).GetComponent<T>()};
    }

    // Each takes one step; a tap takes two.
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release(Vector2 point);
    void Tap(Vector2 point);
    /// Taps the middle of the node's place on the screen.
    void Tap(const Node& node);
};

}  // namespace ringside
