#pragma once

#include "data/json/JsonMapping.h"
#include "data/save/UserDataPrefs.h"

namespace ringside {

/// The container of the save files that boxers, buffs and super employees keep for themselves.
template <class Item>
struct SavedList {
    std::vector<std::shared_ptr<Item>> datas;

    /// Empty when the file is absent or unreadable.
    static std::vector<std::shared_ptr<Item>> Read(const char* file) {
        const auto saved = UserDataPrefs::ReadSingleData<SavedList>(file);
        return saved ? saved->datas : std::vector<std::shared_ptr<Item>>{};
    }

    static void Write(const RecordMap<Item>& records, const char* file) {
        SavedList list;
        for (const auto& [key, record] : records) list.datas.push_back(record);
        UserDataPrefs::SaveSingleData(list, file);
    }

    BOOST_DESCRIBE_CLASS(SavedList, (), (datas), (), ())
};

}  // namespace ringside
