/*
 * Lets game code steer a tween through a light handle, while the values live in a shared
 * TweenState. Nearly all calls go through With, which applies a change only while the tween is
 * alive and returns the handle for chaining, so calls on a dead tween do nothing. Append and Join
 * hand a tween over to a sequence, which from then on owns it as one of its parts.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

#include <algorithm>

namespace ringside {
namespace {

// Places a part on the sequence's time line and stretches the sequence if the part ends later. A
// part with a delay of 0.5 and a loop length of 2, added at 3, starts at 3.5 and makes the
// duration at least 5.5.
void AddPart(TweenState& sequence, float at, Owned<TweenState> part) {
    if (!part) return;
    at += part->delay;
    // A part must still be there when the sequence plays again, and repeating is up to the
    // sequence, so the part's own settings for both are overruled.
    part->autoKill = false;
    part->loops = 1;
    sequence.duration = std::max(sequence.duration, at + part->LoopLength());
    sequence.parts.push_back({at, std::move(part)});
}

}  // namespace

// Also false once the target is lost, even if nobody has killed the tween.
Tween::operator bool() const {
    return m_state && !m_state->killed && !m_state->HasLostTarget();
}

template <class F>
Tween Tween::With(F&& change) const {
    // A copy, since a callback may assign to this very handle.
    const Tween self = *this;
    if (self) change(*self.m_state);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](TweenState& state) {
        state.loops = loops;
        state.loopType = type;
    });
}

Tween Tween::SetSpeedBased() const {
    return With([](TweenState& state) { state.speedBased = true; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& state) { state.autoKill = autoKill; });
}

Tween Tween::OnStart(Action callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Play() const {
    // A completed tween does not run again by this alone, which is why Restart rewinds first.
    return With([](TweenState& state) { state.playing = !state.completed; });
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.playing = false; });
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Rewind() const {
    With([](TweenState& state) { state.Rewind(); }).Pause();
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& state) {
        if (complete) state.Complete();
        state.Kill();
    });
}

Tween Tween::ChangeEndValueFromHere(TweenPoint end, std::optional<float> duration) const {
    return With([&](TweenState& state) {
        // The present value becomes the new start, so the movement carries on from where it is
        // without a jump. Leaving out the duration keeps the old one.
        state.start = state.get();
        state.end = end.value;
        state.duration = duration.value_or(state.duration);
        state.Rewind();
    });
}

bool Tween::IsPlaying() const {
    return *this && m_state->playing;
}

Tween Tween::Append(const Tween& part) const {
    // Moves the mark to the current end, and Join then places the part there. In an empty
    // sequence, appending 2 seconds, appending 1 and joining 4 puts them at 0, 2 and 2, for a
    // duration of 6.
    return With([](TweenState& state) { state.lastAppendedAt = state.duration; }).Join(part);
}

Tween Tween::Join(const Tween& part) const {
    return With([&](TweenState& state) {
        // A dead part is ignored, though an Append has moved the mark by then. Withdraw passes on
        // the ownership of a live one.
        if (part) AddPart(state, state.lastAppendedAt, TweenState::Withdraw(*part.m_state));
    });
}

}  // namespace ringside
