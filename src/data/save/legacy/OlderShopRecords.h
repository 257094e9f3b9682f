#pragma once

#include "data/save/Record.h"

namespace ringside {

/// A sign-in day and whether its gifts were taken.
struct SignDataItem {
    int id = 0;
    int objectID = 0;
    int num = 0;
    std::vector<int> extra;
    bool gain = false;
    bool extraGain = false;
};
BOOST_DESCRIBE_STRUCT(SignDataItem, (), (id, objectID, num, extra, gain, extraGain))

/// The saved list of `SignDataItem`.
struct SignData {
    RecordList<SignDataItem> signIdList;
};
BOOST_DESCRIBE_STRUCT(SignData, (), (signIdList))

/// A floor of the older shop.
struct LevelItemData {
    int id = 0;
    int factor = 0;
    bool isOpen = false;
    bool isChoose = false;
    bool isUnlock = false;
    int floor = 0;
};
BOOST_DESCRIBE_STRUCT(LevelItemData, (), (id, factor, isOpen, isChoose, isUnlock, floor))

/// The saved list of `LevelItemData`.
struct LevelData {
    RecordList<LevelItemData> levelItemList;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (levelItemList))

/// A stack of items in the backpack.
struct BackpackItemData {
    int id = 0;
    std::string desc;
    int factor = 0;
    std::vector<int> propOne;
    std::vector<int> propTwo;
    std::vector<int> propThree;
    int number = 0;
};
BOOST_DESCRIBE_STRUCT(BackpackItemData, (), (id, desc, factor, propOne, propTwo, propThree, number))

/// The saved list of `BackpackItemData`.
struct BackPackData {
    RecordList<BackpackItemData> backpackItemsList;
};
BOOST_DESCRIBE_STRUCT(BackPackData, (), (backpackItemsList))

/// A boss and whether it was beaten.
struct KillBossDataItem {
    int id = 0;
    int incomeSEC = 0;
    std::vector<int> bossHP;
    int countTIME = 0;
    std::string bossICON;
    std::string bossNAME;
    bool haveKilled = false;
};
BOOST_DESCRIBE_STRUCT(KillBossDataItem, (), (id, incomeSEC, bossHP, countTIME, bossICON, bossNAME, haveKilled))

/// The saved list of `KillBossDataItem`.
struct KillBossData {
    RecordList<KillBossDataItem> killBossDataList;
};
BOOST_DESCRIBE_STRUCT(KillBossData, (), (killBossDataList))

/// A ring girl and her level.
struct RingGirlItemData {
    int id = 0;
    std::string name;
    int layer = 0;
    int stage = 0;
    std::string icon;
    int maxProp = 0;
    bool gain = false;
    int levelOne = 0;
    std::vector<double> function;
};
BOOST_DESCRIBE_STRUCT(RingGirlItemData, (), (id, name, layer, stage, icon, maxProp, gain, levelOne, function))

// The buffs have a record of the same name, so this one needs its namespace spelt out.
namespace OlderShop {
/// The saved list of `RingGirlItemData`.
struct BuffData {
    RecordList<RingGirlItemData> ringGrilList;
};
BOOST_DESCRIBE_STRUCT(BuffData, (), (ringGrilList))
}  // namespace OlderShop

/// A boxer of the older shop; no file holds it.
struct BoxItemData {
    int id = 0;
    std::string name;
    std::string icon;
    std::string modelRes;
    int property = 0;
    int sex = 0;
    int index = 0;
    bool gain = false;
};
BOOST_DESCRIBE_STRUCT(BoxItemData, (), (id, name, icon, modelRes, property, sex, index, gain))

/// The saved list of `BoxItemData`.
struct BoxerData {
    RecordList<BoxItemData> boxerList;
};
BOOST_DESCRIBE_STRUCT(BoxerData, (), (boxerList))

}  // namespace ringside
