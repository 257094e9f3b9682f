/*
 * Compiles the loader and the key lookup for the boost, money, advertisement and wheel tables.
 */
#include "data/tables/ShopTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_boost);
RINGSIDE_COMPILE_TABLE(std_buyMoney);
RINGSIDE_COMPILE_TABLE(std_watchAds);
RINGSIDE_COMPILE_TABLE(std_luckyWheel);

}  // namespace ringside::GameWork::Data
