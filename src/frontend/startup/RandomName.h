#pragma once

#include <string>

namespace clank {

/// A name for a player who has chosen none, such as "StormCobra42".
std::string RandomizeName();

}  // namespace clank
