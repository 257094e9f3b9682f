/*
 * Compiles the loader and the key lookup for the match, world, rival and progress tables.
 */
#include "data/tables/WorldTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_match);
RINGSIDE_COMPILE_TABLE(std_world);
RINGSIDE_COMPILE_TABLE(std_matchMessage);
RINGSIDE_COMPILE_TABLE(std_gameProgress);

}  // namespace ringside::GameWork::Data
