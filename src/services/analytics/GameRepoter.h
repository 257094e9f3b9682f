#pragma once

#include "services/analytics/ReporterEventDefine.h"

#include <string>

namespace ringside {

/// The keys of the reporter's counters and flags.
namespace GameRepoterDefine {
inline constexpr char FisetEnterGameTime[] = "FisetEnterGameTime";
inline constexpr char Login_Time[] = "Login_Time";
inline constexpr char Loading_Success[] = "Loading_Success";
inline constexpr char RoomLvBy5[] = "RoomLvBy5";
inline constexpr char UnLockRoomCountBy2[] = "UnLockRoomCountBy2";
inline constexpr char Game_Level_21[] = "Game_Level_21";
inline constexpr char Game_Level_26[] = "Game_Level_26";
inline constexpr char SysUSID[] = "SysUSID";
inline constexpr char RoonMaxCount[] = "RoonMaxCount";
inline constexpr char MaxResearchCount[] = "MaxResearchCount";
}  // namespace GameRepoterDefine

/// Turns moments of the game into analytics events, and keeps the saved counters behind them.
class GameRepoter {
public:
    static GameRepoter& Instance();

    static void ReadLocalData();
    static void SaveLocalData();

    /// 0 for a key that was never set.
    int GetRepoterData(const std::string& key);
    /// In memory only, until the next save.
    void SetRepoterData(const std::string& key, int value);
    /// Seconds since the first start.
    int GetTimesByFisetEnterGameTime();

    // The tower reads these two maxima back, so they are written at once.
    void SaveRoomCount(int count);
    void SaveResearchCount(int count);

    void RepoterPlayTime();
    void RepoterLogin_Time();
    void RepoterLoading_Success();
    void RepoterOffline_Reward_Time(const std::string& key, int offlineTime);
    /// The first call on an installation only stores its identifier.
    void RepoterGameFinalprogress(int id);

    void Repoterfirst_Game_Level_2();
    void Repoterfirst_Game_Level_3();
    void Repoterfirst_Game_Level_4();
    void Repoterfirst_Game_Level(int roomId);
    void Repoterfirst_Game_Level(const std::string& key);
    void Repoterfirst_Game_Level21();
    void Repoterfirst_Game_Level22();
    void Repoterfirst_Game_worldLevel(int worldId);
    void Repoterfirst_Game_signup(int worldId, int num);
    void Repoterfirst_Shop_Buy(int itemId);
    void RepoterRoomLvBy5();
    void RepoterUnLockRoomCountBy2();

    void RepoterGame_EventCount(const std::string& reporterEventDefine);
    void RepoterGame_AdsState(const std::string& repoterKey, const std::string& adsId);
    /// Counts an advertisement that paid out.
    void RepoterGame_AdsId(const std::string& adsId);

private:
    float HoursSinceFirstStart();
    void SaveMaximum(const std::string& key, int count);
    void ReportOnce(const std::string& flag, const std::string& eventId, const std::string& label = "");

    double LastRepoterPlayTime = 0;
};

}  // namespace ringside
