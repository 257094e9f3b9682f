#pragma once

/// The ids of the features that the game reveals step by step.
namespace ringside::ModuleOpenConst {

inline constexpr int energyDeviceModule = 0;  // The elevator and the income panel.
inline constexpr int energyModule = 1;        // The boxer's walk to the lab.
inline constexpr int biolabAndBoxerModule = 2;
inline constexpr int roomLvlUpModule = 3;
inline constexpr int employModule = 4;
inline constexpr int roomUnLock = 5;
inline constexpr int shopRechargeTopMoneyModule = 6;  // The diamond counter and the boost shop.
inline constexpr int watchAdsModule = 7;              // The speed-up button and the star boxer.
inline constexpr int changeWorld = 8;
inline constexpr int replaceBoxer = 9;
inline constexpr int OpenLoopGuid = 10;   // The repeating tap hints.
inline constexpr int Employee0Guid = 11;  // The lab's employee.
inline constexpr int Employee1Guid = 12;  // The elevator's employee.
inline constexpr int Employee2Guid = 13;  // The rooms' employees.
inline constexpr int LockCamera = 14;
inline constexpr int GoldsRewardAds = 15;  // The sponsor.
inline constexpr int Employee1Skill = 16;
inline constexpr int BoxerLevel = 17;
inline constexpr int ClubModule = 18;
inline constexpr int StoneAds = 19;  // The diamond offer.
inline constexpr int LuckyWheel = 20;
inline constexpr int AddSpeedAds = 21;  // The offer of the world-wide buff.
inline constexpr int SuperEmployee = 22;

}  // namespace ringside::ModuleOpenConst
