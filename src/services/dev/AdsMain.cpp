/*
 * Draws a panel of test buttons and a text field, and passes each press to the ads service. The
 * buttons come from a table that pairs a rectangle and a caption with a member function. The load,
 * show and readiness operations work on slotId, which the text field refills on every GUI pass.
 * What happens becomes visible through the log, which the LogComponent added in Start puts on the
 * screen.
 */
#include "services/dev/AdsMain.h"

#include "framework/log/Log.h"
#include "framework/module/GameFrameEntry.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsLog.h"
#include "services/analytics/AnalyticsSdk.h"
#include "services/dev/LogComponent.h"

namespace ringside::SdkTools {
namespace {

constexpr int kBannerPosition = 1;

// An empty printed text means that a press logs nothing by itself. The operation is a pointer to a
// member, so the functions in the table must stay public in AdsMain.
struct HarnessButton {
    GuiRect rect;
    std::string_view caption;
    std::string_view printed;
    void (AdsMain::*operation)();
};

// The rectangles are x, y, width and height on a screen 1080 wide, where the right column ends at
// 550 + 400 = 950. OnGUI scales them, so on a screen 540 wide that column starts at 275.
constexpr HarnessButton kButtons[] = {
    {{0, 10, 400, 120}, "InitSdk", "InitSdk!", &AdsMain::OnInitAdsSdkClick},
    {{0, 160, 400, 120}, "LoadReward", "LoadReward !", &AdsMain::OnLoadRewardClick},
    {{0, 310, 400, 120}, "RewardIsReady", "RewardIsReady!", &AdsMain::OnRewardIsReadyClick},
    {{0, 460, 400, 120}, "RewardShow", "RewardShowClick!", &AdsMain::OnRewardShowClick},
    {{550, 160, 400, 120}, "LoadInter", "LoadInter!", &AdsMain::OnLoadInterClick},
    {{550, 310, 400, 120}, "InterIsReady", "InterIsReady", &AdsMain::OnInterIsReadyClick},
    {{550, 460, 400, 120}, "InterShow", "InterShow", &AdsMain::OnInterShowClick},
    {{0, 600, 400, 100}, "ShowBanner", "", &AdsMain::OnShowBanner},
    {{0, 720, 400, 100}, "CloseBanner", "", &AdsMain::OnCloseBanner},
};

}  // namespace

void AdsMain::Start() {
    // The log is all that the harness has to show.
    GameFrameEntry::GetModule<LogManager>().SetIsDebugLog(true);
    // The console's own Start marks its node to survive scene loads. It sits on this node, so the
    // harness survives along with it.
    GetNode().GetOrAddComponent<LogComponent>();
}

void AdsMain::OnGUI(Gui& gui) {
    const Color white{1, 1, 1, 1};
    const float scale = HarnessScale();
    const float fontSize = 60 * scale;
    for (const HarnessButton& button : kButtons) {
        const GuiStyle style{.fontSize = fontSize, .textColor = white, .background = {1, 0, 0, 1}};
        if (!gui.Button(button.rect * scale, button.caption, style)) continue;
        if (!button.printed.empty()) Util::Log(button.printed);
        (this->*button.operation)();
    }
    // The field is drawn after the buttons, so a press in this pass still uses the text from the
    // pass before. The field returns its current text, which becomes slotId and is shown again
    // next time.
    OnValueChanged(gui.TextField(GuiRect{550, 10, 400, 120} * scale, slotId,
                                 {.fontSize = fontSize, .textColor = {0, 0, 0, 1}, .background = white}));
}

void AdsMain::OnInitAdsSdkClick() {
    Reporter::SendRealActiveEvent();
    Log("调用init Android");
    Log("Starting the advertising network");
    const ServiceSettings& settings = BuiltServiceSettings();
    AdsService::Current().Init("Main Camera", settings.adsTestPublisherId, settings.adsAppKey);
    // The lines that describe the network's callbacks go through Log, so they carry the same
    // prefix as the harness's own.
    LogAdsCallbacks(AdsService::Current(), {this, [](const std::string& line) { Log(line); }});
}

void AdsMain::OnLoadRewardClick() {
    AdsService::Current().LoadReward(slotId);
}

void AdsMain::OnRewardIsReadyClick() {
    // This only asks and logs the answer; it starts no loading.
    Log("reward ad " + slotId + " isReady: " + LogText(AdsService::Current().IsRewardReady(slotId)));
}

void AdsMain::OnRewardShowClick() {
    AdsService::Current().PlayReward(slotId);
}

void AdsMain::OnLoadInterClick() {
    AdsService::Current().LoadInterstitial(slotId);
}

void AdsMain::OnInterIsReadyClick() {
    Log("interstitial ad " + slotId + " isReady: " + LogText(AdsService::Current().IsInterstitialReady(slotId)));
}

void AdsMain::OnInterShowClick() {
    AdsService::Current().ShowInterstitial(slotId);
}

void AdsMain::OnShowBanner() {
    AdsService::Current().ShowBanner(slotId, kBannerPosition);
}

void AdsMain::OnCloseBanner() {
    // The banner is addressed by the text now in the field. Changing it between showing and
    // closing addresses another slot.
    AdsService::Current().DestroyBanner(slotId);
}

void AdsMain::Log(const std::string& msg) {
    Util::Log("AdsMain: " + msg);
}

}  // namespace ringside::SdkTools
