#pragma once

namespace ringside {

/// Makes the framework's scripts known to the current Runtime's templates.
void RegisterFrameworkTypes();

}  // namespace ringside
