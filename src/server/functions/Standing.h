#pragma once

#include "server/api/Context.h"
#include "server/storage/Board.h"

namespace clank::server {

/// A player's place in the championship: tier, mastery level, rating and this round's wins.
class Standing {
 public:
  static constexpr int kFirstTier = 1;
  static constexpr int kTopTier = 23;

  explicit Standing(const Context& context) : m_Context(context), m_Record(context.ReadOnly()) {}

  int Tier() const;
  void SetTier(int tier) const;
  /// Also raises the rating to that tier's base, which is what puts the player among that tier's rivals.
  void PromoteTo(int tier) const;

  int Mastery() const;
  void SetMastery(int level) const;
  /// Players who have reincarnated are rated apart from the rest.
  Board RatingBoard() const;

  /// Wins are kept for tiers 1 to 51; any other tier means the nearest of those.
  int WinsAt(int tier) const;
  /// The count stops at the largest int.
  void SetWinsAt(int tier, std::int64_t wins) const;

 private:
  std::vector<int> Wins() const;

  const Context& m_Context;
  Shelf m_Record;
};

}  // namespace clank::server
