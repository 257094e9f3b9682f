/*
 * Applies RINGSIDE_COMPILE_RECORD to seven saved lists of the older shop and tutorial; BuffData
 * and GuideData are named with their namespaces.
 */
#include "data/json/JsonMapping.h"
#include "data/save/UserVariable.h"
#include "data/save/legacy/GuideRecords.h"
#include "data/save/legacy/OlderShopRecords.h"

namespace ringside {

RINGSIDE_COMPILE_RECORD(UserData)
RINGSIDE_COMPILE_RECORD(SignData)
RINGSIDE_COMPILE_RECORD(LevelData)
RINGSIDE_COMPILE_RECORD(BackPackData)
RINGSIDE_COMPILE_RECORD(KillBossData)
RINGSIDE_COMPILE_RECORD(OlderShop::BuffData)
RINGSIDE_COMPILE_RECORD(OlderGuide::GuideData)

}  // namespace ringside
