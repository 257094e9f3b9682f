#pragma once

#include "engine/core/Namespaces.h"

// Starts and ends the logic models and controllers. Controllers hear a message in the order in which they start.
namespace ringside::GameFramework::LogicManager {

void OnInit();
/// Does nothing unless OnInit has begun.
void OnDispose();

}  // namespace ringside::GameFramework::LogicManager
