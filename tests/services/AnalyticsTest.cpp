/*
 * Drives the reporting classes and compares the calls that arrive at the recorded outside
 * services. The tests cover the shape of an event for each sink, the session's start and end, the
 * bucket labels, and the values that must outlast a killed run. TakeEvents and std::exchange empty
 * the record, so each later check sees just what came after them.
 */
#include "data/files/FileManager.h"
#include "data/files/GamePath.h"
#include "framework/time/TimeManager.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameRepoter.h"
#include "services/analytics/ReporterManager.h"

namespace ringside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AnalyticsTest = ServicesTest;

// Looks the instance up on each call, so no reference is carried across the Kill in the last test.
GameRepoter& Reports() {
    return GameRepoter::Instance();
}

TEST_F(AnalyticsTest, EachSinkGetsAnEventInItsOwnShape) {
    ReporterManager::Instance().TrackEvent("e");
    ReporterManager::Instance().TrackEvent("e", "l");
    // With both label and value, the activity sink gets the value and drops the label, while
    // analytics files the value under the event's own name, as in {e: "v"}.
    ReporterManager::Instance().TrackEvent("e", "l", "v");
    const std::vector<std::string> expected{
        "AnalyticsHelper()",
        R"(AnalyticsHelper.sendEvent("Ringside", "e", "", "", "", ""))",
        R"(activity.TrackActivityEvent("e"))",
        R"(analytics.TrackEvent("e", "", {}))",
        R"(attribution.TrackRichEvent("e", {}))",
        R"(AnalyticsHelper.sendEvent("Ringside", "e", "l", "", "", ""))",
        R"(activity.TrackActivityEvent("e", "l", ""))",
        R"(analytics.TrackEvent("e", "l", {}))",
        R"(attribution.TrackRichEvent("e", {label: "l"}))",
        R"(AnalyticsHelper.sendEvent("Ringside", "e", "l", "v", "", ""))",
        R"(activity.TrackActivityEvent("e", "v"))",
        R"(analytics.TrackEvent("e", "l", {e: "v"}))",
        R"(attribution.TrackRichEvent("e", {label: "l", value: "v"}))",
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(AnalyticsTest, SessionsStartOnceAndEndAtQuit) {
    AdsManager::Instance().Init();
    AdsManager::Instance().Init();
    Step();
    // Quitting ends the session. The recorder is not added again afterwards, so the list holds the
    // first run's calls alone.
    Restart();
    EXPECT_THAT(calls, ElementsAre(R"(analytics.StartSession("GP"))", R"(attribution.Init("AttributionObj"))",
                                   "attribution.SetAppId()", "attribution.SetDebug(true)", "analytics.EndSession()"));
}

TEST_F(AnalyticsTest, ABoundBelongsToTheHigherBucket) {
    Wait(120);
    Reports().RepoterPlayTime();
    // Play time counts from the previous report: the first call covers 120 seconds and gives label
    // 2, this one covers none and gives 1.
    Reports().RepoterPlayTime();
    // 1799 seconds still gives label 1, while 1800, exactly on the bound, gives 2.
    for (const int seconds : {1799, 1800, 36000}) Reports().RepoterOffline_Reward_Time("away", seconds);
    EXPECT_THAT(TakeEvents(), ElementsAre("Play_time:2", "Play_time:1", "away:1", "away:2", "away:5"));

    // Puts the first entry two hours back. The same age gives label 5 for level 2 but 3 for level
    // 3, so the buckets differ between events.
    Reports().SetRepoterData(GameRepoterDefine::FisetEnterGameTime, TimeManager::GetNowTimeInt() - 2 * 3600);
    Reports().Repoterfirst_Game_Level_2();
    Reports().Repoterfirst_Game_Level_3();
    // Of these rooms just 105 and 115 report, as levels 5 and 15; their neighbours 104 and 116
    // stay silent.
    for (const int room : {104, 105, 115, 116}) Reports().Repoterfirst_Game_Level(room);
    for (const int world : {1, 2, 6}) Reports().Repoterfirst_Game_worldLevel(world);
    Reports().Repoterfirst_Game_Level22();
    Reports().SetRepoterData(GameRepoterDefine::Login_Time, 9);
    Reports().RepoterLogin_Time();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("first_Game_Level_2:5", "first_Game_Level_3:3", "first_Game_Level_5:3",
                            "first_Game_Level_15:3", "Game_worldLevel_2:2", "Game_Level_26:2h", "Login_Time:6"));
}

TEST_F(AnalyticsTest, FlagsMaximaAndTheInstallationIdSurviveAKill) {
    Reports().RepoterLoading_Success();
    Reports().SaveRoomCount(8);
    // A lower count must not replace the stored maximum, so the file below still holds 8.
    Reports().SaveRoomCount(5);
    EXPECT_EQ(
        FileManager::Instance().ReadFileText(GamePath::Instance().UserDataPath() + "GameRepoter.txt"),
        R"({"value":[{"key":"Loading_Success","value":1,"valueStr":null},{"key":"RoonMaxCount","value":8,"valueStr":null}]})");
    Reports().RepoterGameFinalprogress(6);
    EXPECT_THAT(TakeEvents(), ElementsAre("Loading_Success"));
    Reports().RepoterGameFinalprogress(7);
    // Moves the calls out so that the last one can be compared with its counterpart after the
    // kill.
    const std::vector<std::string> progressCalls = std::exchange(calls, {});
    EXPECT_THAT(progressCalls.back(), testing::ContainsRegex(R"(label: "7", value: "[0-9a-f]{32}")"));

    Kill();
    // Has to precede the next report, or the check for no calls would pass without proving
    // anything.
    RecordCalls();
    GameRepoter::ReadLocalData();
    Reports().RepoterLoading_Success();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(Reports().GetRepoterData(GameRepoterDefine::RoonMaxCount), 8);
    Reports().RepoterGameFinalprogress(7);
    // Progress 7 is reported again, and an equal string means that the 32-digit id was read back,
    // not created anew.
    EXPECT_EQ(calls.back(), progressCalls.back());
}

}  // namespace
}  // namespace ringside
