#pragma once

#include "engine/core/Namespaces.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What the game asks of the world outside. Each `Current()` is the implementation that was provided to the Runtime,
// or else a local stand-in (LocalServices.cpp) that only writes its calls to the debug log.
namespace ringside::SdkTools {

using StringMap = std::map<std::string, std::string>;

/// Counts sessions and events.
class AnalyticsService {
public:
    static AnalyticsService& Current();
    virtual ~AnalyticsService() = default;

    virtual void StartSession(std::string_view appId, const std::string& channel) = 0;
    virtual void EndSession() = 0;
    /// The label and the parameters may be empty.
    virtual void TrackEvent(const std::string& eventId, const std::string& label, const StringMap& parameters) = 0;
};

/// Finds out which campaign brought the player. It answers to the AttributionBehaviour on the named node.
class AttributionService {
public:
    static AttributionService& Current();
    virtual ~AttributionService() = default;

    virtual void Init(std::string_view devKey, const std::string& callbackObject) = 0;
    virtual void SetAppId(std::string_view appId) = 0;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void TrackRichEvent(const std::string& eventId, const StringMap& values) = 0;
};

/// Sends reports of crashes.
class CrashService {
public:
    static CrashService& Current();
    virtual ~CrashService() = default;

    virtual void Init(std::string_view appId) = 0;
    virtual void EnableExceptionHandler() = 0;
};

/// Stands for the host's current activity among the arguments of a call.
struct HostActivity {};
using HostValue = std::variant<std::string, int, bool, std::vector<std::int64_t>, HostActivity>;
using HostValues = std::vector<HostValue>;

/// The application that hosts the game on a phone, whose methods are called by name.
class Host {
public:
    static Host& Current();
    virtual ~Host() = default;

    /// The method's result; none when it has none or there is no activity.
    virtual std::optional<HostValue> CallActivity(const std::string& method, const HostValues& arguments) = 0;
    virtual void CreateHelper(const std::string& helperClass) = 0;
    virtual void CallHelper(const std::string& helperClass, const std::string& method, const HostValues& arguments) = 0;
    /// An identifier for a new installation. It must say nothing about the device or the player.
    virtual std::string NewInstallationId() = 0;
};

}  // namespace ringside::SdkTools
