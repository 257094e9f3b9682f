#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// A piece of music or a sound effect.
struct std_audio_data {
    int Id = 0;
    int Atype = 0;
    int Ptype = 0;
    int StartTime = 0;
    int EndTime = 0;
    int Vol = 0;
    std::string ResPath;
};
BOOST_DESCRIBE_STRUCT(std_audio_data, (), (Id, Atype, Ptype, StartTime, EndTime, Vol, ResPath))
using std_audio = Table<std_audio_data>;

/// One text in both languages.
struct std_language_data {
    std::string key;
    std::string ch;
    std::string en;
};
BOOST_DESCRIBE_STRUCT(std_language_data, (), (key, ch, en))
using std_language = Table<std_language_data, std::string>;

/// The name of the unit ten to the power `id`.
struct std_largeNum_data {
    int id = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(std_largeNum_data, (), (id, name))
using std_largeNum = Table<std_largeNum_data>;

/// A named setting.
struct std_systemConfig_data {
    std::string key;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(std_systemConfig_data, (), (key, value))
using std_systemConfig = Table<std_systemConfig_data, std::string>;

/// A feature that opens during play.
struct std_moduleOpenConfig_data {
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(std_moduleOpenConfig_data, (), (id))
using std_moduleOpenConfig = Table<std_moduleOpenConfig_data>;

}  // namespace ringside::GameWork::Data
