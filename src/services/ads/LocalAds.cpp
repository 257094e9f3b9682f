/*
 * Plays advertisements as a card built from a template, with coroutines that answer through the
 * AdsService events a frame after the request or later. OpenCard pauses game time and only
 * WatchCard resumes it, so an opened card must be followed by WatchCard. The close button and the
 * back key merely set m_dismissed, which ends the count-down loop.
 */
#include "services/ads/LocalAds.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "services/LocalServices.h"

namespace ringside::SdkTools {
namespace {

constexpr char kCardTemplate[] = "Prefabs/UI/Ads/Advertisement";
constexpr char kNoFill[] = "nothing to show";

void ShowTimeLeft(const Node& card, int stepsLeft, int steps) {
    // Rounds up, so the display reaches 0 only when no steps are left. At 60 steps a second, 61
    // left would show 2 and 60 would show 1.
    const int secondsLeft = (stepsLeft + Time::kStepsPerSecond - 1) / Time::kStepsPerSecond;
    card.Find("CountDown/Seconds")->GetComponent<Text>()->SetText(std::to_string(secondsLeft));
    card.Find("Footer/Progress/Fill")->GetComponent<Image>()->SetFillAmount(1 - static_cast<float>(stepsLeft) / steps);
}

}  // namespace

AdsService& AdsService::Current() {
    return ProvidedOr<AdsService, LocalAds>();
}

LocalAds& LocalAds::Instance() {
    return dynamic_cast<LocalAds&>(Current());
}

LocalAds::LocalAds() {
    Runtime::Current().Hook(Phase::Pointer, {this, &LocalAds::TakeBackKey});
}

// The id is taken by value because the routine outlives the call; a reference could dangle after
// the first wait.
Routine LocalAds::Load(std::string id, bool rewarded) {
    co_await NextFrame{};
    if (isReady) {
        (rewarded ? rewardLoadSuccess : interLoadSuccess)(id);
    } else {
        (rewarded ? rewardLoadError : interLoadError)(id, kNoFill);
    }
}

Routine LocalAds::RefuseBanner(std::string id) {
    co_await NextFrame{};
    bannerLoadError(id, kNoFill);
}

Routine LocalAds::ShowRewarded(std::string id) {
    const bool opened = OpenCard();
    co_await NextFrame{};
    if (!opened) {
        rewardShowError(id, kNoFill);
        co_return;
    }
    rewardShowStart(id);
    co_await WatchCard();
    // Only OpenCard resets m_dismissed, so it still tells here how the card ended.
    rewardShowFinish(id, !m_dismissed);
}

Routine LocalAds::ShowPlain(std::string id) {
    const bool opened = OpenCard();
    co_await NextFrame{};
    if (opened) co_await WatchCard();
    // Raised even if no card opened: interstitials have no event for a failed show, and the caller
    // would otherwise wait for ever.
    interClose(id);
}

bool LocalAds::OpenCard() {
    // One card at a time: a second request fails while the first is on screen.
    if (m_card || failsToShow) return false;
    Guarded([this] { m_card = Instantiate(kCardTemplate); });
    if (!m_card) return false;

    DontDestroyOnLoad(*m_card);
    const Node& products = *m_card->Find("Products");
    // Takes the products in turn: with three, the cards show 0, 1, 2, 0.
    const int product = m_cardsShown++ % products.ChildCount();
    for (int i = 0; i < products.ChildCount(); ++i) products.GetChild(i).SetActive(i == product);
    m_card->Find("closeBtn#btn")->GetComponent<Button>()->onClick.Add({this, &LocalAds::Dismiss});
    m_dismissed = false;
    Time::SetPaused(true);
    return true;
}

Routine LocalAds::WatchCard() {
    constexpr int kSteps = kCountDownSeconds * Time::kStepsPerSecond;
    // Starts one step short because the caller has already waited a frame.
    for (int stepsLeft = kSteps - 1; stepsLeft > 0 && !m_dismissed; --stepsLeft) {
        ShowTimeLeft(*m_card, stepsLeft, kSteps);
        co_await NextFrame{};
    }
    // Gone before the caller raises its closing event, since a listener may request the next card
    // right there.
    DestroyImmediate(m_card);
    Time::SetPaused(false);
}

// The key must not also close the window that waits behind the card.
void LocalAds::TakeBackKey() {
    // The card is tested first, so the key is left for others when none is showing.
    if (m_card && Input::TakeKeyDown(KeyCode::Escape)) Dismiss();
}

}  // namespace ringside::SdkTools
