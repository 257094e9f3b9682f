#pragma once

#include "engine/scene/Script.h"

namespace ringside {

/// The first script: it brings the framework up and starts the first phase.
class Main final : public Script {
private:
    void Start() override;
    Routine StartProcedure();
};

/// Sends "GameLogoVideoPlayOver" when the logo animation has had its time.
class VideoPlayerCtr final : public Script {
private:
    void Start() override;
    void OnVideoOver();

    /// In seconds.
    float m_length = 1;

    RINGSIDE_FIELDS(VideoPlayerCtr, (Script), m_length)
};

}  // namespace ringside
