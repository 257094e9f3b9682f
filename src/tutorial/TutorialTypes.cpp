#include "tutorial/TutorialTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/legacy/GuideTask.h"

namespace ringside {

void RegisterTutorialTypes() {
    RegisterComponents<GuideArrowMono, GuideTargetShowMono, GuideWar>();
}

}  // namespace ringside
