#pragma once

namespace ringside {

/// Makes the engine's own components known to the current Runtime's templates.
void RegisterEngineTypes();

}  // namespace ringside
