#pragma once

#include "Report.h"

// A new rule goes into the check of its topic; a new check goes here and into the list in main.cpp.
namespace ringside {

/// Every table loads, has rows, and has exactly its columns. The checks of the tables' rules rely on it.
void CheckColumns(Report& report);

void CheckRooms(Report& report);
void CheckFacilities(Report& report);
void CheckEmployees(Report& report);
void CheckSuperEmployees(Report& report);
void CheckWorlds(Report& report);
void CheckBoxers(Report& report);
void CheckShop(Report& report);
void CheckOlderShop(Report& report);
void CheckSystemTables(Report& report);
void CheckGuides(Report& report);

/// The sprites, templates and sounds that tables name.
void CheckArt(Report& report);

/// Every XML resource expands, and every template and scene builds with its scripts, sprites and texts.
void CheckTemplates(Report& report);

/// What the code takes for granted about particular templates.
void CheckWiring(Report& report);

/// The language keys and template paths that the code spells out.
void CheckSources(Report& report, const std::string& sourceFolder);

}  // namespace ringside
