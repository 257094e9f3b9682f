/*
 * Runs RINGSIDE_COMPILE_TABLE over the whole table list, ignoring paths, so pathless tables are
 * included.
 */
#include "data/tables/AllTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

#define RINGSIDE_COMPILE(T, path) RINGSIDE_COMPILE_TABLE(T)
RINGSIDE_FOR_EACH_TABLE(RINGSIDE_COMPILE)

}  // namespace ringside::GameWork::Data
