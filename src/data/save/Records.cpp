/*
 * Applies the record macro of the JSON mapping to the outermost record of save files.
 */
#include "data/json/JsonMapping.h"
#include "data/save/BoostRecords.h"
#include "data/save/FacilityRecords.h"
#include "data/save/WalletRecords.h"
#include "data/save/WorldRecords.h"

namespace ringside {

// A list file is named by its container, such as `BioLabData`, and not by its item,
// `BioLabItemData`.
RINGSIDE_COMPILE_RECORD(PrefData)
RINGSIDE_COMPILE_RECORD(OffLineMoneyData)
RINGSIDE_COMPILE_RECORD(SaveEData)
RINGSIDE_COMPILE_RECORD(ModuleData)
RINGSIDE_COMPILE_RECORD(BioLabData)
RINGSIDE_COMPILE_RECORD(PipeData)
RINGSIDE_COMPILE_RECORD(MatchData)
RINGSIDE_COMPILE_RECORD(MatchMessageData)
RINGSIDE_COMPILE_RECORD(StarBoxerData)
RINGSIDE_COMPILE_RECORD(ReplaceBoxerData)
RINGSIDE_COMPILE_RECORD(BoostData)
RINGSIDE_COMPILE_RECORD(WatchAdsData)
RINGSIDE_COMPILE_RECORD(WatchAdsParamTimeData)

}  // namespace ringside
