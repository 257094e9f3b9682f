#pragma once

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"

#include <optional>

namespace ringside {

enum class LoopType { Restart, Yoyo };

/// A number, vector or colour, as a tween carries it.
struct TweenPoint {
    TweenPoint(float number) : value(number, 0, 0, 0) {}
    TweenPoint(Vector2 vector) : value(vector, 0, 0) {}
    TweenPoint(Vector3 vector) : value(vector, 0) {}
    TweenPoint(Vector4 vector) : value(vector) {}
    TweenPoint(Color color) : value(color.r, color.g, color.b, color.a) {}

    Vector4 value;
};

class TweenState;

/// Refers to a change over time, made by the functions of Tweens.h. It plays from the next tween pass, also on an
/// inactive node, takes its start value when it first runs, and is killed when it completes or its target is gone.
/// Every call on a tween that is empty or killed does nothing. The settings can be chained.
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle<TweenState> state) : m_state(std::move(state)) {}

    /// False once it is killed.
    explicit operator bool() const;

    /// Ease::OutQuad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops for ever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// The duration is read as units a second.
    Tween SetSpeedBased() const;
    /// With false it is kept after completion, to be restarted.
    Tween SetAutoKill(bool autoKill) const;
    /// When it first moves, after its delay.
    Tween OnStart(Action callback) const;
    Tween OnComplete(Action callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Goes back to the start value, if it has taken one, and plays, delay included.
    void Restart() const;
    /// Goes back to the start value and pauses.
    void Rewind() const;
    /// Jumps to the end and calls the completion callback. Nothing for an endless or completed tween.
    void Complete() const;
    void Kill(bool complete = false) const;

    // Re-aiming rewinds its time, but a playing tween plays on and a paused or completed one stays still.
    // A duration (or speed) is kept unless a new one is given.

    /// Aims at `end`, starting from where the target is now.
    Tween ChangeEndValueFromHere(TweenPoint end, std::optional<float> duration = {}) const;

    bool IsPlaying() const;

    // For a sequence. A tween that it takes plays once, and only as its part.

    /// After all that it has so far.
    Tween Append(const Tween& part) const;
    /// Together with the part last appended.
    Tween Join(const Tween& part) const;

private:
    template <class F>
    Tween With(F&& change) const;

    Handle<TweenState> m_state;
};

}  // namespace ringside
