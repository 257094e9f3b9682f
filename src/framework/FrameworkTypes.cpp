/*
 * Registers the framework's components in one call; a framework script that templates are to use
 * has to be included and added to this list.
 */
#include "framework/FrameworkTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/effects/legacy/SpriteAnimation.h"
#include "framework/input/InputManager.h"
#include "framework/logic/dev/FpsLogic.h"
#include "framework/resource/SpriteAtlasList.h"
#include "framework/scene/CameraFit.h"
#include "framework/scene/GameLoding.h"

namespace ringside {

void RegisterFrameworkTypes() {
    RegisterComponents<CameraAdjust, FpsLogic, GameLoding, InputManager, ScreenFitCamera, SpriteAnimation,
                       SpriteAtlasList>();
}

}  // namespace ringside
