#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// An item of the older shop.
struct std_flyAnimData_data {
    std::string backGround;
    int type = 0;
    int id = 0;
    std::int64_t time = 0;
    std::int64_t spendMoney = 0;
    std::int64_t getMoney = 0;
    std::string name;
    std::int64_t openSpend = 0;
    std::string shopImg;
    int level = 0;
    int maxLevel = 0;
    int lightDot = 0;
};
BOOST_DESCRIBE_STRUCT(std_flyAnimData_data, (),
                      (backGround, type, id, time, spendMoney, getMoney, name, openSpend, shopImg, level, maxLevel,
                       lightDot))
using std_flyAnimData = Table<std_flyAnimData_data>;

/// The gift of one sign-in day.
struct std_signIN_data {
    int id = 0;
    int objectID = 0;
    int num = 0;
    std::vector<int> extra;
};
BOOST_DESCRIBE_STRUCT(std_signIN_data, (), (id, objectID, num, extra))
using std_signIN = Table<std_signIN_data>;

/// A backpack item.
struct std_object_data {
    int id = 0;
    std::string desc;
    int factor = 0;
    std::vector<int> propOne;
    std::vector<int> propTwo;
    std::vector<int> propThree;
};
BOOST_DESCRIBE_STRUCT(std_object_data, (), (id, desc, factor, propOne, propTwo, propThree))
using std_object = Table<std_object_data>;

/// A ring girl of the older shop.
struct std_ringGirl_data {
    int id = 0;
    std::string name;
    int layer = 0;
    int stage = 0;
    std::string icon;
    std::vector<double> function;
    int maxProp = 0;
};
BOOST_DESCRIBE_STRUCT(std_ringGirl_data, (), (id, name, layer, stage, icon, function, maxProp))
using std_ringGirl = Table<std_ringGirl_data>;

/// The price of one ring girl's level.
struct std_ringGirlCost_data {
    int id = 0;
    int level = 0;
    int layer = 0;
    std::vector<int> cost;
};
BOOST_DESCRIBE_STRUCT(std_ringGirlCost_data, (), (id, level, layer, cost))
using std_ringGirlCost = Table<std_ringGirlCost_data>;

/// A boss of the mini game.
struct std_killBOSS_data {
    int id = 0;
    int incomeSEC = 0;
    std::vector<int> bossHP;
    int countTIME = 0;
    std::string bossICON;
    std::string bossNAME;
};
BOOST_DESCRIBE_STRUCT(std_killBOSS_data, (), (id, incomeSEC, bossHP, countTIME, bossICON, bossNAME))
using std_killBOSS = Table<std_killBOSS_data>;

/// A floor of the older shop.
struct std_level_data {
    int id = 0;
    int factor = 0;
    int floor = 0;
};
BOOST_DESCRIBE_STRUCT(std_level_data, (), (id, factor, floor))
using std_level = Table<std_level_data>;

/// A random visitor and its reward.
struct std_randomEVENT_data {
    int id = 0;
    std::vector<int> rewardTYPE;
    std::vector<int> objectNUM;
    int modelTYPE = 0;
    int moveTYPE = 0;
};
BOOST_DESCRIBE_STRUCT(std_randomEVENT_data, (), (id, rewardTYPE, objectNUM, modelTYPE, moveTYPE))
using std_randomEVENT = Table<std_randomEVENT_data>;

/// An opponent of the older bout.
struct std_enemyBoxer_data {
    int id = 0;
    std::string name;
    std::string icon;
    std::string modelRes;
    std::vector<int> property;
};
BOOST_DESCRIBE_STRUCT(std_enemyBoxer_data, (), (id, name, icon, modelRes, property))
using std_enemyBoxer = Table<std_enemyBoxer_data>;

/// A kind of match.
struct std_matchType_data {
    int id = 0;
    int type = 0;
};
BOOST_DESCRIBE_STRUCT(std_matchType_data, (), (id, type))
using std_matchType = Table<std_matchType_data>;

/// A box of items.
struct std_propBOX_data {
    int id = 0;
    std::vector<double> itemID;
    int itemNUM = 0;
    int price = 0;
    std::string picture;
};
BOOST_DESCRIBE_STRUCT(std_propBOX_data, (), (id, itemID, itemNUM, price, picture))
using std_propBOX = Table<std_propBOX_data>;

/// A slice of the older wheel.
struct std_wheel_data {
    int id = 0;
    int multi = 0;
};
BOOST_DESCRIBE_STRUCT(std_wheel_data, (), (id, multi))
using std_wheel = Table<std_wheel_data>;

}  // namespace ringside::GameWork::Data
