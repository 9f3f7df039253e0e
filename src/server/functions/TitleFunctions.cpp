#include <algorithm>

#include "protocol/rules/Text.h"
#include "server/functions/Function.h"
#include "server/storage/Belts.h"

namespace clank::server {
namespace {

constexpr std::string_view kRankKey = "UGTitleRankIndex";
constexpr std::string_view kCountsKey = "TitleMatchWinDefCount";
/// More than a day's shots could ever be, with every refill bought.
constexpr int kMostShotsUsed = 1000;
/// More defends than a belt sees at once.
constexpr int kMostDefendsCounted = 100'000;

int TitleOf(FunctionCall& call, const std::string& name) {
  return call.Number(name, 0, Belts::kTitles - 1);
}

bool IsWin(FunctionCall& call) {
  return call.Number("isWin", 0, 1) == 1;
}

int StoredRank(FunctionCall& call) {
  return static_cast<int>(
      std::clamp<std::int64_t>(call.ReadOnly().GetNumber(kRankKey).value_or(0), 0, Belts::kRanks - 1));
}

void SetShotsUsed(FunctionCall& call) {
  call.ReadOnly().SetNumber("UGTitleShotUsed", call.Number("titleShotUsed", 0, kMostShotsUsed));
}

void RankUp(FunctionCall& call) {
  const int rank = call.Number("titleRankIndex", 0, Belts::kRanks - 1);
  call.ReadOnly().SetNumber(kRankKey, std::min(rank + 1, Belts::kRanks - 1));
}

// The challenger's name is the one that the server has, never the one sent: it ends up in the holder's history and
// in the registry, and only the server can keep it from breaking their fields.
void ReportFight(FunctionCall& call) {
  const bool isWin = IsWin(call);
  const int title = TitleOf(call, "titleID");
  Require(call.Number("titleRankIndex", 0, Belts::kRanks - 1) == StoredRank(call), EError::InvalidRequest,
          "titleRankIndex is not the player's title rank");

  const Belts belts(call.database);
  belts.Lock();
  const std::optional<Belts::Holder> holder = belts.HolderOf(title, StoredRank(call));
  if (holder && holder->player == call.player) return call.Log("Lose");
  belts.Record(title, StoredRank(call), call.player, isWin);
  call.Log(isWin ? "Win" : "Lose");
}

// "wins_defends" for each title, in the order of the titles.
void CountWinOrDefends(FunctionCall& call) {
  const bool isWin = IsWin(call);
  const int defends = call.Number("defendAmount", 0, kMostDefendsCounted);
  const auto title = static_cast<std::size_t>(TitleOf(call, "matchIndex"));

  std::array<std::array<int, 2>, Belts::kTitles> counts{};
  const std::string stored = call.ReadOnly().Get(kCountsKey).value_or("");
  const std::vector<std::string_view> entries = protocol::Split(stored, ',');
  for (std::size_t entry = 0; entry < std::min(entries.size(), counts.size()); ++entry) {
    const std::vector<std::string_view> fields = protocol::Split(entries[entry], '_');
    for (std::size_t field = 0; field < std::min<std::size_t>(fields.size(), 2); ++field) {
      counts[entry][field] = std::max(protocol::ParseNumber(fields[field]).value_or(0), 0);
    }
  }
  int& count = counts[title][isWin ? 0 : 1];
  count = static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + (isWin ? 1 : defends), FunctionCall::kLargest));

  std::string text;
  for (const auto& [wins, defended] : counts) {
    if (!text.empty()) text += ',';
    text += std::to_string(wins) + '_' + std::to_string(defended);
  }
  call.ReadOnly().Set(kCountsKey, text);
}

}  // namespace

Functions TitleFunctions() {
  return {
      {"SetUGTitleShotUsed", SetShotsUsed},
      {"UGTitleRankUp", RankUp},
      {"UpdateTitleMatchReadyOnlyData2", ReportFight},
      {"AddTitleMatchWinDefCount", CountWinOrDefends},
  };
}

}  // namespace clank::server
