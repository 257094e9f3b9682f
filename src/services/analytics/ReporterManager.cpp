/*
 * Fans one event out to the sinks, one after another on the caller's thread, and then writes it to
 * the log. The helpers share no state and differ in how they shape the label and the value: an
 * empty string counts as absent for them, whereas Reporter receives both fields even when they are
 * empty.
 */
#include "services/analytics/ReporterManager.h"

#include "engine/core/Runtime.h"
#include "framework/log/Log.h"
#include "services/analytics/AnalyticsSdk.h"
#include "services/device/DeviceBridge.h"

namespace ringside::SdkTools {

ReporterManager& ReporterManager::Instance() {
    return Shared<ReporterManager>();
}

void ReporterManager::TrackEvent(const std::string& eventId, const std::string& label, const std::string& value) {
    Reporter::SendEvent(Category, eventId, label, value, "", "");
    TrackActivityEvent(eventId, label, value);
    TrackThirdPartyEvent(eventId, label, value);
    TrackAttribution(eventId, label, value);
    Util::Log("<color=#00E0FF>track-->" + eventId + "-->Value:" + label + "</color>");
}

void ReporterManager::TrackActivityEvent(const std::string& eventId, const std::string& label,
                                         const std::string& value) {
    // The arguments are positional and their number varies. Shop_Buy alone sends one; with the
    // value "5" it sends {Shop_Buy, 5}; with only the label "7" it sends {Shop_Buy, 7, ""}. A
    // value takes precedence over a label.
    HostValues arguments{eventId};
    if (!value.empty()) {
        arguments = {eventId, value};
    } else if (!label.empty()) {
        arguments = {eventId, label, value};
    }
    ToAndroidJavaClass::Instance().CallJavaFunction("TrackActivityEvent", arguments);
}

void ReporterManager::TrackThirdPartyEvent(const std::string& eventId, const std::string& label,
                                           const std::string& value) {
    StringMap parameters;
    // The event id doubles as the parameter's key, so Shop_Buy with the value "5" gives {Shop_Buy:
    // 5}.
    if (!value.empty()) parameters[eventId] = value;
    AnalyticsService::Current().TrackEvent(eventId, label, parameters);
}

void ReporterManager::TrackAttribution(const std::string& eventId, const std::string& label, const std::string& value) {
    StringMap values;
    if (!label.empty()) values["label"] = label;
    if (!value.empty()) values["value"] = value;
    AttributionService::Current().TrackRichEvent(eventId, values);
}

}  // namespace ringside::SdkTools
