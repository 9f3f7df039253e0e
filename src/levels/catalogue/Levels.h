#pragma once

namespace clank {

/// Makes every level of the game known to the scene.
void RegisterLevels();

}  // namespace clank
