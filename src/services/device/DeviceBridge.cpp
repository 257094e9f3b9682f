/*
 * Forwards device requests to the host by method name and keeps no badge count of its own. Badge
 * calls go through one shared helper, activity calls through ToAndroidJavaClass, and PluginsUtil
 * is a thin layer over the latter. The method names are plain strings, so the compiler cannot
 * check them against the host.
 */
#include "services/device/DeviceBridge.h"

#include "engine/core/Runtime.h"
#include "services/ServiceSettings.h"

namespace ringside {
namespace {

/// The host's helper for badges, made when it is first used.
struct BadgeHelper {
    static constexpr char notifyClass[] = "BadgeHelper";

    // Creating the helper in the constructor ensures that it exists on the host before the first
    // Call reaches it.
    BadgeHelper() { Host::Current().CreateHelper(notifyClass); }
    void Call(const std::string& method, const HostValues& arguments) const {
        Host::Current().CallHelper(notifyClass, method, arguments);
    }
};

}  // namespace

void CrashReportManager::InitCrashReportSDK() {
    CrashService::Current().Init(BuiltServiceSettings().crashAppId);
    CrashService::Current().EnableExceptionHandler();
}

void NotifyManager::addBadgeNumber(int num) {
    Shared<BadgeHelper>().Call("showBadgeNumber", {HostActivity{}, num});
}

void NotifyManager::reduceBadgeNumber(int num) {
    Shared<BadgeHelper>().Call("hideBadgeNumber", {HostActivity{}, num});
}

void NotifyManager::removeAllBadgeNumber() {
    Shared<BadgeHelper>().Call("hideAllBadgeNumber", {HostActivity{}});
}

ToAndroidJavaClass& ToAndroidJavaClass::Instance() {
    return Shared<ToAndroidJavaClass>();
}

void PluginsUtil::CallJavaFunction(const std::string& funcName, const HostValues& parms) {
    ToAndroidJavaClass::Instance().CallJavaFunction(funcName, parms);
}

void PluginsUtil::SetVibrator(const std::vector<std::int64_t>& shock) {
    // Follows Android's convention for vibration patterns, where a repeat index of -1 plays the
    // pattern once.
    constexpr int kNoRepeat = -1;
    CallJavaFunction("setVibrator", {shock, kNoRepeat});
}

}  // namespace ringside
