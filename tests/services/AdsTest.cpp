/*
 * Plays ads through AdsMgr against LocalAds and checks three things: what the game is told, which
 * analytics events go out, and whether play resumes. The fixture appends a word to one string for
 * the offline-reward event, the tips event and the outcome callback, so a single comparison proves
 * both how often and in what order they ran.
 */
#include "engine/input/Input.h"
#include "framework/audio/UIAudioManager.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsMgr.h"
#include "services/ads/LocalAds.h"
#include "support/FakeAudio.h"

namespace ringside {
namespace {

using testing::ElementsAre;

class AdsTest : public ServicesTest {
protected:
    AdsTest() {
        AddResource("Prefabs/UI/Ads/Advertisement.xml", R"(<node name="Advertisement" size="1080 1920"><Canvas/>
            <node name="Products"><node name="Only"/></node>
            <node name="CountDown"><node name="Seconds" size="100 100"><Text/></node></node>
            <node name="Footer"><node name="Progress"><node name="Fill" size="10 10"><Image/></node></node></node>
            <node name="closeBtn#btn" size="100 100"><Button/></node></node>)");
        AdsManager::Instance().Init();
        MsgDispatcher::AddEventListener(LogicEvent::Logic_WatchAdsOffLineReward,
                                        Unowned([this] { heard += "bonus "; }));
        MsgDispatcher::AddEventListener(LogicEvent::Logic_ShowTipsUI, Unowned([this] { heard += "toast "; }));
    }

    AdsMgr::PlayOver Outcome() {
        return Unowned([this](bool earned) { heard += earned ? "earned " : "lost "; });
    }
    void Play() { ads.PlayRewardAds("1", Outcome()); }

    void ExpectBackInTheGame() {
        EXPECT_FALSE(ads.IsLookAds());
        EXPECT_FALSE(Time::IsPaused());
        EXPECT_EQ(FindNode("Advertisement(Clone)"), nullptr);
    }

    AdsMgr& ads = AdsMgr::Instance();
    std::string heard;
};

TEST_F(AdsTest, WatchingToTheEndPaysOnceWhileTimeAndSoundStandStill) {
    const auto output = std::make_shared<FakeAudioOutput>();
    runtime->Provide<AudioOutput>(output);
    AddSilentClip("music", 9);
    Shared<AudioSetup>().rows = {{.Id = 1, .ResPath = "music"}};
    PlaySound(1);

    Play();
    // Arrives while the first ad is still open, and must add neither a second payment nor further
    // events.
    Play();
    Wait(2.9);
    EXPECT_EQ(heard, "");
    // Game time is still 0 after a wait of 2.9 seconds because the open ad pauses it.
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_TRUE(ads.IsLookAds());
    EXPECT_TRUE(output->played[0].paused);

    // Brings the total to 3.1 seconds, a wait that in the last test is enough to pay without any
    // explicit finish report.
    Wait(0.2);
    LocalAds::Instance().rewardShowFinish("1", true);
    EXPECT_EQ(heard, "bonus earned ");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Ad_Video_Show_Success_Times:1", "Ad_Video_Success_Times:1", "Ad_Real_Show:1"));
    EXPECT_FALSE(output->played[0].paused);
    ExpectBackInTheGame();

    // A close that the network reports twice pays nothing more.
    LocalAds::Instance().rewardShowFinish("1", true);
    EXPECT_EQ(heard, "bonus earned ");
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
}

TEST_F(AdsTest, TheCloseButtonAndTheBackKeyGiveUpTheReward) {
    Play();
    Step();
    Tap(Named("closeBtn#btn"));
    EXPECT_EQ(heard, "lost ");
    ExpectBackInTheGame();

    Play();
    Input::Push(KeyInput{KeyCode::Escape});
    Step();
    // The press that closed the ad must not remain readable, or the game underneath could react to
    // it too.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(heard, "lost lost ");
    ExpectBackInTheGame();
}

TEST_F(AdsTest, AnUnreadyPlacementFailsAtOnceAndIsReportedOnceASecond) {
    Wait(1);
    LocalAds::Instance().isReady = false;
    Play();
    // No time passes between the two calls, so this one adds Ad_Video_Fail_Times but no second
    // Ad_Video_Load_Fail_Times.
    Play();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Ad_Video_Fail_Times:1", "Ad_Video_Load_Fail_Times:1", "Ad_Video_Fail_Times:1"));
    // An unready insert ad adds just "lost ", without the toast that each reward ad showed first.
    ads.PlayInsertAds("2", Outcome());
    EXPECT_EQ(heard, "toast lost toast lost lost ");
    ExpectBackInTheGame();
}

TEST_F(AdsTest, AShowErrorOrAFailingFeatureLeavesThePlacementUsable) {
    LocalAds::Instance().failsToShow = true;
    Play();
    EXPECT_EQ(heard, "");
    // The show error reaches the callback in this step, not inside the Play call.
    Step();
    EXPECT_EQ(heard, "lost ");
    ExpectBackInTheGame();

    // This callback replaces Outcome, so the failed show adds no word to heard; its exception ends
    // up in the runtime's error list, and the next ad must still pay.
    ads.PlayRewardAds("1", [] { throw std::runtime_error("broken feature"); });
    Step();
    EXPECT_THAT(runtime->TakeErrors(), ElementsAre("broken feature"));

    LocalAds::Instance().failsToShow = false;
    Play();
    Wait(3.1);
    EXPECT_EQ(heard, "lost bonus earned ");
}

}  // namespace
}  // namespace ringside
