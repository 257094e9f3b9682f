#pragma once

#include "Options.h"

namespace ringside {

/// Puts a resource before a camera in the current Runtime, and sizes the screen. Throws if there is no such resource.
void PutOnStand(const std::string& path, const PreviewOptions& options);

}  // namespace ringside
