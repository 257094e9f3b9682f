#pragma once

#include "engine/core/Namespaces.h"

namespace ringside::GameFramework::Util {

/// Whether the machine is connected to any network. Nothing is sent to find out.
bool NetAvailable();
/// Whether that is a local-area network, as opposed to a point-to-point link such as a modem's.
bool IsWifi();

}  // namespace ringside::GameFramework::Util
