#pragma once

#include "engine/tween/Tween.h"

namespace ringside {

/// The workings behind a Tween: a clock, and either a value to move or the parts of a sequence.
class TweenState : public Object {
public:
    struct Part {
        float at;
        Owned<TweenState> tween;
    };

    /// Hands a new tween to the player.
    static Tween Start(Owned<TweenState> state);
    /// Takes a tween away from the player, for a sequence to own.
    static Owned<TweenState> Withdraw(TweenState& state);
    static void KillAllOf(const Object& target, bool complete);
    static int Count();

    bool HasLostTarget() const;
    void Advance(float seconds);
    void Rewind();
    void Complete();
    void Kill() { killed = true; }
    float LoopLength() const;

    // A value. `get` and `set` belong to the target, so they are false once it is gone.
    Handle<const Object> target;
    Delegate<Vector4()> get;
    Delegate<void(Vector4)> set;
    std::optional<Vector4> start;
    Vector4 end{0};
    /// The value holds angles, each of which turns the shorter way.
    bool turns = false;

    // A sequence.
    std::vector<Part> parts;
    float lastAppendedAt = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool autoKill = true;
    Action onStart, onComplete;

    double elapsed = 0;  // The delay included.
    bool playing = true;
    bool completed = false;
    bool killed = false;

private:
    void Begin();
    Vector4 Change() const;
    void Show(float progress);
    void ShowParts(float time);
    void RewindParts();
    void Finish();

    bool m_begun = false;
    int m_loop = 0;
};

}  // namespace ringside
