/*
 * Plays named clips on top of ClipPlayer, which does the fading and keeps the time. Load fills
 * m_clips, Select makes one of them current, and Step advances it at its own speed. Loop and speed
 * belong to the named entry, not to the shared clip.
 */
#include "engine/animation/Animation.h"

#include "engine/assets/Element.h"

#include <algorithm>

namespace ringside {

void Animation::CrossFade(std::string_view name, float seconds) {
    // A clip that has run to its end no longer counts as playing, so naming it again starts it
    // anew.
    if (!IsPlaying(name)) Select(IndexOf(name), seconds);
}

void Animation::SetClipLoop(std::string_view name, bool loop) {
    const std::size_t index = IndexOf(name);
    m_clips[index].loop = loop;
    // The player was told the loop setting when the clip began, so a change to the current clip
    // has to be passed on.
    if (m_current == index) SetLooping(loop);
}

bool Animation::IsPlaying(std::string_view name) const {
    const std::size_t index = IndexOf(name);
    return m_current == index && (m_clips[index].loop || NormalizedTime() < 1);
}

void Animation::Load(const Element& element) {
    for (const Element& child : element.children) {
        if (child.tag != "clip") child.Fail("<Animation> holds only clips");
        NamedClip named{.name = child.Get<std::string>("name")};
        // A clip is either taken from elsewhere with "from", optionally mirrored and with its own
        // speed, or written out in the element itself, where the speed stays 1.
        if (child.Has("from")) {
            child.Allow({"name", "from", "mirror", "speed"});
            named.clip = LoadClip(child, "from", child.Get("mirror", false));
            named.speed = child.Get("speed", 1.0f);
        } else {
            named.clip = std::make_shared<const Clip>(Clip::Read(child));
        }
        named.loop = named.clip->loop;
        m_clips.push_back(std::move(named));
    }
}

void Animation::CopyFrom(const Component& original, const CloneMap&) {
    // The copy shares the clips but not the current choice, so it begins with its first clip.
    m_clips = static_cast<const Animation&>(original).m_clips;
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    // m_current outlives a disable, so that clip restarts even with playAutomatically off.
    if (m_current || (playAutomatically && !m_clips.empty())) Select(m_current.value_or(0), 0);
}

void Animation::Step() {
    if (!m_current) return;
    const NamedClip& current = m_clips[*m_current];
    // A clip without loop is held at normalized time 1, its end.
    Advance(current.speed, current.loop ? kEndless : 1);
}

std::size_t Animation::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(m_clips, name, &NamedClip::name);
    if (found == m_clips.end()) throw std::out_of_range(GetNode().Path() + " has no clip " + std::string{name});
    return found - m_clips.begin();
}

void Animation::Select(std::size_t index, float fadeSeconds) {
    m_current = index;
    Begin(m_clips[index].clip, m_clips[index].loop, fadeSeconds);
}

}  // namespace ringside
