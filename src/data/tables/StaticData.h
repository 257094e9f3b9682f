#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

enum class ConfigType {
    std_audio = 0,
    std_language = 1,
    std_modelData = 2,
    std_signIN = 3,
    std_object = 4,
    std_ringGirl = 5,
    std_killBOSS = 6,
    std_level = 7,
    std_randomEVENT = 8,
    std_boost = 9,
    std_propBOX = 10,
    std_wheel = 12,
    std_systemConfig = 13,
    std_ringGirlCost = 14,
    std_largeNum = 15,
    std_matchType = 16,
    std_match = 17,
    std_boxer = 18,
    std_enemyBoxer = 19,
    std_pipe = 20,
    std_Room = 21,
    std_matchMessage = 22,
    std_GroupRoom = 23,
    std_RoomInterval = 24,
    std_RoomResearch = 25,
    std_employee = 26,
    std_employeeCost = 27,
    std_employeeSkill = 28,
    std_BioLab = 29,
    std_BioLabInterval = 30,
    std_PipeInterval = 31,
    std_rivalBoxer = 32,
    std_buyMoney = 33,
    std_watchAds = 34,
    std_employeeName = 35,
    std_moduleOpenConfig = 36,
    std_guideConfig = 37,
    std_replaceBoxer = 38,
    std_world = 39,
    std_SysGuideConfig = 40,
    std_luckyWheel = 41,
    std_SuperEmployee = 42,
    std_SuperEmployeeSkill = 43,
    std_SuperEmployeeSkillLevel = 44,
    std_boxerPerson = 45,
    std_boxerPersonLevle = 46,
    std_gameProgress = 47,
};

/// Where a registered table is found, and the kind under which it is kept.
struct ConfigAttribute {
    std::string AssetPath;
    ConfigType CType;
};

/// The registry of the tables that are looked up by kind: the sounds and the texts.
class StaticData {
public:
    static void OnInit();
    static void OnDispose();

    /// Loads a table without its key map, replacing an earlier one of the same kind.
    template <class T>
    static void AddOneConfig(const ConfigAttribute& attribute) {
        Store(attribute.CType, StaticDataLoader::ResourcesLoadData<T>(attribute.AssetPath, false));
    }

    static std::shared_ptr<IConfigData> GetConfigData(ConfigType ctype);

    template <class Row>
    static RowPtr<Row> GetData(ConfigType ctype, int key) {
        return Find<Table<Row>>(ctype, key);
    }

    template <class Row>
    static RowPtr<Row> GetData(ConfigType ctype, const std::string& key) {
        return Find<Table<Row, std::string>>(ctype, key);
    }

    /// Null when no table with these rows is registered under the kind.
    template <class Row, class Key = int>
    static const std::vector<RowPtr<Row>>* GetDataList(ConfigType ctype) {
        const auto table = std::dynamic_pointer_cast<Table<Row, Key>>(GetConfigData(ctype));
        return table ? &table->varList : nullptr;
    }

private:
    static void Store(ConfigType ctype, std::shared_ptr<IConfigData> table);

    template <class T>
    static RowPtr<typename T::RowType> Find(ConfigType ctype, const typename T::KeyType& key) {
        const auto table = std::dynamic_pointer_cast<T>(GetConfigData(ctype));
        if (!table) return nullptr;
        if (table->varDic.empty()) table->FillDic();
        return table->GetData(key);
    }
};

}  // namespace ringside::GameWork::Data
