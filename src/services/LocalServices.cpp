/*
 * Stands in for the outside services by turning each call into one line of text, which goes to the
 * log and to the listeners of LocalServiceCalls. The Describe overloads and List write the
 * arguments, Note joins them to the name of the call, and the local classes do little else. Each
 * Current() returns the service provided to the Runtime, and where it finds none it makes the
 * local one and provides that.
 */
#include "services/LocalServices.h"

#include "framework/log/Log.h"
#include "services/OutsideServices.h"

#include <fmt/core.h>

namespace ringside::SdkTools {
namespace {

std::string Describe(const std::string& text) {
    return '"' + text + '"';
}
std::string Describe(std::int64_t number) {
    return std::to_string(number);
}
// Without this overload an int would convert equally well to std::int64_t and to bool, and the
// call would be ambiguous.
std::string Describe(int number) {
    return std::to_string(number);
}
// A bare string literal would land here, as a pointer turns into a bool before it turns into a
// std::string; pass a std::string.
std::string Describe(bool flag) {
    return flag ? "true" : "false";
}
std::string Describe(HostActivity) {
    return "activity";
}
std::string Describe(const StringMap::value_type& entry) {
    return entry.first + ": " + Describe(entry.second);
}
// List finds only the overloads declared above it, so this one is declared before its body can be
// written.
std::string Describe(const HostValue& value);

template <class Items>
std::string List(const Items& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + Describe(item);
    return text;
}

std::string Describe(const std::vector<std::int64_t>& numbers) {
    return '[' + List(numbers) + ']';
}
std::string Describe(const HostValue& value) {
    return std::visit([](const auto& held) { return Describe(held); }, value);
}

// A call without arguments still gets its brackets, as in analytics.EndSession().
void Note(const std::string& call, const std::string& arguments = "") {
    const std::string line = call + '(' + arguments + ')';
    Util::Log(line);
    Shared<LocalServiceCalls>().received(line);
}

class LocalAnalytics final : public AnalyticsService {
    // The id stays unnamed and out of the line; the other ids and keys below are treated alike.
    void StartSession(std::string_view, const std::string& channel) override {
        Note("analytics.StartSession", Describe(channel));
    }
    void EndSession() override { Note("analytics.EndSession"); }
    void TrackEvent(const std::string& eventId, const std::string& label, const StringMap& parameters) override {
        // The tripled braces print one literal pair around the parameters:
        // analytics.TrackEvent("win", "", {round: "3"}).
        Note("analytics.TrackEvent",
             fmt::format("{}, {}, {{{}}}", Describe(eventId), Describe(label), List(parameters)));
    }
};

class LocalAttribution final : public AttributionService {
    void Init(std::string_view, const std::string& callbackObject) override {
        Note("attribution.Init", Describe(callbackObject));
    }
    void SetAppId(std::string_view) override { Note("attribution.SetAppId"); }
    void SetDebug(bool isDebug) override { Note("attribution.SetDebug", Describe(isDebug)); }
    void TrackRichEvent(const std::string& eventId, const StringMap& values) override {
        Note("attribution.TrackRichEvent", fmt::format("{}, {{{}}}", Describe(eventId), List(values)));
    }
};

class LocalCrashes final : public CrashService {
    void Init(std::string_view) override { Note("crashes.Init"); }
    void EnableExceptionHandler() override { Note("crashes.EnableExceptionHandler"); }
};

class LocalHost final : public Host {
    std::optional<HostValue> CallActivity(const std::string& method, const HostValues& arguments) override {
        Note("activity." + method, List(arguments));
        // Callers must cope with no result, just as when there is no activity.
        return std::nullopt;
    }
    void CreateHelper(const std::string& helperClass) override { Note(helperClass); }
    void CallHelper(const std::string& helperClass, const std::string& method, const HostValues& arguments) override {
        Note(helperClass + '.' + method, List(arguments));
    }
    std::string NewInstallationId() override {
        Random& random = Runtime::Current().EffectsRandom();
        // Drawn in a statement of its own, so that the order of the two draws is fixed. Zeros pad
        // each half to 16 digits, which makes the id 32 long.
        const std::uint64_t high = random.NextBits();
        return fmt::format("{:016x}{:016x}", high, random.NextBits());
    }
};

}  // namespace

AnalyticsService& AnalyticsService::Current() {
    return ProvidedOr<AnalyticsService, LocalAnalytics>();
}

AttributionService& AttributionService::Current() {
    return ProvidedOr<AttributionService, LocalAttribution>();
}

CrashService& CrashService::Current() {
    return ProvidedOr<CrashService, LocalCrashes>();
}

Host& Host::Current() {
    return ProvidedOr<Host, LocalHost>();
}

}  // namespace ringside::SdkTools
