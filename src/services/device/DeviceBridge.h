#pragma once

#include "services/OutsideServices.h"

namespace ringside {
inline namespace SdkTools {

/// Starts the crash reporter.
class CrashReportManager {
public:
    static void InitCrashReportSDK();
};

/// The number on the application's icon.
class NotifyManager {
public:
    static void addBadgeNumber(int num);
    static void reduceBadgeNumber(int num);
    static void removeAllBadgeNumber();
};

/// Calls methods of the host's activity by name; without an activity nothing happens.
class ToAndroidJavaClass {
public:
    static ToAndroidJavaClass& Instance();

    void CallJavaFunction(const std::string& funcName, const HostValues& parms) {
        Host::Current().CallActivity(funcName, parms);
    }

    template <class T>
    std::optional<T> CallJavaFunction(const std::string& funcName, const HostValues& parms) {
        const auto result = Host::Current().CallActivity(funcName, parms);
        if (!result || !std::holds_alternative<T>(*result)) return std::nullopt;
        return std::get<T>(*result);
    }
};

}  // namespace SdkTools

inline namespace GameFramework {

/// The same bridge, for the framework's own use.
class PluginsUtil {
public:
    static void CallJavaFunction(const std::string& funcName, const HostValues& parms);
    /// Vibrates once in a pattern of milliseconds.
    static void SetVibrator(const std::vector<std::int64_t>& shock);
};

}  // namespace GameFramework
}  // namespace ringside
