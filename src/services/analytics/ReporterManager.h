#pragma once

#include "services/analytics/ReporterEventDefine.h"

#include <string>

namespace ringside::SdkTools {

/// Hands every analytics event to the four sinks, each in the shape that it expects.
class ReporterManager {
public:
    static ReporterManager& Instance();

    void TrackEvent(const std::string& eventId, const std::string& label = "", const std::string& value = "");

private:
    static void TrackActivityEvent(const std::string& eventId, const std::string& label, const std::string& value);
    static void TrackThirdPartyEvent(const std::string& eventId, const std::string& label, const std::string& value);
    static void TrackAttribution(const std::string& eventId, const std::string& label, const std::string& value);

    std::string Category = "Ringside";
};

}  // namespace ringside::SdkTools
