/*
 * Gathers the ids and keys that the build passes in as macros into one constant object.
 */
#include "services/ServiceSettings.h"

namespace ringside::SdkTools {

const ServiceSettings& BuiltServiceSettings() {
    // Being constexpr, it compiles only if every macro is defined as a constant string.
    static constexpr ServiceSettings kSettings{
        .adsPublisherId = RINGSIDE_ADS_PUBLISHER_ID,
        .adsTestPublisherId = RINGSIDE_ADS_TEST_PUBLISHER_ID,
        .adsAppKey = RINGSIDE_ADS_APP_KEY,
        .analyticsAppId = RINGSIDE_ANALYTICS_APP_ID,
        .attributionDevKey = RINGSIDE_ATTRIBUTION_DEV_KEY,
        .attributionAppId = RINGSIDE_ATTRIBUTION_APP_ID,
        .crashAppId = RINGSIDE_CRASH_APP_ID,
    };
    return kSettings;
}

}  // namespace ringside::SdkTools
