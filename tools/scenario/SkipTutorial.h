#pragma once

namespace ringside::SetUp {

/// Ends every guide, takes the coach and his arrows off the screen, and opens the modules of the guide table.
void SkipTutorial();

}  // namespace ringside::SetUp
