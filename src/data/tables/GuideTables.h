/*
 * Declares the rows of two tutorial tables and describes their fields, so that the loader can fill
 * them from JSON columns by name.
 */
#pragma once

#include "data/tables/Table.h"

namespace ringside::GameWork::Data {

/// One step of the tutorial.
struct std_SysGuideConfig_data {
    int id = 0;
    int GuideType = 0;
    std::string GuideArgs1;
    std::vector<int> GuideArgs2;
    int UseBlackBg = 0;
    int OpenType = 0;
    std::vector<std::string> OpenArgs;
    std::string OverEvent;
    int GuideCount = 0;
    std::vector<int> OpenFunId;
    std::string ReporterStr;
};
// The loader takes the column names from this list: a field left out is never filled, and its
// column is reported as unknown.
BOOST_DESCRIBE_STRUCT(std_SysGuideConfig_data, (),
                      (id, GuideType, GuideArgs1, GuideArgs2, UseBlackBg, OpenType, OpenArgs, OverEvent, GuideCount,
                       OpenFunId, ReporterStr))
using std_SysGuideConfig = Table<std_SysGuideConfig_data>;

/// One item of the older tutorial.
struct std_guideConfig_data {
    // Stays the first field, because FillDic keys by the first one when it is an int;
    // conditionType put ahead of it would become the key.
    int id = 0;
    int conditionType = 0;
    int conditionParma = 0;
    int conditionParma1 = 0;
    int IsNeedOpenUI = 0;
    std::string UIStr;
    std::vector<double> guideArrowPos;
    std::string tag;
    int moduleId = 0;
    int ArrowTime = 0;
};
BOOST_DESCRIBE_STRUCT(std_guideConfig_data, (),
                      (id, conditionType, conditionParma, conditionParma1, IsNeedOpenUI, UIStr, guideArrowPos, tag,
                       moduleId, ArrowTime))
using std_guideConfig = Table<std_guideConfig_data>;

}  // namespace ringside::GameWork::Data
