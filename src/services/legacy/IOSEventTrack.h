#pragma once

#include "engine/core/Namespaces.h"

#include <string>

namespace ringside::SdkTools {

/// The event tracker of a platform that has no sink.
class IOSEventTrack {
public:
    void TrackEvent(const std::string& /*eventId*/, const std::string& /*label*/, const std::string& /*value*/) {}
};

}  // namespace ringside::SdkTools
