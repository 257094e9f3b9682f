/*
 * Subscribes a log writer to an AdsService, so that its answers about rewarded placements,
 * interstitials and banners each become one line of text. The two Follow overloads serve events
 * that carry an id alone and events that also carry a message; the finish event, with its bool,
 * gets a lambda of its own.
 */
#include "services/ads/AdsLog.h"

namespace ringside::SdkTools {
namespace {

using Log = Delegate<void(const std::string&)>;
using Id = AdsService::Id;
using Message = AdsService::Message;

// Banners share the interstitials' texts.
constexpr char kLoaded[] = "interstitial ad on laod success, slotId:";
constexpr char kLoadFailed[] = "interstitial ad on laod error, slotId:";
constexpr char kClosed[] = "interstitial ad on close, slotId:";
constexpr char kClicked[] = "interstitial ad on clicked, slotId:";

void Follow(Event<Id>& event, const Log& log, const char* text) {
    // The delegate is captured by copy, so the caller's may go away. The text is captured as a
    // pointer and must outlive the subscription, as literals and static arrays do.
    event.Add(Unowned([log, text](Id id) { log(text + id); }));
}

void Follow(Event<Id, Message>& event, const Log& log, const char* text) {
    event.Add(Unowned([log, text](Id id, Message message) { log(text + id + " ,error: " + message); }));
}

}  // namespace

void LogAdsCallbacks(AdsService& service, const Log& log) {
    Follow(service.rewardLoadSuccess, log, "reward ad on load success , slotid: ");
    Follow(service.rewardLoadError, log, "reward ad on load error, slotid: ");
    Follow(service.rewardShowStart, log, "reward ad on show start , slotid: ");
    service.rewardShowFinish.Add(Unowned([log](Id id, bool isReward) {
        // The inner parentheses are needed: + binds tighter than ?:, so without them the whole
        // joined text would become the condition.
        log("reward ad on show finish , slotid: " + id + " ,isReward: " + (isReward ? "True" : "False"));
    }));
    Follow(service.rewardShowError, log, "reward ad on show error, slotid: ");
    Follow(service.interLoadSuccess, log, kLoaded);
    Follow(service.interLoadError, log, kLoadFailed);
    Follow(service.interClose, log, kClosed);
    Follow(service.interClicked, log, kClicked);
}

// As the texts are shared, only the slot id in a line tells a banner from an interstitial.
void LogBannerCallbacks(AdsService& service, const Log& log) {
    Follow(service.bannerLoadSuccess, log, kLoaded);
    Follow(service.bannerLoadError, log, kLoadFailed);
    Follow(service.bannerClicked, log, kClicked);
    Follow(service.bannerClose, log, kClosed);
}

}  // namespace ringside::SdkTools
