#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/records/PlayerRecords.h"
#include "protocol/api/Leaderboards.h"

// The championship rating, by which both the bracket and the quick fights find opponents of the player's strength.

namespace clank {

using RatingRows = std::vector<protocol::LeaderboardEntry>;

/// Asks for this many rows around the player. Players who have reincarnated have a board of their own.
void ReadRatingsAroundPlayer(int rows, std::function<void(const RatingRows& rows)> onSuccess);

bool IsOwnRow(const protocol::LeaderboardEntry& row);
/// `fallback` when the player is not among the rows.
int OwnRating(const RatingRows& rows, int fallback);
/// Whether the row is less than half a tier from `rating`.
bool IsNearRating(const protocol::LeaderboardEntry& row, int rating);
/// The level of the row's mastery tag, "ML_" and the level after a namespace that ends in "."; 0 without one.
int MasteryLevelOf(const protocol::LeaderboardEntry& row);
/// The row's player, as yet without robots.
std::shared_ptr<PlayerCustomPlayfabData> RecordOf(const protocol::LeaderboardEntry& row);

}  // namespace clank
