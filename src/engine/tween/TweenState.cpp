/*
 * Moves tweens along in fixed steps, once for each tween pass. One shared Player owns the states
 * that are not part of a sequence. It calls Advance on each playing one, which turns the elapsed
 * time into a loop and a progress, and Show then eases that into a value for `set` or a time for
 * the parts. Killing only raises a flag, and the entry is erased after the pass, so callbacks can
 * start or kill tweens while the loop runs.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace ringside {
namespace {

// Sixty steps of 1/60 must make a whole second, whichever way they round.
constexpr double kSlack = 1e-5;

class Player : public Object {
public:
    Player() { Runtime::Current().Hook(Phase::Tweens, {this, &Player::Advance}); }

    std::vector<Owned<TweenState>> tweens;

private:
    void Advance() {
        const bool paused = Time::IsPaused();
        // Tweens made by a callback begin in the next pass.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Fetched by index each time, since a callback that starts a tween may reallocate the
            // vector.
            TweenState* tween = tweens[i].Get();
            if (!tween || tween->killed) continue;
            // Tested before `playing`, so a paused tween goes with its target too.
            if (tween->HasLostTarget()) {
                tween->Kill();
            } else if (tween->playing && !paused) {
                Guarded([&] { tween->Advance(Time::kStep); });
            }
        }
        std::erase_if(tweens, [](const Owned<TweenState>& tween) { return !tween || tween->killed; });
    }
};

}  // namespace

Tween TweenState::Start(Owned<TweenState> state) {
    return Tween{Shared<Player>().tweens.emplace_back(std::move(state))};
}

Owned<TweenState> TweenState::Withdraw(TweenState& state) {
    auto& tweens = Shared<Player>().tweens;
    const auto found = std::ranges::find(tweens, &state, &Owned<TweenState>::Get);
    // The emptied slot stays until the next pass, as erasing it here would shift the entries under
    // a running loop.
    return found == tweens.end() ? nullptr : std::move(*found);
}

// Looks only at the player's own list, so a part inside a sequence is not found by its target. The
// count is taken first, which spares tweens that a completion callback starts.
void TweenState::KillAllOf(const Object& target, bool complete) {
    const auto& tweens = Shared<Player>().tweens;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i] && tweens[i]->target.Get() == &target) Tween{tweens[i]}.Kill(complete);
    }
}

int TweenState::Count() {
    return static_cast<int>(Shared<Player>().tweens.size());
}

bool TweenState::HasLostTarget() const {
    return !target || std::ranges::any_of(parts, [](const Part& part) { return part.tween->HasLostTarget(); });
}

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    const double time = elapsed - delay;
    if (delay > 0 && time < kSlack) return;
    Begin();
    // onStart may have killed this tween or removed its target.
    if (killed || HasLostTarget()) return;

    const double length = LoopLength();
    // A zero length finishes at once, even with endless loops, and so never reaches the divisions
    // below.
    if (length <= 0 || (loops >= 0 && time + kSlack >= length * loops)) {
        Finish();
        return;
    }
    const int loop = static_cast<int>(time / length);
    // On entering a new loop, the parts still open are completed before all are rewound, so a step
    // across the boundary skips no part's end.
    if (std::exchange(m_loop, loop) != loop && loopType == LoopType::Restart) {
        ShowParts(duration);
        RewindParts();
    }
    const auto progress = static_cast<float>(time / length - loop);
    // With a length of 2, a time of 2.5 is a quarter into loop 1, which a yoyo shows as 0.75.
    Show(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - progress : progress);
}

void TweenState::Rewind() {
    elapsed = 0;
    m_loop = 0;
    completed = false;
    RewindParts();
    if (start) set(*start);
}

void TweenState::Complete() {
    if (completed || loops < 0 || HasLostTarget()) return;
    Begin();
    Finish();
}

float TweenState::LoopLength() const {
    if (!speedBased) return duration;
    // Here `duration` is a speed: a change of 10 at 5 units a second lasts 2 seconds.
    return duration > 0 ? glm::length(Change()) / duration : 0;
}

void TweenState::Begin() {
    // Rewind clears neither `start` nor m_begun, so a replay keeps its first start value and does
    // not call onStart again.
    if (!start && get) start = get();
    if (!std::exchange(m_begun, true)) Guarded(onStart);
}

Vector4 TweenState::Change() const {
    Vector4 change = end - start.value_or(get());
    // From 350 to 10 the plain change is -340, and the remainder makes it 20.
    for (int axis = 0; turns && axis < 3; ++axis) change[axis] = std::remainder(change[axis], 360.0f);
    return change;
}

void TweenState::Show(float progress) {
    const float eased = Evaluate(ease, progress);
    // The last step writes `end` itself, free of rounding; an angle going from 350 to 10 ends at
    // 10 and not at 370.
    if (start) set(progress >= 1 ? end : *start + Change() * eased);
    ShowParts(eased * duration);
}

void TweenState::ShowParts(float time) {
    for (std::size_t i = 0; i < parts.size() && !killed; ++i) {
        TweenState& part = *parts[i].tween;
        const float inPart = time - parts[i].at;
        const bool isOver = inPart + kSlack >= part.LoopLength();
        if (isOver) {
            part.Complete();
        } else if (inPart >= 0 || part.elapsed > 0) {
            // When time runs backwards past a part's beginning, the part is shown once more at its
            // start. Its elapsed is then 0, and it is left alone.
            part.Begin();
            part.completed = false;
            part.elapsed = std::max(inPart, 0.0f);
            part.Show(Clamp01(inPart / part.LoopLength()));
        }
    }
}

void TweenState::RewindParts() {
    // Last first, so that of two parts on one value the earlier one's start remains.
    for (const Part& part : parts | std::views::reverse) part.tween->Rewind();
}

void TweenState::Finish() {
    // A yoyo with an even number of loops ends where it began.
    Show(loopType == LoopType::Yoyo && loops % 2 == 0 ? 0 : 1);
    completed = true;
    playing = false;
    Guarded(Action{onComplete});
    // The callback may have restarted it.
    if (autoKill && completed) Kill();
}

}  // namespace ringside
