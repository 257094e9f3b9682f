#pragma once

#include "engine/animation/ClipPlayer.h"

namespace ringside {

/// Plays its own clips by name. The first one starts by itself, and the current one anew whenever it is enabled.
class Animation final : public ClipPlayer {
public:
    static constexpr float kDefaultFade = 0.3f;

    bool playAutomatically = true;

    // A name that is none of its clips throws.

    /// Fades over to the clip. One that is playing already simply goes on.
    void CrossFade(std::string_view name, float seconds = kDefaultFade);
    void SetClipSpeed(std::string_view name, float clipSpeed) { m_clips[IndexOf(name)].speed = clipSpeed; }
    void SetClipLoop(std::string_view name, bool loop);

    /// True for the current clip until it ends.
    bool IsPlaying(std::string_view name) const;

private:
    struct NamedClip {
        std::string name;
        ClipPtr clip;
        bool loop = false;
        float speed = 1;
    };

    void Load(const Element& element) override;
    void CopyFrom(const Component& original, const CloneMap& map) override;
    void OnEnable() override;
    void Step() override;

    std::size_t IndexOf(std::string_view name) const;
    void Select(std::size_t index, float fadeSeconds);

    std::vector<NamedClip> m_clips;
    std::optional<std::size_t> m_current;

    RINGSIDE_FIELDS(Animation, (ClipPlayer), playAutomatically)
};

}  // namespace ringside
