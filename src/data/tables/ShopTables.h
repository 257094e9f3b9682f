#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// A boost for sale; its id is its multiplier.
struct std_boost_data {
    int id = 0;
    int param = 0;  // Seconds.
    int price = 0;
    std::string boostICON;
    std::string describe;
};
BOOST_DESCRIBE_STRUCT(std_boost_data, (), (id, param, price, boostICON, describe))
using std_boost = Table<std_boost_data>;

/// A money pack, worth `moneyTime` seconds of income.
struct std_buyMoney_data {
    int id = 0;
    int moneyTime = 0;
    int price = 0;
    std::string describe;
    std::string boostICON;
};
BOOST_DESCRIBE_STRUCT(std_buyMoney_data, (), (id, moneyTime, price, describe, boostICON))
using std_buyMoney = Table<std_buyMoney_data>;

/// One of the day's advertisement steps.
struct std_watchAds_data {
    int id = 0;
    int param = 0;  // Seconds of speed-up.
    std::string icon;
};
BOOST_DESCRIBE_STRUCT(std_watchAds_data, (), (id, param, icon))
using std_watchAds = Table<std_watchAds_data>;

/// A prize of the lucky wheel.
struct std_luckyWheel_data {
    int id = 0;
    std::string name;
    int addUp = 0;
    int immediatelyGain = 0;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(std_luckyWheel_data, (), (id, name, addUp, immediatelyGain, weight))
using std_luckyWheel = Table<std_luckyWheel_data>;

}  // namespace ringside::GameWork::Data
