/*
 * Ties the outside services to the life of scripts: one script opens and closes the analytics
 * session, the other starts attribution and takes its answers. Attribution begins with
 * CreateAttribution, whose component later runs Start.
 */
#include "services/analytics/SessionBehaviours.h"

#include "framework/log/Log.h"
#include "services/OutsideServices.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsService.h"
#include "services/device/PersistentNode.h"

namespace ringside::SdkTools {

void AnalyticsSessionBehaviour::Awake() {
    constexpr char kChannel[] = "GP";
    AnalyticsService::Current().StartSession(BuiltServiceSettings().analyticsAppId, kChannel);
}

void AnalyticsSessionBehaviour::OnApplicationQuit() {
    AnalyticsService::Current().EndSession();
}

// Calling this again reuses the node and the component that are already there, so no second
// receiver appears.
void AttributionBehaviour::CreateAttribution() {
    FindOrCreatePersistent(AttributionObj).GetOrAddComponent<AttributionBehaviour>();
}

void AttributionBehaviour::Start() {
    AttributionService& service = AttributionService::Current();
    // Init is given the same name that the node carries, so the two must change together.
    service.Init(BuiltServiceSettings().attributionDevKey, AttributionObj);
    service.SetAppId(BuiltServiceSettings().attributionAppId);
    service.SetDebug(true);
}

void AttributionBehaviour::OnConversionData(const std::string& data) {
    Util::Log("conversion data", data);
    // This is the one answer that goes further than the log: the ads service gets the data as it
    // came.
    AdsService::Current().SetConversionData(data);
}

void AttributionBehaviour::OnConversionDataError(const std::string& error) {
    Util::Log("conversion data error", error);
}

void AttributionBehaviour::OnAppOpenAttribution(const std::string& data) {
    Util::Log("app-open attribution", data);
}

void AttributionBehaviour::OnAppOpenAttributionFailure(const std::string& error) {
    Util::Log("app-open attribution failure", error);
}

}  // namespace ringside::SdkTools
