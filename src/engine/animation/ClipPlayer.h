#pragma once

#include "engine/animation/Pose.h"

#include <limits>

namespace ringside {

/// A script derives from this as well to hear the events of the clips that play on its node.
class ClipEventReceiver {
public:
    /// `value` is 0 for an event that has none.
    virtual void OnClipEvent(std::string_view name, int value) = 0;

protected:
    ~ClipEventReceiver() = default;
};

/// What Animation and Animator share: the clock of a current clip, its events, and the fade from earlier clips.
/// The clock runs in every step. Canvas nodes are posed in every step too, others only for a picture that shows them.
class ClipPlayer : public Component {
public:
    /// Multiplies the speed of every clip.
    float speed = 1;
    /// Seconds by which looping clips are shown ahead, so that a crowd does not move as one. Events are not shifted.
    float offset = 0;
    /// No pose is computed while a sphere of this radius about the node is off screen.
    float radius = 6;

    /// The passes of the current clip that have been played.
    double NormalizedTime() const;
    /// Moves the nodes to where the clips have them now.
    void ApplyPose();

protected:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    /// Makes `clip` the current one, from its start. The earlier one fades out and raises no more events.
    void Begin(ClipPtr clip, bool loop, float fadeSeconds);
    void SetLooping(bool loop) { m_layers.back().loop = loop; }
    /// Runs the current clip at `rate` for one step, but not beyond `lastPass`, and raises the events that it passes.
    void Advance(float rate, double lastPass = kEndless);

    void OnEnable() override;

private:
    friend class AnimationSystem;

    struct Layer {
        ClipPtr clip;
        bool loop = false;
        float fadeSeconds = 0;
        float weight = 1;
        float rate = 1;
        double time = 0;
    };

    virtual void Step() = 0;

    void Fade(float elapsed);
    void RaiseEvents();
    void Raise(const ClipEvent& event);

    std::vector<Layer> m_layers;  // The current clip is the last.
    std::size_t m_eventsRaised = 0;
    Pose m_pose;
    bool m_poseIsStale = false;
    bool m_onCanvas = false;
    bool m_listed = false;

    RINGSIDE_FIELDS(ClipPlayer, (Component), speed, offset, radius)
};

/// Poses whatever the main camera can see. Drawing calls it before it looks at any node.
void PoseForPicture();

}  // namespace ringside
