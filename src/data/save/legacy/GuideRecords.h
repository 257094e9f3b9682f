#pragma once

#include "data/save/Record.h"

namespace ringside {

enum class GuideStatu { Todo, Doing, Done };

/// An item of the older tutorial and its progress.
struct GuideItemData {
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
    int statu = 0;  // A `GuideStatu`.

    void SetStatu(GuideStatu guideStatu) { statu = static_cast<int>(guideStatu); }
};
BOOST_DESCRIBE_STRUCT(GuideItemData, (),
                      (id, conditionType, conditionParma, conditionParma1, IsNeedOpenUI, UIStr, guideArrowPos, tag,
                       moduleId, ArrowTime, statu))

namespace OlderGuide {
/// The saved list of `GuideItemData`.
struct GuideData {
    RecordList<GuideItemData> guideList;
};
BOOST_DESCRIBE_STRUCT(GuideData, (), (guideList))
}  // namespace OlderGuide

}  // namespace ringside
