#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// The name and looks of one of the club's boxers.
struct std_boxer_data {
    int id = 0;
    std::string name;
    std::string icon;
    std::string modelRes;
    std::string desc;
    int sex = 0;
};
BOOST_DESCRIBE_STRUCT(std_boxer_data, (), (id, name, icon, modelRes, desc, sex))
using std_boxer = Table<std_boxer_data>;

/// The name and looks of a rival.
struct std_rivalBoxer_data {
    int id = 0;
    std::string name;
    std::string icon;
    std::string modelRes;
    int sex = 0;
};
BOOST_DESCRIBE_STRUCT(std_rivalBoxer_data, (), (id, name, icon, modelRes, sex))
using std_rivalBoxer = Table<std_rivalBoxer_data>;

/// A tier of boxer that a world's club can sign. The key map holds only the last tier of each world.
struct std_replaceBoxer_data {
    int matchId = 0;
    int id = 0;
    int boxerId = 0;
    double mu = 0;
    std::string cost;
    int surperMoney = 0;
};
BOOST_DESCRIBE_STRUCT(std_replaceBoxer_data, (), (matchId, id, boxerId, mu, cost, surperMoney))
using std_replaceBoxer = Table<std_replaceBoxer_data>;

/// A boxer who gains experience in the ring.
struct std_boxerPerson_data {
    int id = 0;
    int unLockId = 0;
    int infoId = 0;
    int multiple = 0;
    int addMultiple = 0;
    int maxLv = 0;
};
BOOST_DESCRIBE_STRUCT(std_boxerPerson_data, (), (id, unLockId, infoId, multiple, addMultiple, maxLv))
using std_boxerPerson = Table<std_boxerPerson_data>;

/// One level of a boxer person; the id is person x 1000 + level.
struct std_boxerPersonLevle_data {
    int id = 0;
    std::string MaxExp;
    std::string RewardGolds;
};
BOOST_DESCRIBE_STRUCT(std_boxerPersonLevle_data, (), (id, MaxExp, RewardGolds))
using std_boxerPersonLevle = Table<std_boxerPersonLevle_data>;

}  // namespace ringside::GameWork::Data
