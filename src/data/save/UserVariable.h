/*
 * Defines one record that serves both as a shop item and as a named value, and a list of such
 * records for saving. The BuildVariable overloads fill in the key and value fields and leave the
 * rest at their defaults. The describe lines give the member names to Boost.Describe, so a new
 * field must be added there to be seen through it.
 */
#pragma once

#include "data/save/Record.h"

namespace ringside {

/// An item of the older shop, or a named value of the variable store.
struct UserVariable {
    int type = 0;
    int id = 0;
    // Empty optionals keep "not set" distinct from an empty text, whereas an unset IntVar or
    // FloatVar is simply 0.
    std::optional<std::string> Key;
    std::optional<std::string> StrVar;
    int IntVar = 0;
    float FloatVar = 0;
    std::optional<std::string> backGround;
    float time = 0;
    std::optional<std::vector<double>> moneyRelevant;
    std::optional<std::vector<double>> indexRelated;
    std::optional<std::string> name;
    std::optional<std::string> shopImg;
    int level = 0;
    int maxLevel = 0;
    std::optional<std::vector<int>> lightDot;
    double timeStamp = 0;
    bool isOpen = false;
    bool isComplete = false;
    bool isAutoCollect = false;

    static UserVariable BuildVariable(const std::string& key, const std::string& strVar) {
        return {.Key = key, .StrVar = strVar};
    }
    static UserVariable BuildVariable(const std::string& key, int intVar) { return {.Key = key, .IntVar = intVar}; }
    // A fractional literal needs its f suffix: 1.5f picks this overload, while a plain 1.5 is
    // ambiguous between int and float.
    static UserVariable BuildVariable(const std::string& key, float floatVar) {
        return {.Key = key, .FloatVar = floatVar};
    }
    static UserVariable BuildVariable(const std::string& key, const std::string& strVar, int intVar, float floatVar) {
        return {.Key = key, .StrVar = strVar, .IntVar = intVar, .FloatVar = floatVar};
    }
};
BOOST_DESCRIBE_STRUCT(UserVariable, (),
                      (type, id, Key, StrVar, IntVar, FloatVar, backGround, time, moneyRelevant, indexRelated, name,
                       shopImg, level, maxLevel, lightDot, timeStamp, isOpen, isComplete, isAutoCollect))

/// The saved list of `UserVariable`.
struct UserData {
    RecordList<UserVariable> UserDataList;
};
BOOST_DESCRIBE_STRUCT(UserData, (), (UserDataList))

}  // namespace ringside
