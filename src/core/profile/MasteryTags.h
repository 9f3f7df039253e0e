#pragma once

#include <string>

// The tags that mirror a player's mastery on the account.

namespace clank {

/// Held while the player may reincarnate.
inline constexpr const char* kCanReincarnateTag = "RankMastery";

inline std::string MasteryLevelTag(long long level) {
  return "ML_" + std::to_string(level);
}

}  // namespace clank
