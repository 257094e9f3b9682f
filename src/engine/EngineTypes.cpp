#include "engine/EngineTypes.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

void RegisterEngineTypes() {
    RegisterComponents<RectTransform>();
    RegisterComponents<Camera, Light, Model, Highlighter>();
}

}  // namespace ringside
