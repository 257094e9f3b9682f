#include "scenario/SkipTutorial.h"

#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"

namespace ringside::SetUp {

void SkipTutorial() {
    GuideSystem& system = GuideSystem::Instance();
    // All are over before any module opens, as its listeners may report events.
    for (const auto& [id, guide] : system.GuideDatas()) guide->state = EGuideState::Over;
    for (const auto& [id, guide] : system.GuideDatas()) {
        if (!guide->HasConfig()) continue;
        for (const int module : guide->OpenFunId())
            MsgDispatcher::SendMessage(LogicEvent::Logic_SendModuleOpen, {module});
    }
    for (GuideArrowMono* marker : SceneRoot().GetComponentsInChildren<GuideArrowMono>(true)) marker->Active(false);
    system.CloseGuideDialogCallBack();
    GuideSystem::SaveLocalData();
}

}  // namespace ringside::SetUp
