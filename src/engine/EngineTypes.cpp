#include "engine/EngineTypes.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentTypes.h"

namespace ringside {

void RegisterEngineTypes() {
    RegisterComponents<RectTransform>();
}

}  // namespace ringside
