#pragma once

#include "engine/canvas/CanvasElement.h"

namespace ringside {

enum class CanvasSpace { Screen, Scene };
BOOST_DESCRIBE_ENUM(CanvasSpace, Screen, Scene)

/// The top of a tree of flat things, on the screen or in the scene. Nested in another, it can give its branch a
/// place of its own in the order of drawing and hitting.
class Canvas final : public CanvasElement {
public:
    /// World units for each unit of a screen canvas.
    static constexpr float kWorldScale = 0.01f;

    void SetOverrideSorting(bool on) { m_overrideSorting = on; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    CanvasSpace Space() const { return m_space; }

    bool IsOutermost() const { return m_outermost; }
    /// For an outermost canvas: how its own node appears. None in the scene while no camera draws.
    std::optional<Placement> RootPlacement() const;
    /// For an outermost screen canvas: takes the size of the screen, and has the camera below it see just that.
    void FitScreen();

    void Affect(Placement& placement) const override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool keptWorld) override;

    CanvasSpace m_space = CanvasSpace::Screen;
    bool m_faceCamera = true;
    bool m_overrideSorting = false;
    int m_sortingOrder = 0;

    bool m_outermost = false;
    Vector2 m_fittedSize{};

    RINGSIDE_FIELDS(Canvas, (CanvasElement), m_space, m_faceCamera, m_overrideSorting, m_sortingOrder)
};

}  // namespace ringside
