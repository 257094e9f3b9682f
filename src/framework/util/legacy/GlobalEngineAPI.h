#pragma once

#include "engine/scene/Templates.h"

// The engine's own functions already ignore what is null or gone.
namespace ringside::GameFramework::GlobalEngineAPI {

using ringside::Destroy;
using ringside::Instantiate;

}  // namespace ringside::GameFramework::GlobalEngineAPI
