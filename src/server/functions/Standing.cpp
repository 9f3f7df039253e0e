/*
 * Keeps the caller's championship record on the read-only shelf and picks the board that holds the
 * rating. No value stays in the object: the getters read the record again, so a setter's change
 * shows in the next call. A change to one tier's wins rewrites the whole list.
 */
#include "server/functions/Standing.h"

#include <algorithm>
#include <limits>

#include "protocol/rules/Text.h"
#include "server/storage/Keys.h"

namespace clank::server {
namespace {

constexpr int kRatingPerTier = 10000;
constexpr int kRatingOffset = 1000;
constexpr int kTiersWithWins = 51;

// Tiers 0 and 1 give entry 0, tier 51 gives entry 50, and so does tier 60.
std::size_t EntryOf(int tier) {
  return std::clamp(tier, Standing::kFirstTier, kTiersWithWins) - Standing::kFirstTier;
}

}  // namespace

int Standing::Tier() const {
  return static_cast<int>(m_Record.GetNumber(keys::kTier).value_or(kFirstTier));
}

void Standing::SetTier(int tier) const {
  m_Record.SetNumber(keys::kTier, tier);
}

void Standing::PromoteTo(int tier) const {
  SetTier(tier);
  // Tier 3 raises the rating to 31000. The mastery level picks the board, so a change of level has
  // to come before this.
  RatingBoard().RaiseTo(m_Context.player, tier * kRatingPerTier + kRatingOffset);
}

int Standing::Mastery() const {
  return static_cast<int>(m_Record.GetNumber(keys::kMastery).value_or(0));
}

void Standing::SetMastery(int level) const {
  m_Record.SetNumber(keys::kMastery, level);
}

Board Standing::RatingBoard() const {
  return {m_Context.database, Mastery() > 0 ? EStatistic::MasteryRating : EStatistic::Rating};
}

int Standing::WinsAt(int tier) const {
  return Wins()[EntryOf(tier)];
}

// Stored as "1_wins,2_wins,...".
void Standing::SetWinsAt(int tier, std::int64_t wins) const {
  std::vector<int> counts = Wins();
  counts[EntryOf(tier)] = static_cast<int>(std::min<std::int64_t>(wins, std::numeric_limits<int>::max()));
  std::string cache;
  int entryTier = kFirstTier;
  for (const int count : counts) cache += std::to_string(entryTier++) + '_' + std::to_string(count) + ',';
  cache.pop_back();
  m_Record.Set(keys::kWinCache, cache);
}

std::vector<int> Standing::Wins() const {
  const std::string cache = m_Record.Get(keys::kWinCache).value_or("");
  std::vector<int> counts;
  // The position sets the tier and only the text after the last underscore counts: "2_7" in second
  // place is 7 wins at tier 2. An entry that does not parse is 0.
  for (const std::string_view entry : protocol::Split(cache, ',')) {
    counts.push_back(protocol::ParseNumber(protocol::Split(entry, '_').back()).value_or(0));
  }
  // Pads a short or empty record with zeros and cuts a long one, so that EntryOf's index fits.
  counts.resize(kTiersWithWins);
  return counts;
}

}  // namespace clank::server
