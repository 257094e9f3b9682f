/*
 * Applies RINGSIDE_COMPILE_TABLE to the five boxer tables, each an alias of Table over its row
 * type.
 */
#include "data/tables/BoxerTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_boxer);
RINGSIDE_COMPILE_TABLE(std_rivalBoxer);
RINGSIDE_COMPILE_TABLE(std_replaceBoxer);
RINGSIDE_COMPILE_TABLE(std_boxerPerson);
RINGSIDE_COMPILE_TABLE(std_boxerPersonLevle);

}  // namespace ringside::GameWork::Data
