/*
 * Forwards analytics calls to a helper on the host. The shared AnalyticsHelper object marks that
 * this helper exists: SendEvent creates it, and CallIfCreated looks for it before passing anything
 * on.
 */
#include "services/analytics/AnalyticsSdk.h"

#include "engine/core/Runtime.h"
#include "services/OutsideServices.h"

namespace ringside::SdkTools {
namespace {

constexpr char kHelperClass[] = "AnalyticsHelper";

struct AnalyticsHelper {
    AnalyticsHelper() { Host::Current().CreateHelper(kHelperClass); }
};

void CallIfCreated(const std::string& method, const HostValues& arguments) {
    // Find only looks, whereas Shared would create the object and with it the host's helper.
    if (Runtime::Current().Find<AnalyticsHelper>()) Host::Current().CallHelper(kHelperClass, method, arguments);
}

}  // namespace

void AnalyticsSdk::SendEvent(const std::string& cat, const std::string& act, const std::string& lab,
                             const std::string& val, const std::string& extra, const std::string& eid) {
    // Has to come first, or the very first event would be dropped.
    Shared<AnalyticsHelper>();
    CallIfCreated("sendEvent", {cat, act, lab, val, extra, eid});
}

void AnalyticsSdk::SetDebug(bool isDebug) {
    CallIfCreated("setDebugMode", {isDebug});
}

void AnalyticsSdk::SendRealActiveEvent() {
    CallIfCreated("sendRealActiveEvent", {});
}

void AnalyticsSdk::SetProperty(const std::string& name, const std::string& value) {
    CallIfCreated("setProperty", {name, value});
}

}  // namespace ringside::SdkTools
