#pragma once

#include "data/save/SaveRules.h"
#include "data/tables/GuideTables.h"

namespace ringside::Guidesystem {

enum class EGuideState { Lock, Active, Runing, Over };
/// A line of the coach, a camera move, arrows, a message on the bus, or nothing.
enum class EGuide { Diglog, MoveCamera, DiglogClick, SendEvent, NullFram };
/// What opens a guide: other guides being over, the first world's room count, or a start event.
enum class EGuideOpen { GuideOver, RoomCount, Event };

/// The progress of one guide, with its row of the table.
class GuideData {
public:
    int SID = 0;
    EGuideState state = EGuideState::Lock;
    EGuide eGuide = EGuide::Diglog;
    EGuideOpen guideOpen = EGuideOpen::GuideOver;
    /// The runs that are still needed.
    int GuideCount = 0;

    void SetConfig(RowPtr<std_SysGuideConfig_data> row) {
        eGuide = static_cast<EGuide>(row->GuideType);
        guideOpen = static_cast<EGuideOpen>(row->OpenType);
        SID = row->id;
        config = std::move(row);
    }
    /// False for a saved guide that the table no longer has. Nothing below may be asked of such a one.
    bool HasConfig() const { return config != nullptr; }

    const std::string& GuideArgs1() const { return config->GuideArgs1; }
    const std::vector<int>& GuideArgs2() const { return config->GuideArgs2; }
    bool UseBlackBg() const { return config->UseBlackBg == 1; }
    const std::vector<std::string>& OpenArgs() const { return config->OpenArgs; }
    const std::string& OverEvent() const { return config->OverEvent; }
    const std::vector<int>& OpenFunId() const { return config->OpenFunId; }
    const std::string& ReporterStr() const { return config->ReporterStr; }
    float CameraHeight() const { return static_cast<float>(GuideArgs2().at(0)); }

private:
    RowPtr<std_SysGuideConfig_data> config;
};
BOOST_DESCRIBE_STRUCT(GuideData, (), (SID, state, eGuide, guideOpen, GuideCount))

const SaveRules::Rules<GuideData>& RulesOf(const GuideData*);

/// The content of the tutorial's save file.
struct SysGuideLocalData {
    std::vector<std::shared_ptr<GuideData>> datas;
};
BOOST_DESCRIBE_STRUCT(SysGuideLocalData, (), (datas))

}  // namespace ringside::Guidesystem
