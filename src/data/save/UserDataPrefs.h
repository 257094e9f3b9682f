#pragma once

#include <functional>

#include "data/ConstPath.h"
#include "data/FirstField.h"
#include "data/json/Json.h"
#include "data/save/Record.h"
#include "data/save/SaveRules.h"

namespace ringside {

struct BackpackItemData;
struct BioLabItemData;
struct BoostItemData;
struct BoxItemData;
struct GuideItemData;
struct KillBossDataItem;
struct LevelItemData;
struct MatchItemData;
struct MatchMessageItemData;
struct ModuleItemData;
struct OffLineItemData;
struct PipeItemData;
struct ReplaceBoxerItemData;
struct RingGirlItemData;
struct SaveEItemData;
struct SignDataItem;
struct StarBoxerItemData;
struct UserVariable;
struct WatchAdsItemData;
struct WatchAdsParamTimeItemData;

/// The save files in memory, each keyed by its items' first field.
struct SaveMaps {
    SaveMap<MatchItemData> matchDataDic;
    SaveMap<MatchMessageItemData> matchMessageDic;
    SaveMap<BioLabItemData> bioLabDic;
    SaveMap<PipeItemData> pipeDic;
    SaveMap<WatchAdsItemData> watchAdsList;
    SaveMap<WatchAdsParamTimeItemData> watchTimeDic;
    SaveMap<StarBoxerItemData> starBoxerDic;
    SaveMap<ModuleItemData> moduleDic;
    SaveMap<OffLineItemData> offLineDic;
    SaveMap<SaveEItemData> saveEDic;
    TwoLevelSaveMap<BoostItemData> boostDic;                // By world, then boost.
    TwoLevelSaveMap<ReplaceBoxerItemData> replaceBoxerDic;  // By world, then tier.

    // The older shop and the older tutorial.
    SaveMap<UserVariable> userDataDic;
    SaveMap<SignDataItem> signDataDic;
    SaveMap<LevelItemData> levelDataDic;
    SaveMap<BackpackItemData> backpackDic;
    SaveMap<KillBossDataItem> killBossDataDic;
    SaveMap<BoxItemData> boxerDataDic;
    SaveMap<GuideItemData> guideDic;
    TwoLevelSaveMap<RingGirlItemData> ringGrilDataDic;  // By stage, then layer.
};

/// A part of the game that keeps a save file of its own.
struct SaveHolder {
    std::function<void()> ReadLocalData;
    std::function<void()> SaveLocalData;
};

/// The hub of the saved game. Every `path` is a file name in the save folder, from `ConstPath`.
class UserDataPrefs {
public:
    static SaveMaps& Maps();

    /// Holders are read and saved in the order in which they were added, which must be before `OnInit`.
    static void AddHolder(SaveHolder holder);

    static void OnInit();
    static void ReadData();
    static void AddSaveListener();
    static void CheckUseByTime(int id, int time);

    /// A save point: writes the holders' files and the older shop's, and flushes all that was written to disk, at the
    /// end of the step when one is under way.
    /// Does nothing until `ReadData` has finished, so that an early quit cannot wipe the saved game.
    static void OnSave();

    static void ReadBoostData();
    static void ReadRingGrilData();
    static void ReadReplaceData();
    static void SaveBoostData();
    static void SaveRingGrilData();
    static void SaveReplaceBoxerData();

    /// Null when the file is absent or unreadable; an unreadable one is set aside as "<name>.damaged".
    /// The records that break the rules of their kind (SaveRules.h) are mended or left out; the file as it was is
    /// then set aside in the same way and the mended one written in its place.
    template <class T>
    static std::shared_ptr<T> ReadSingleData(const std::string& path) {
        const std::string text = ReadText(path);
        auto record = Json::ToObject<T>(text);
        if (!record) {
            if (!text.empty()) SetAside(path);
            return record;
        }
        std::vector<std::string> replaced;
        const bool isUsable = SaveRules::MendFile(*record, replaced);
        if (replaced.empty()) return record;
        KeepMended(path, replaced, isUsable ? Json::ToJson(*record) : std::string{});
        return isUsable ? record : nullptr;
    }

    /// For a file in a form of its owner's own: applies the rules of its kind to a record that was read from it, as
    /// `ReadSingleData` does. False when the record cannot be used; each rule that it broke is added to `replaced`.
    template <class Record>
    static bool Mend(Record& record, std::vector<std::string>& replaced) {
        return SaveRules::Mend(record, replaced);
    }

    /// Logs what was replaced and keeps the file as it was beside as "<name>.damaged". A mended text replaces the file
    /// when it is written, so the file is copied aside rather than moved; with no usable record it is moved aside.
    static void KeepMended(const std::string& path, const std::vector<std::string>& replaced, const std::string& text);

    /// Whether the file held records that the game could not use when it was read, so that its owner should make
    /// first-run records for those it lacks.
    static bool WasMended(const std::string& path);

    template <class T>
    static void SaveSingleData(const T& data, const std::string& path) {
        WriteText(path, Json::ToJson(data));
    }

    /// Writes a newly made record when there is none.
    template <class T>
    static void Save(const std::shared_ptr<T>& data, const std::string& path) {
        SaveSingleData(data ? *data : T{}, path);
    }

    /// The items of the list file whose container is T.
    template <class T>
    static auto ReadItems(const std::string& path) {
        const auto container = ReadSingleData<T>(path);
        T empty;
        auto& list = FirstField(container ? *container : empty);
        if (!list) list.emplace();
        return std::move(*list);
    }

    /// Writes items as the list file whose container is T.
    template <class T, class V>
    static void SaveItems(std::vector<std::shared_ptr<V>> items, const std::string& path) {
        SaveSingleData(T{std::move(items)}, path);
    }

    /// Adds a list file's items to the map, which is made when null.
    template <class T, class V>
    static void ReadTestData(SaveMap<V>& dic, const std::string& path) {
        if (!dic) dic = std::make_shared<RecordMap<V>>();
        for (const auto& item : ReadItems<T>(path)) (*dic)[FirstField(*item)] = item;
    }

    /// Leaves the file alone when the map was never read.
    template <class T, class V>
    static void SaveData(const SaveMap<V>& dic, const std::string& path) {
        if (!dic) return;
        std::vector<std::shared_ptr<V>> items;
        for (const auto& [key, item] : *dic) items.push_back(item);
        SaveItems<T>(std::move(items), path);
    }

    /// Deletes the file and empties its map.
    template <class V>
    static void ClearLevelData(const std::string& path, const SaveMap<V>& dic) {
        Delete(path);
        if (dic) dic->clear();
    }

    // The variable store. Its file is never read back, so a value lasts until the game ends.
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);

private:
    static std::string ReadText(const std::string& path);
    static void WriteText(const std::string& path, const std::string& text);
    static void SetAside(const std::string& path);
    static void Delete(const std::string& path);
};

}  // namespace ringside
