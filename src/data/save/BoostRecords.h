#pragma once

#include "data/save/Record.h"

namespace ringside {

/// A boost of the world `type`; `param` is its seconds left.
struct BoostItemData {
    int type = 0;
    int id = 0;
    int param = 0;
    bool isOpen = false;
};
BOOST_DESCRIBE_STRUCT(BoostItemData, (), (type, id, param, isOpen))

/// The saved list of `BoostItemData`.
struct BoostData {
    RecordList<BoostItemData> boostList;
};
BOOST_DESCRIBE_STRUCT(BoostData, (), (boostList))

/// The next advertisement step of the world `type`.
struct WatchAdsItemData {
    int type = 0;
    int id = 0;
    int param = 0;
    std::string icon;
};
BOOST_DESCRIBE_STRUCT(WatchAdsItemData, (), (type, id, param, icon))

/// The saved list of `WatchAdsItemData`.
struct WatchAdsData {
    RecordList<WatchAdsItemData> watchAdsList;
};
BOOST_DESCRIBE_STRUCT(WatchAdsData, (), (watchAdsList))

/// The seconds left of a world's advertisement speed-up.
struct WatchAdsParamTimeItemData {
    int id = 0;
    int param = 0;
};
BOOST_DESCRIBE_STRUCT(WatchAdsParamTimeItemData, (), (id, param))

/// The saved list of `WatchAdsParamTimeItemData`.
struct WatchAdsParamTimeData {
    RecordList<WatchAdsParamTimeItemData> watchTimeList;
};
BOOST_DESCRIBE_STRUCT(WatchAdsParamTimeData, (), (watchTimeList))

}  // namespace ringside
