#pragma once

#include "data/save/Record.h"

namespace ringside {

/// The wallet and the few figures that belong to no world.
struct PrefData {
    std::string money;
    int needGuide = 0;
    int boosyBuyFirst = 0;
    int stone = 0;
    double saveTime = 0;
    int curMatchId = 0;
    int luckyWheelAddUp = 0;
    int dayGiftTime = 0;
    double dayGiftOverTime = 0;
    /// The time zone of the saved times, in seconds ahead of universal time; none in saves from before it was kept.
    std::optional<int> clockZone;
};
BOOST_DESCRIBE_STRUCT(PrefData, (),
                      (money, needGuide, boosyBuyFirst, stone, saveTime, curMatchId, luckyWheelAddUp, dayGiftTime,
                       dayGiftOverTime, clockZone))

/// What a world has earned while the player was elsewhere.
struct OffLineItemData {
    int id = 0;
    std::string money;
    double timeOffect = 0;
};
BOOST_DESCRIBE_STRUCT(OffLineItemData, (), (id, money, timeOffect))

/// The saved list of `OffLineItemData`.
struct OffLineMoneyData {
    RecordList<OffLineItemData> offLineMoneyList;
};
BOOST_DESCRIBE_STRUCT(OffLineMoneyData, (), (offLineMoneyList))

/// A world's stored energy.
struct SaveEItemData {
    int id = 0;
    std::string saveE;
};
BOOST_DESCRIBE_STRUCT(SaveEItemData, (), (id, saveE))

/// The saved list of `SaveEItemData`.
struct SaveEData {
    RecordList<SaveEItemData> saveEList;
};
BOOST_DESCRIBE_STRUCT(SaveEData, (), (saveEList))

/// Whether a feature has opened.
struct ModuleItemData {
    int id = 0;
    bool isopen = false;
};
BOOST_DESCRIBE_STRUCT(ModuleItemData, (), (id, isopen))

/// The saved list of `ModuleItemData`.
struct ModuleData {
    RecordList<ModuleItemData> moduleList;
};
BOOST_DESCRIBE_STRUCT(ModuleData, (), (moduleList))

}  // namespace ringside
