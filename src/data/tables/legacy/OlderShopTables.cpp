/*
 * Compiles the loader and the key lookup for the tables of the older shop, bout and wheel.
 */
#include "data/tables/legacy/OlderShopTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

// Keyed by its `id` column, the third, because the first column is a text.
RINGSIDE_COMPILE_TABLE(std_flyAnimData);
RINGSIDE_COMPILE_TABLE(std_signIN);
RINGSIDE_COMPILE_TABLE(std_object);
RINGSIDE_COMPILE_TABLE(std_ringGirl);
RINGSIDE_COMPILE_TABLE(std_ringGirlCost);
RINGSIDE_COMPILE_TABLE(std_killBOSS);
RINGSIDE_COMPILE_TABLE(std_level);
RINGSIDE_COMPILE_TABLE(std_randomEVENT);
RINGSIDE_COMPILE_TABLE(std_enemyBoxer);
RINGSIDE_COMPILE_TABLE(std_matchType);
RINGSIDE_COMPILE_TABLE(std_propBOX);
RINGSIDE_COMPILE_TABLE(std_wheel);

}  // namespace ringside::GameWork::Data
