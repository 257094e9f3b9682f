#include "club/ClubTypes.h"

#include "club/ModelOutlet.h"
#include "club/workers/WorkerAnimator.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

void RegisterClubTypes() {
    RegisterComponents<ModelOutlet, WorkerAnimator>();
}

}  // namespace ringside
