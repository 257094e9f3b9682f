/*
 * Registers six club scripts as components in a single call; a new script that templates are to
 * carry needs its type in this list.
 */
#include "club/ClubTypes.h"

#include "club/ModelOutlet.h"
#include "club/scenery/WorkerLook.h"
#include "club/scenery/WorldScenery.h"
#include "club/tower/ScreenDetection.h"
#include "club/workers/WorkerAnimator.h"
#include "club/workers/WorkerHelper.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

void RegisterClubTypes() {
    RegisterComponents<ModelOutlet, ScreenDetection, WorkerAnimator, WorkerHelper, WorkerLook, WorldScenery>();
}

}  // namespace ringside
