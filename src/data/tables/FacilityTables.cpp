/*
 * Covers the two level tables; both interval names are aliases of std_LevelInterval.
 */
#include "data/tables/FacilityTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_BioLab);
RINGSIDE_COMPILE_TABLE(std_pipe);

}  // namespace ringside::GameWork::Data
