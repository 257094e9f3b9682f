/*
 * Turns milestones of the game into analytics events and keeps the counters and flags behind them
 * in one shared table, which ReadLocalData fills and SaveLocalData writes. Reports of elapsed time
 * mostly send the number of a range from Bucket, and one-time reports are held back by a flag in
 * the table. Setting a value changes memory only; the maximum counters and the installation record
 * are saved at once, the others with the next SaveLocalData.
 */
#include "services/analytics/GameRepoter.h"

#include "data/files/FileManager.h"
#include "data/files/GamePath.h"
#include "data/json/JsonMapping.h"
#include "data/save/UserDataPrefs.h"
#include "engine/core/NumberText.h"
#include "engine/core/Runtime.h"
#include "framework/log/Log.h"
#include "framework/time/TimeManager.h"
#include "services/OutsideServices.h"
#include "services/analytics/ReporterManager.h"

#include <algorithm>

namespace ringside {

/// One saved counter or flag.
struct GameRepoterData {
    // Repeats the key of the table, so that ReadLocalData can file the record again.
    std::string key;
    int value = 0;
    // Used here for the installation id alone; the other records leave it empty.
    std::optional<std::string> valueStr;
};
// Lists the members for reflection; a new field left out here stays invisible to code that walks
// the description.
BOOST_DESCRIBE_STRUCT(GameRepoterData, (), (key, value, valueStr))

/// The reporter's save file.
struct GameRepoterJsonData {
    RecordList<GameRepoterData> value{std::in_place};
};
BOOST_DESCRIBE_STRUCT(GameRepoterJsonData, (), (value))

namespace {

namespace Events = ReporterEventDefine;
namespace Keys = GameRepoterDefine;

constexpr float kMinute = 60;
constexpr float kHour = 3600;
constexpr int kWorlds = 5;

struct Counters {
    // Keeps the order in which keys were added, so the file is written in that order. The records
    // sit behind pointers, so a reference to one survives growth of the table.
    tsl::ordered_map<std::string, std::shared_ptr<GameRepoterData>> dicRepoterData;
};

/// Asking for a key makes its record.
GameRepoterData& RecordOf(const std::string& key) {
    auto& record = Shared<Counters>().dicRepoterData[key];
    // The lookup leaves a null pointer under a new key, which is filled here with a value of 0.
    // Even a mere read therefore adds a record that the next save writes.
    if (!record) record = std::make_shared<GameRepoterData>(GameRepoterData{.key = key});
    return *record;
}

/// The number, from 1, of the range that holds the amount. A bound belongs to the range above it.
std::string Bucket(float amount, std::initializer_list<float> bounds) {
    // The bounds must ascend. With 2, 5, 10 and 30, an amount of 1.9 gives 1, exactly 2 gives 2,
    // and 30 or more gives 5.
    return std::to_string(1 + std::ranges::upper_bound(bounds, amount) - bounds.begin());
}

void Track(const std::string& eventId, const std::string& label = "", const std::string& value = "") {
    ReporterManager::Instance().TrackEvent(eventId, label, value);
}

std::string Numbered(const char* eventId, int number) {
    return eventId + std::to_string(number);
}

}  // namespace

GameRepoter& GameRepoter::Instance() {
    return Shared<GameRepoter>();
}

void GameRepoter::ReadLocalData() {
    // Without a file the table stays as it is.
    if (!FileManager::Instance().IsFileExists(GamePath::Instance().UserDataPath() + ConstPath::GameRepoter)) return;
    auto& records = Shared<Counters>().dicRepoterData;
    // The file replaces what is in memory; nothing is merged.
    records.clear();
    for (const auto& record : UserDataPrefs::ReadItems<GameRepoterJsonData>(ConstPath::GameRepoter))
        records[record->key] = record;
}

void GameRepoter::SaveLocalData() {
    GameRepoterJsonData file;
    for (const auto& [key, record] : Shared<Counters>().dicRepoterData) file.value->push_back(record);
    UserDataPrefs::SaveSingleData(file, ConstPath::GameRepoter);
}

int GameRepoter::GetRepoterData(const std::string& key) {
    return RecordOf(key).value;
}

void GameRepoter::SetRepoterData(const std::string& key, int value) {
    RecordOf(key).value = value;
}

int GameRepoter::GetTimesByFisetEnterGameTime() {
    // Relies on the first start having been stored: a missing record reads as 0, and the result is
    // then the whole present time.
    return TimeManager::GetNowTimeInt() - GetRepoterData(Keys::FisetEnterGameTime);
}

void GameRepoter::SaveRoomCount(int count) {
    SaveMaximum(Keys::RoonMaxCount, count);
}

void GameRepoter::SaveResearchCount(int count) {
    SaveMaximum(Keys::MaxResearchCount, count);
}

void GameRepoter::RepoterPlayTime() {
    const auto seconds = static_cast<float>(Time::Realtime() - LastRepoterPlayTime);
    Track(Events::Play_time, Bucket(seconds / kMinute, {2, 5, 10, 30}));
    // Moves the mark, so each report covers the time since the last one and not the whole session.
    // Twelve minutes after the previous report gives range 4.
    LastRepoterPlayTime = Time::Realtime();
    Util::Log("上报游戏时长" + GeneralText(seconds));
}

void GameRepoter::RepoterLogin_Time() {
    constexpr int kMostLoginsTold = 6;
    // Logins beyond the sixth are told as 6: a count of 4 sends 4, a count of 9 sends 6.
    Track(Events::Login_Time, std::to_string(std::min(GetRepoterData(Keys::Login_Time), kMostLoginsTold)));
}

void GameRepoter::RepoterLoading_Success() {
    ReportOnce(Keys::Loading_Success, Events::Loading_Success);
}

void GameRepoter::RepoterOffline_Reward_Time(const std::string& key, int offlineTime) {
    // Takes seconds and sorts by minutes: 3600 seconds are 60 minutes, which falls in range 3.
    Track(key, Bucket(static_cast<float>(offlineTime) / kMinute, {30, 60, 120, 600}));
}

void GameRepoter::RepoterGameFinalprogress(int id) {
    GameRepoterData& installation = RecordOf(Keys::SysUSID);
    // Only later calls report progress. The first one finds 0, creates the installation id and
    // sends nothing.
    if (installation.value != 0)
        return Track(Events::Final_progress, std::to_string(id), installation.valueStr.value_or(""));
    installation.value = 1;
    installation.valueStr = Host::Current().NewInstallationId();
    // Written at once, so that the next run finds the same id instead of making another.
    SaveLocalData();
}

void GameRepoter::Repoterfirst_Game_Level_2() {
    const float minutes = static_cast<float>(GetTimesByFisetEnterGameTime()) / kMinute;
    // This level is sorted by minutes, the later ones by hours.
    Track(Numbered(Events::first_Game_Level_, 2), Bucket(minutes, {10, 30, 60, 120}));
}

void GameRepoter::Repoterfirst_Game_Level_3() {
    Track(Numbered(Events::first_Game_Level_, 3), Bucket(HoursSinceFirstStart(), {0.5f, 2, 12}));
}

void GameRepoter::Repoterfirst_Game_Level_4() {
    Track(Numbered(Events::first_Game_Level_, 4), Bucket(HoursSinceFirstStart(), {1, 2, 12}));
}

void GameRepoter::Repoterfirst_Game_Level(int roomId) {
    constexpr int kFirstWorldRooms = 100;
    constexpr int kFirstReported = 5;
    constexpr int kLastReported = 15;
    const int number = roomId - kFirstWorldRooms;
    // Rooms 105 to 115 are told as levels 5 to 15, and others are ignored: room 107 gives 7, room
    // 104 gives nothing.
    if (number >= kFirstReported && number <= kLastReported)
        Repoterfirst_Game_Level(Numbered(Events::first_Game_Level_, number));
}

void GameRepoter::Repoterfirst_Game_Level(const std::string& key) {
    // Exactly 24 hours falls in range 5, and 48 or more in range 6.
    Track(key, Bucket(HoursSinceFirstStart(), {1, 2, 12, 24, 48}));
}

void GameRepoter::Repoterfirst_Game_Level21() {
    // Sends the hours themselves instead of a range, and only the first time.
    ReportOnce(Keys::Game_Level_21, Events::Game_Level_21, GeneralText(HoursSinceFirstStart()) + "h");
}

void GameRepoter::Repoterfirst_Game_Level22() {
    ReportOnce(Keys::Game_Level_26, Events::Game_Level_26, GeneralText(HoursSinceFirstStart()) + "h");
}

void GameRepoter::Repoterfirst_Game_worldLevel(int worldId) {
    // The first world is left out here, while the sign-up report below accepts worlds 1 to 5.
    if (worldId < 2 || worldId > kWorlds) return;
    Track(Numbered(Events::Game_worldLevel_, worldId), Bucket(HoursSinceFirstStart(), {2, 6, 12, 24, 48}));
}

void GameRepoter::Repoterfirst_Game_signup(int worldId, int num) {
    if (worldId >= 1 && worldId <= kWorlds) Track(Numbered(Events::Game_signup_level_, worldId), std::to_string(num));
}

void GameRepoter::Repoterfirst_Shop_Buy(int itemId) {
    Track(Events::Shop_Buy, std::to_string(itemId));
}

void GameRepoter::RepoterRoomLvBy5() {
    ReportOnce(Keys::RoomLvBy5, Events::Guidance_step09);
}

void GameRepoter::RepoterUnLockRoomCountBy2() {
    ReportOnce(Keys::UnLockRoomCountBy2, Events::Guidance_step12);
}

void GameRepoter::RepoterGame_EventCount(const std::string& reporterEventDefine) {
    Track(reporterEventDefine);
}

void GameRepoter::RepoterGame_AdsState(const std::string& repoterKey, const std::string& adsId) {
    Track(repoterKey, adsId);
}

void GameRepoter::RepoterGame_AdsId(const std::string& adsId) {
    // Each advertisement has its own counter, keyed by the event id joined with the advertisement
    // id. It is raised before use, so the first show sends 1.
    const std::string count = std::to_string(++RecordOf(Events::Ad_Real_Show + adsId).value);
    Track(Events::Ad_Real_Show, count);
    Util::Log(adsId + count);
}

float GameRepoter::HoursSinceFirstStart() {
    return static_cast<float>(GetTimesByFisetEnterGameTime()) / kHour;
}

void GameRepoter::SaveMaximum(const std::string& key, int count) {
    // Never lowers the stored value: with 7 stored, a count of 5 leaves 7. The file is written
    // either way.
    SetRepoterData(key, std::max(GetRepoterData(key), count));
    SaveLocalData();
}

void GameRepoter::ReportOnce(const std::string& flag, const std::string& eventId, const std::string& label) {
    if (GetRepoterData(flag) != 0) return;
    // Set in memory only, so the flag outlasts this run only if SaveLocalData is called
    // afterwards.
    SetRepoterData(flag, 1);
    Track(eventId, label);
}

}  // namespace ringside
