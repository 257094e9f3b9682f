/*
 * Declares the rows of the world, match and progress tables. Each struct is paired with a
 * description of its fields, from which the loader takes the JSON column names, and with a Table
 * alias keyed by the int `id`.
 */
#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// A world and the positions in its ring.
struct std_match_data {
    int id = 0;
    std::string name;
    std::string icon;
    std::string condition;
    std::vector<int> position;
    std::string mathRes;
    int needReferee = 0;
    int needRingGirl = 0;
    int level = 0;
    int boxerRes = 0;
    // The loader accepts any number of items in these position arrays, so code that indexes them
    // has to check the size.
    std::vector<double> myBoxerOrignalPos;
    std::vector<double> enemyOrignalPos;
    std::vector<double> myBoxerEndPos;
    std::vector<double> enemyEndPos;
    std::vector<double> refereeOrignalPos;
    std::vector<double> refereeEndPos;
    std::vector<double> babyOrignalPos;
    std::vector<double> babyEndPos;
};
// Spellings such as mathRes and myBoxerOrignalPos are also the column names; renaming a field
// means renaming its column in the JSON.
BOOST_DESCRIBE_STRUCT(std_match_data, (),
                      (id, name, icon, condition, position, mathRes, needReferee, needRingGirl, level, boxerRes,
                       myBoxerOrignalPos, enemyOrignalPos, myBoxerEndPos, enemyEndPos, refereeOrignalPos, refereeEndPos,
                       babyOrignalPos, babyEndPos))
using std_match = Table<std_match_data>;

/// A world's purse factor and energy colour.
struct std_world_data {
    int id = 0;
    int tomoney = 0;
    std::string wroldColor;
};
BOOST_DESCRIBE_STRUCT(std_world_data, (), (id, tomoney, wroldColor))
using std_world = Table<std_world_data>;

/// One step of the ladder of rivals.
struct std_matchMessage_data {
    int id = 0;
    int level = 0;
    // A text, so the JSON value must be quoted: a bare number does not fit and stops the load.
    std::string power;
    std::string reward;
    int boxerId = 0;
};
BOOST_DESCRIBE_STRUCT(std_matchMessage_data, (), (id, level, power, reward, boxerId))
using std_matchMessage = Table<std_matchMessage_data>;

/// A milestone on the progress bar of the main screen.
struct std_gameProgress_data {
    int id = 0;
    // Quoted in the JSON like power above, while minState and maxState have to be bare whole
    // numbers.
    std::string cost;
    int minState = 0;
    int maxState = 0;
    std::string des;
};
BOOST_DESCRIBE_STRUCT(std_gameProgress_data, (), (id, cost, minState, maxState, des))
using std_gameProgress = Table<std_gameProgress_data>;

}  // namespace ringside::GameWork::Data
