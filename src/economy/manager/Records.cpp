/*
 * Writes save maps to their files, each function pairing a map from Saves() with its container
 * type and file name. The map goes out as it stands in memory, so records must be changed before
 * the call, not after.
 */
#include "economy/manager/Records.h"

#include "data/save/BoostRecords.h"
#include "data/save/FacilityRecords.h"
#include "data/save/WalletRecords.h"
#include "data/save/WorldRecords.h"

namespace ringside::Records {

void SaveBioLabs() {
    UserDataPrefs::SaveData<BioLabData>(Saves().bioLabDic, ConstPath::bioLabDataName);
}

void SavePipes() {
    UserDataPrefs::SaveData<PipeData>(Saves().pipeDic, ConstPath::pipeDataName);
}

void SaveOffLine() {
    UserDataPrefs::SaveData<OffLineMoneyData>(Saves().offLineDic, ConstPath::offLineName);
}

void SaveWatchTimes() {
    UserDataPrefs::SaveData<WatchAdsParamTimeData>(Saves().watchTimeDic, ConstPath::watchTime);
}

void SaveStars() {
    UserDataPrefs::SaveData<StarBoxerData>(Saves().starBoxerDic, ConstPath::starBoxer);
}

void SaveModules() {
    UserDataPrefs::SaveData<ModuleData>(Saves().moduleDic, ConstPath::moduleOpen);
}

}  // namespace ringside::Records
