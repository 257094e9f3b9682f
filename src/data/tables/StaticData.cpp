/*
 * Keeps the registered tables in one shared map from kind to table, which OnInit fills and
 * OnDispose empties. Lookups cast the stored base pointer back to the table type.
 */
#include "data/tables/StaticData.h"

#include <map>

#include "data/tables/SystemTables.h"
#include "engine/core/Runtime.h"

namespace ringside::GameWork::Data {
namespace {

struct RegisteredTables {
    std::map<ConfigType, std::shared_ptr<IConfigData>> StaticDataDic;
};

auto& Tables() {
    return Shared<RegisteredTables>().StaticDataDic;
}

}  // namespace

void StaticData::OnInit() {
    AddOneConfig<std_audio>({"JsonConfig/std_audio", ConfigType::std_audio});
    AddOneConfig<std_language>({"JsonConfig/std_language", ConfigType::std_language});
}

void StaticData::OnDispose() {
    // Pointers from GetDataList point into these tables, so they must not outlive this call.
    Tables().clear();
}

std::shared_ptr<IConfigData> StaticData::GetConfigData(ConfigType ctype) {
    // Uses find, since operator[] would add a null entry for an unknown kind.
    const auto found = Tables().find(ctype);
    return found == Tables().end() ? nullptr : found->second;
}

void StaticData::Store(ConfigType ctype, std::shared_ptr<IConfigData> table) {
    // The table is null when its resource was absent; lookups then answer as if the kind were not
    // registered.
    Tables()[ctype] = std::move(table);
}

}  // namespace ringside::GameWork::Data
