#pragma once

#include "engine/scene/Script.h"

namespace ringside::SdkTools {

/// Keeps the analytics session open from its creation until the game quits.
class AnalyticsSessionBehaviour final : public Script {
    void Awake() override;
    void OnApplicationQuit() override;
};

/// Starts the attribution service and receives its answers.
class AttributionBehaviour final : public Script {
public:
    static constexpr char AttributionObj[] = "AttributionObj";

    static void CreateAttribution();

    void OnConversionData(const std::string& data);
    void OnConversionDataError(const std::string& error);
    void OnAppOpenAttribution(const std::string& data);
    void OnAppOpenAttributionFailure(const std::string& error);

private:
    void Start() override;
};

}  // namespace ringside::SdkTools
