#pragma once

#include "data/save/Record.h"

namespace ringside {

enum class StarState { None, CanInvite, GoTheWay, CountDown };

/// A world and whether it is open.
struct MatchItemData {
    int id = 0;
    std::string name;
    std::string icon;
    std::string condition;
    std::vector<int> position;
    std::string mathRes;
    int needReferee = 0;
    int needRingGirl = 0;
    int boxerRes = 0;
    int level = 0;
    std::vector<double> myBoxerOrignalPos;
    std::vector<double> enemyOrignalPos;
    std::vector<double> myBoxerEndPos;
    std::vector<double> enemyEndPos;
    std::vector<double> refereeOrignalPos;
    std::vector<double> refereeEndPos;
    std::vector<double> babyOrignalPos;
    std::vector<double> babyEndPos;
    bool isOpen = false;
};
BOOST_DESCRIBE_STRUCT(MatchItemData, (),
                      (id, name, icon, condition, position, mathRes, needReferee, needRingGirl, boxerRes, level,
                       myBoxerOrignalPos, enemyOrignalPos, myBoxerEndPos, enemyEndPos, refereeOrignalPos, refereeEndPos,
                       babyOrignalPos, babyEndPos, isOpen))

/// The saved list of `MatchItemData`.
struct MatchData {
    RecordList<MatchItemData> matchList;
};
BOOST_DESCRIBE_STRUCT(MatchData, (), (matchList))

/// The current rival of the world `type`.
struct MatchMessageItemData {
    int type = 0;
    int id = 0;
    int level = 0;
    std::string power;
    std::string reward;
    int boxerId = 0;
};
BOOST_DESCRIBE_STRUCT(MatchMessageItemData, (), (type, id, level, power, reward, boxerId))

/// The saved list of `MatchMessageItemData`.
struct MatchMessageData {
    RecordList<MatchMessageItemData> messageList;
};
BOOST_DESCRIBE_STRUCT(MatchMessageData, (), (messageList))

/// A world's star boxer; `param` is the seconds left of the stay.
struct StarBoxerItemData {
    int id = 0;
    std::int64_t param = 0;
    StarState State = StarState::None;
};
BOOST_DESCRIBE_STRUCT(StarBoxerItemData, (), (id, param, State))

/// The saved list of `StarBoxerItemData`.
struct StarBoxerData {
    RecordList<StarBoxerItemData> starBoxerList;
};
BOOST_DESCRIBE_STRUCT(StarBoxerData, (), (starBoxerList))

/// A tier of boxer and whether it is signed.
struct ReplaceBoxerItemData {
    int matchId = 0;
    int id = 0;
    int boxerId = 0;
    double mu = 0;
    std::string cost;
    int surperMoney = 0;
    bool gain = false;
};
BOOST_DESCRIBE_STRUCT(ReplaceBoxerItemData, (), (matchId, id, boxerId, mu, cost, surperMoney, gain))

/// The saved list of `ReplaceBoxerItemData`.
struct ReplaceBoxerData {
    RecordList<ReplaceBoxerItemData> replaceBoxerList;
};
BOOST_DESCRIBE_STRUCT(ReplaceBoxerData, (), (replaceBoxerList))

}  // namespace ringside
