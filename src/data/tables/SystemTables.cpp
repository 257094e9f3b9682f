/*
 * Compiles the system tables; StaticData.cpp loads the first two and GameTables.cpp the other
 * three.
 */
#include "data/tables/SystemTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_audio);
RINGSIDE_COMPILE_TABLE(std_language);
RINGSIDE_COMPILE_TABLE(std_largeNum);
RINGSIDE_COMPILE_TABLE(std_systemConfig);
RINGSIDE_COMPILE_TABLE(std_moduleOpenConfig);

}  // namespace ringside::GameWork::Data
