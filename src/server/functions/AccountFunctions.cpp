/*
 * Carries out the functions that manage the caller's own account, from markers and counters to
 * resets and tags. Handlers read their arguments through FunctionCall, which refuses missing or
 * mistyped ones, and mostly keep their results under ReadOnly or Internal keys. The table at the
 * end ties the names that the game sends to the handlers. They run inside the transaction of the
 * call, so a Require that fails after a write undoes that write as well.
 */
#include <span>

#include "protocol/rules/Text.h"
#include "server/functions/Function.h"
#include "server/functions/Standing.h"
#include "server/storage/Gifts.h"
#include "server/storage/Keys.h"
#include "server/storage/Tags.h"
#include "server/storage/Title.h"

namespace clank::server {
namespace {

constexpr std::size_t kMaxTallyBytes = 8 << 10;
constexpr std::size_t kMaxDiagnosticBytes = 16 << 10;
constexpr int kMaxTagCharacters = 64;
constexpr std::size_t kMaxTags = 100;

// The game picks out the keys that it asked about.
void LogTitleData(FunctionCall& call) {
  call.Log(protocol::Encode(protocol::TitleData{Title(call.database).Data()}));
}

std::optional<std::int64_t> OptionalMark(FunctionCall& call, const std::string& name) {
  // An absent argument gives nothing, which differs from 0. One that is present must be a number
  // of at least 0, or the call is refused.
  if (!call.Has(name)) return std::nullopt;
  return call.LargeNumber(name, 0);
}

void ClearGemGrant(FunctionCall& call) {
  // The argument is required, and 0 is the one value that gets through: Number refuses negative
  // ones, and the next line positive ones. What remains is a request to clear the grant.
  const int gems = call.Number("customGemAdd", 0);
  Require(gems == 0, EError::Forbidden, "Only the operator grants gems");
  ClearGems(call.ReadOnly(), OptionalMark(call, "paidUpTo"));
}

// The game pays the newsletter reward once, however often it asks for it.
void SetCustomCommand(FunctionCall& call) {
  const std::string& command = call.Text("customCall");
  Require(command.empty() || command == "NewsletterReward", EError::Forbidden, "Only the operator gives commands");
  // An empty command clears the one that is set, and the optional number goes along with it.
  if (command.empty()) return ClearCommand(call.ReadOnly(), OptionalMark(call, "customCallNumber"));
  SetCommand(call.ReadOnly(), command);
}

void MarkDeletion(FunctionCall& call) {
  // Only the mark changes here; no data of the account is deleted. Marking again replaces the
  // earlier time with the present one.
  if (call.Flag("cancelDelete")) {
    call.Internal().Remove(keys::kDeletionMark);
  } else {
    call.Internal().SetNumber(keys::kDeletionMark, call.calendar.Now());
  }
}

void CountPurchase(FunctionCall& call) {
  // A missing count is taken as 0, so the first purchase stores 1.
  call.Internal().SetNumber(keys::kPurchaseCount, call.Internal().GetNumber(keys::kPurchaseCount).value_or(0) + 1);
}

void StoreTally(FunctionCall& call) {
  const std::string& tally = call.Text("currentGoldGemIAP");
  // Checked first, so a long tally is answered with TooLarge and not with the more general error
  // below.
  Require(tally.size() <= kMaxTallyBytes, EError::TooLarge, "The tally is too large");
  Require(protocol::IsPlainText(tally, 0, kMaxTallyBytes), EError::InvalidRequest, "The tally is one line of text");
  call.Internal().Set(keys::kCurrencyTally, tally);
}

// The oldest text makes room for the newest.
void AppendDiagnostics(FunctionCall& call) {
  // Each addition ends with a line break. With 16,380 bytes stored, a text of 9 bytes makes 16,390
  // in all, so at least the first 6 are dropped to keep to the 16,384 allowed.
  const std::string text = call.Internal().Get(keys::kDiagnostics).value_or("") + call.Text("addText") + '\n';
  call.Internal().Set(keys::kDiagnostics, protocol::LastBytes(text, kMaxDiagnosticBytes));
}

void RemoveAll(FunctionCall& call, std::initializer_list<std::span<const std::string_view>> keyLists) {
  for (const std::span<const std::string_view> list : keyLists) {
    for (const std::string_view key : list) call.ReadOnly().Remove(key);
  }
}

// A finished season stays as it was, because other players' prizes depend on it.
void ResetCareer(FunctionCall& call) {
  // The array is a temporary that lives until the end of this statement, so the span over it stays
  // valid throughout the call.
  RemoveAll(call, {keys::kRobots, keys::kColors, keys::kMasteryRobots, std::array{keys::kWinCache, keys::kWinCount}});
  for (const EStatistic statistic :
       {EStatistic::Rating, EStatistic::MasteryRating, EStatistic::GlobalPoints, EStatistic::QuickFightDefences}) {
    // Opened without a season, the board is that of the current one, so the entries of earlier
    // seasons are not touched.
    Board(call.database, statistic).Remove(call.player);
  }
  Standing(call).SetTier(Standing::kFirstTier);
  Standing(call).SetMastery(0);
  call.Log("The career was reset");
}

void ResetUnderground(FunctionCall& call) {
  // These keys and the league points are separate from what ResetCareer clears, so either reset
  // leaves the other's data alone.
  RemoveAll(call, {keys::kUGRobots, keys::kUGColors, keys::kUGStanding, keys::kTitleHistory});
  Board(call.database, EStatistic::LeaguePoints).Remove(call.player);
}

void AddTag(FunctionCall& call) {
  const std::string& name = call.Text("playerTagName");
  Require(protocol::IsPlainText(name, 1, kMaxTagCharacters) && name.find('.') == std::string::npos,
          EError::InvalidRequest, "A tag has 1 to 64 characters and no dot");
  const Tags tags(call.database, call.player);
  tags.Add(name);
  // Counted after the addition: a player with 100 tags who adds a new one has 101 here, and the
  // refusal takes the addition back.
  Require(tags.Names().size() <= kMaxTags, EError::TooLarge, "The player has too many tags");
}

void RemoveTag(FunctionCall& call) {
  Tags(call.database, call.player).Remove(call.Text("playerTagName"));
}

}  // namespace

Functions AccountFunctions() {
  return {
      {"GetGameVersion", LogTitleData},    {"GetUnlockUGModeLevel", LogTitleData},
      {"SetCustomGemAdd", ClearGemGrant},  {"SetCustomCall", SetCustomCommand},
      {"MarkDeletion", MarkDeletion},      {"UpdateIAPBoughtCount", CountPurchase},
      {"SetGoldGemIAPData", StoreTally},   {"UpdateOnlineDebugText", AppendDiagnostics},
      {"ResetAllPlayerData", ResetCareer}, {"ResetAllUGPlayerData", ResetUnderground},
      {"AddPlayerTagServerCall", AddTag},  {"RemovePlayerTagServerCall", RemoveTag},
  };
}

}  // namespace clank::server
