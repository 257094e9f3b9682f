#pragma once

namespace ringside {

/// Hands the sound table and the player's volume setting to the framework. The static tables must be loaded.
void SetUpSounds();

}  // namespace ringside
