#include "engine/animation/ClipPlayer.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Receivers.h"

#include <algorithm>
#include <cmath>

namespace ringside {

/// Steps and poses the clip players, in the order in which they were first enabled.
class AnimationSystem final : public Object {
public:
    AnimationSystem() { Runtime::Current().Hook(Phase::Animators, {this, &AnimationSystem::Step}); }

    void Add(ClipPlayer& player) { m_players.emplace_back(player); }

    void PoseVisible() const {
        const Handle<Camera> camera = Camera::Main();
        ForEachRunning([&](ClipPlayer& player) {
            if (!player.m_poseIsStale) return;
            if (player.m_onCanvas || (camera && camera->Sees(player.GetNode().Position(), player.radius))) {
                player.ApplyPose();
            }
        });
    }

private:
    void Step() {
        std::erase_if(m_players, [](const Handle<ClipPlayer>& player) { return !player; });
        if (Time::IsPaused()) return;
        ForEachRunning([](ClipPlayer& player) {
            player.Step();
            // What a canvas shows decides what can be tapped, with or without a picture.
            if (player.m_onCanvas && player.m_poseIsStale && player.IsAlive()) player.ApplyPose();
        });
    }

    template <class F>
    void ForEachRunning(F visit) const {
        // By index, since an event may make more players.
        for (std::size_t i = 0; i < m_players.size(); ++i) {
            ClipPlayer* player = m_players[i].Get();
            if (player && player->IsActiveAndEnabled()) visit(*player);
        }
    }

    std::vector<Handle<ClipPlayer>> m_players;
};

void PoseForPicture() {
    Shared<AnimationSystem>().PoseVisible();
}

double ClipPlayer::NormalizedTime() const {
    return m_layers.empty() ? 0 : m_layers.back().time / m_layers.back().clip->length;
}

void ClipPlayer::ApplyPose() {
    m_poseIsStale = false;
    m_pose.Clear();
    for (const Layer& layer : m_layers) {
        const double length = layer.clip->length;
        const double time = layer.loop ? std::fmod(layer.time + offset, length) : std::min(layer.time, length);
        m_pose.Blend(GetNode(), layer.clip, static_cast<float>(time), glm::smoothstep(0.0f, 1.0f, layer.weight));
    }
    m_pose.Apply();
}

void ClipPlayer::Begin(ClipPtr clip, bool loop, float fadeSeconds) {
    if (fadeSeconds <= 0) m_layers.clear();
    const float weight = m_layers.empty() ? 1 : 0;
    m_layers.push_back({.clip = std::move(clip), .loop = loop, .fadeSeconds = fadeSeconds, .weight = weight});
    m_eventsRaised = 0;
    m_poseIsStale = true;
}

void ClipPlayer::Advance(float rate, double lastPass) {
    Layer& current = m_layers.back();
    const double length = current.clip->length;
    const double latest = std::max(current.time, lastPass * length);
    m_poseIsStale |= current.loop || current.time < length || m_layers.size() > 1;

    current.rate = std::max(rate * speed, 0.0f);
    for (Layer& layer : m_layers) layer.time += layer.rate * Time::kStep;
    current.time = std::min(current.time, latest);

    // A clip that is sped up also fades in faster, or its quick moves would never show in full.
    if (m_layers.size() > 1) Fade(Time::kStep * std::max(current.rate, 1.0f));
    RaiseEvents();
}

void ClipPlayer::OnEnable() {
    m_onCanvas = GetNode().GetComponent<RectTransform>() != nullptr;
    if (!std::exchange(m_listed, true)) Shared<AnimationSystem>().Add(*this);
}

void ClipPlayer::Fade(float elapsed) {
    std::size_t covered = 0;
    for (std::size_t i = 1; i < m_layers.size(); ++i) {
        Layer& layer = m_layers[i];
        layer.weight = Clamp01(layer.weight + elapsed / layer.fadeSeconds);
        if (layer.weight >= 1) covered = i;
    }
    m_layers.erase(m_layers.begin(), m_layers.begin() + covered);
}

void ClipPlayer::RaiseEvents() {
    // Events are counted, not looked for between two times, so none is skipped or raised twice. The current clip is
    // looked up anew each time, since a receiver may start another one or destroy the player.
    while (IsActiveAndEnabled() && !m_layers.back().clip->events.empty()) {
        const Layer& current = m_layers.back();
        const std::vector<ClipEvent>& events = current.clip->events;
        const std::size_t pass = m_eventsRaised / events.size();
        const ClipEvent& next = events[m_eventsRaised % events.size()];
        const double passStart = static_cast<double>(pass) * current.clip->length;
        // A pass raises nothing until it is under way: a state that is left at its clip's end starts no second one.
        const bool underWay = current.time > passStart && (pass == 0 || current.loop);
        if (!underWay || passStart + next.time > current.time) return;
        ++m_eventsRaised;
        Raise(ClipEvent{next});
    }
}

void ClipPlayer::Raise(const ClipEvent& event) {
    TellReceivers<ClipEventReceiver>(GetNode(), [&](auto& receiver) { receiver.OnClipEvent(event.name, event.value); });
}

}  // namespace ringside
