/*
 * Compiles the loader and the key lookup for the two tutorial tables.
 */
#include "data/tables/GuideTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_SysGuideConfig);
RINGSIDE_COMPILE_TABLE(std_guideConfig);

}  // namespace ringside::GameWork::Data
