#pragma once

#include <string>

#include "Curves.h"

// Each function writes a family of tables. The folders end in "/".
namespace ringside {

/// The ids of a world's rooms, research and boxers are world x 100 + n.
inline constexpr int kIdsPerWorld = 100;

/// Rooms, research, lab, elevator and hires.
void WriteClubTables(const Curves& curves, const std::string& tableFolder);

/// Worlds, tiers, boxers, goals and super skills.
void WriteWorldTables(const Curves& curves, const std::string& balanceFolder, const std::string& tableFolder);

/// Employees' names and the units of money.
void WriteNameTables(const Curves& curves, const std::string& balanceFolder, const std::string& tableFolder);

/// Merges every file of texts into one table.
void WriteLanguageTable(const std::string& languageFolder, const std::string& path);

}  // namespace ringside
