#pragma once

#include "data/save/UserDataPrefs.h"
#include "data/tables/GameTables.h"
#include "engine/core/Runtime.h"
#include "framework/util/Money.h"

// What the files of GameManager have in common: the way to its tables and records, and how a save file begins.
namespace ringside::Records {

inline const GameTables& Tables() {
    return Shared<GameTables>();
}

inline SaveMaps& Saves() {
    return UserDataPrefs::Maps();
}

/// Tables count whole units.
inline BigInteger TableAmount(std::string_view text) {
    return Util::GetPowByString(text, true, true);
}

/// Saves count hundredths.
inline BigInteger SavedAmount(std::string_view text) {
    return Util::GetPowByString(text, false);
}

template <class Item>
std::shared_ptr<Item> Share(Item item) {
    return std::make_shared<Item>(std::move(item));
}

/// Null when the key is absent.
template <class Item>
std::shared_ptr<Item> Find(const RecordMap<Item>& records, int key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : found->second;
}

/// Puts a record in the place of the one with its first field. False when there is none.
template <class Item>
bool Replace(RecordMap<Item>& records, const std::shared_ptr<Item>& item) {
    if (!records.contains(FirstField(*item))) return false;
    records[FirstField(*item)] = item;
    return true;
}

/// Adds `make(row)` for each row of the table whose id has no record yet.
template <class Item, class Rows, class Make>
void AddMissing(RecordMap<Item>& records, const Rows& table, const Make& make) {
    for (const auto& [id, row] : table.varDic) {
        if (!records.contains(id)) records[id] = Share<Item>(make(*row));
    }
}

/// Reads a list file. One that is absent or empty is written with `make(row)` for each row of the table, and one that
/// was mended gets such records for the rows that it lacks.
template <class Container, class Item, class Rows, class Make>
void ReadOrCreate(SaveMap<Item>& records, const char* file, const Rows& table, const Make& make) {
    UserDataPrefs::ReadTestData<Container>(records, file);
    if (!records->empty() && !UserDataPrefs::WasMended(file)) return;
    AddMissing(*records, table, make);
    UserDataPrefs::SaveData<Container>(records, file);
}

/// The same with `make(world)` for each world.
template <class Container, class Item, class Make>
void ReadOrCreateWorlds(SaveMap<Item>& records, const char* file, const Make& make) {
    ReadOrCreate<Container>(records, file, *Tables().matchData, [&](const auto& world) { return make(world.id); });
}

void SaveBioLabs();
void SavePipes();
void SaveOffLine();
void SaveWatchTimes();
void SaveStars();
void SaveModules();

}  // namespace ringside::Records
