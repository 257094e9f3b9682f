/*
 * Passes the script classes from the headers above to RegisterComponents, spread over four calls.
 * It is the one step that makes them known to templates, so a script added to these headers also
 * needs its name in a list here before a template can use it.
 */
#include "energy/EnergyTypes.h"

#include "energy/camera/GodViewCamera.h"
#include "energy/dev/Test.h"
#include "energy/effects/ModleStreamerEffect.h"
#include "energy/effects/MoneyEffect.h"
#include "energy/effects/WorldTextures.h"
#include "energy/elevator/ElevatorShaft.h"
#include "energy/legacy/FlyingGifts.h"
#include "energy/legacy/ItemTriggers.h"
#include "energy/legacy/SceneScripts.h"
#include "energy/legacy/UICurrencyCollect.h"
#include "energy/taps/CameraRayHit.h"
#include "energy/taps/ModleEvent.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

void RegisterEnergyTypes() {
    RegisterComponents<EntityControl, TriggerCheck, BackItemCheck, AddMoney, ManOld>();
    RegisterComponents<ModleEvent, CameraRayHit, ModleStreamerEffect, MoneyEffect>();
    RegisterComponents<GodViewCamera, UICamerRay, ElevatorShaft, PipeTextureData, BioLabTexture>();
    RegisterComponents<UICurrencyCollect, ClickScreen, ScreenClick, SetModleRener, Test>();
}

}  // namespace ringside
