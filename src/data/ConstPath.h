/*
 * Gathers the names of save files, the log file and resource folders as compile-time constants.
 * They are inline, so all the sources that include them share one definition. A save file is found
 * by its name, so a changed name no longer matches what is already on a player's device.
 */
#pragma once

namespace ringside {

namespace ConstPath {

// Files in the save folder.
inline constexpr char userFileName[] = "UserData.txt";
inline constexpr char userHabit[] = "userHabit.txt";
inline constexpr char prefData[] = "prefData.txt";
inline constexpr char signDataName[] = "SignData.txt";
inline constexpr char levelDataName[] = "LevelData.txt";
inline constexpr char backpackDataName[] = "backpackData.txt";
// Here the file's name repeats the constant's, ending included, unlike the shorter names above.
inline constexpr char killBossDataName[] = "killBossDataName.txt";
// The file's name begins with a capital and the constant's does not, which matters where file
// names are case-sensitive.
inline constexpr char ringGrilDataName[] = "RingGrilDataName.txt";
inline constexpr char matchDataName[] = "matchDataName.txt";
inline constexpr char matchMessageDataName[] = "matchMessageDataName.txt";
inline constexpr char bioLabDataName[] = "bioLabDataName.txt";
inline constexpr char pipeDataName[] = "pipeDataName.txt";
inline constexpr char boostDataName[] = "boostDataName.txt";
inline constexpr char watchAdsData[] = "watchAdsData.txt";
inline constexpr char watchTime[] = "watchTime.txt";
inline constexpr char starBoxer[] = "starBoxer.txt";
// The file's name lacks the constant's ending, as it does for SuperEmployeeData and
// BoxerPersonData below.
inline constexpr char replaceBoxerData[] = "replaceBoxer.txt";
inline constexpr char moduleOpen[] = "moduleOpen.txt";
inline constexpr char offLineName[] = "offLineName.txt";
inline constexpr char saveE[] = "saveE.txt";
inline constexpr char guideData[] = "guideData.txt";
// This and RoomData are also names of types in the outer namespace. Inside ConstPath the constants
// hide those types.
inline constexpr char GuideSystem[] = "GuideSystem.txt";
inline constexpr char RoomData[] = "RoomData.txt";
inline constexpr char GameRepoter[] = "GameRepoter.txt";
inline constexpr char SuperEmployeeData[] = "SuperEmployee.txt";
inline constexpr char BuffData[] = "BuffData.txt";
inline constexpr char BoxerPersonData[] = "BoxerPerson.txt";
inline constexpr char Employee[] = "Employee.txt";
inline constexpr char EmployeeName[] = "EmployeeName.txt";

// The plain-text file in the log folder.
inline constexpr char logFileName[] = "DebugLog.txt";

// Resource folders.
inline constexpr char RoomAssestPath[] = "Prefabs/Room/";
// Lies inside the folder of RoomAssestPath but is spelled out in full, so a move of that folder
// has to be made in both.
inline constexpr char RoomModeAssestPath[] = "Prefabs/Room/RoomModel/";
// Holds the workers' models as well as the spheres and hit effects of each world.
inline constexpr char EnergyProductionAssestPath[] = "Prefabs/EnergyProduction/";
inline constexpr char EmployeeAssestPath[] = "Prefabs/Employee/";
inline constexpr char Effect[] = "Prefabs/Effect/";
inline constexpr char SpriteAtlas[] = "UI/Atlas/";

/// The key of the save cipher, from the build setting RINGSIDE_SAVE_KEY.
extern const char encryptKey[];

}  // namespace ConstPath

namespace SystemConst {

/// The setting that holds the seconds of absence from which the offline panel opens.
inline constexpr char offlineTime[] = "offlineTime";

}  // namespace SystemConst

}  // namespace ringside
