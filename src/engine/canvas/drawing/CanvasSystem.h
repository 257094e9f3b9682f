#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/Placement.h"

#include <vector>

namespace ringside {

/// Knows the outermost canvases, keeps them fitted and laid out, and draws them.
class CanvasSystem final : public Object {
public:
    /// An element as it appears at this moment. Not to be kept beyond the call that asked for it.
    struct Placed {
        CanvasElement* element;
        Placement placement;
    };

    CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void FitScreenCanvases();

    /// Every running element of the canvases in view, from the back to the front.
    std::vector<Placed> Collect() const;
    /// Those of them that take the pointer at this screen point, in the same order: with a hit area that covers it,
    /// not clipped away there, and not letting the pointer through.
    std::vector<Placed> CollectTaking(Vector2 screenPoint) const;
    /// How any node below a canvas appears, active or not.
    static std::optional<Placement> PlacementOf(const Node& node);

private:
    /// The outermost canvases near the screen, from the back to the front, and where each stands.
    std::vector<Placed> RootsInView() const;
    void Draw();

    std::vector<Handle<Canvas>> m_onScreen;
    std::vector<Handle<Canvas>> m_inScene;
};

}  // namespace ringside
