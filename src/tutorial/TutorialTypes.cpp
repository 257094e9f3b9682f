/*
 * Registers three scripts as components and two screens as views in a single call; the empty
 * GuideWar is listed with the rest.
 */
#include "tutorial/TutorialTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "tutorial/DrawCardGuide.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideDialog.h"
#include "tutorial/legacy/GuideTask.h"
#include "ui/framework/ViewTypes.h"

namespace ringside {

void RegisterTutorialTypes() {
    RegisterComponents<GuideArrowMono, GuideTargetShowMono, GuideWar>();
    RegisterViews<GuideDialog, DrawCardGuide>();
}

}  // namespace ringside
