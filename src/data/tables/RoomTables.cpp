/*
 * Compiles the room tables; std_RoomInterval is missing because it is std_LevelInterval, compiled
 * in IntervalTables.cpp.
 */
#include "data/tables/RoomTables.h"

#include "data/tables/TableLoading.h"

namespace ringside::GameWork::Data {

RINGSIDE_COMPILE_TABLE(std_Room);
RINGSIDE_COMPILE_TABLE(std_GroupRoom);
RINGSIDE_COMPILE_TABLE(std_modelData);
RINGSIDE_COMPILE_TABLE(std_RoomResearch);

}  // namespace ringside::GameWork::Data
