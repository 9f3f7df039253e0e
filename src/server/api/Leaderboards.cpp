/*
 * Answers three read operations from the stored boards: a page of a leaderboard, the rows around
 * the caller, and the caller's own values. Both leaderboard reads pass through ReadBoard, which
 * finds the statistic, settles the season and limits the rows before a small reader picks the
 * entries.
 */
#include "protocol/api/Leaderboards.h"

#include <algorithm>

#include "server/api/Operation.h"
#include "server/storage/Board.h"

namespace clank::server {
namespace {

using namespace protocol;

// `read(board, rows, isCurrent)` picks the entries.
template <class Request, class Reader>
LeaderboardResult ReadBoard(Context& context, const Request& request, Reader read) {
  const Statistic* statistic = std::ranges::find(kStatistics, request.StatisticName, &Statistic::name);
  Require(statistic != std::end(kStatistics), EError::NotFound, "There is no such statistic");

  // A board opened without a version tells the current season. That season is the default for the
  // request and also decides `isCurrent`.
  const int current = Board(context.database, statistic->id).Season();
  const Board board(context.database, statistic->id, request.Version.value_or(current));
  // A request for 0 rows gets 1, and one beyond kMaxLeaderboardRows gets that many; neither is
  // refused.
  const int rows = std::clamp(request.MaxResultsCount, 1, kMaxLeaderboardRows);
  LeaderboardResult result{read(board, rows, board.Season() == current), board.Season()};
  if (statistic->hasSeasons) result.NextReset = context.calendar.SeasonEnd();
  return result;
}

LeaderboardResult ReadPage(Context& context, const GetLeaderboard& request) {
  return ReadBoard(context, request, [&](const Board& board, int rows, bool /*isCurrent*/) {
    return board.From(std::max(request.StartPosition, 0), rows);
  });
}

LeaderboardResult ReadAroundCaller(Context& context, const GetLeaderboardAroundPlayer& request) {
  return ReadBoard(context, request, [&](const Board& board, int rows, bool isCurrent) {
    // For a past season, a caller without a value gets no rows.
    return isCurrent || board.ValueOf(context.player) ? board.Around(context.player, rows) : Board::Entries{};
  });
}

GetPlayerStatisticsResult ReadStatistics(Context& context, const GetPlayerStatistics& /*request*/) {
  GetPlayerStatisticsResult result;
  for (const Statistic& statistic : kStatistics) {
    // A statistic without a value for the caller is left out, not reported as 0.
    const std::optional<int> value = Board(context.database, statistic.id).ValueOf(context.player);
    if (value) result.Statistics.push_back({std::string(statistic.name), *value});
  }
  return result;
}

}  // namespace

Operations LeaderboardOperations() {
  return {
      Answering(EAccess::Read, ReadPage),
      Answering(EAccess::Read, ReadAroundCaller),
      Answering(EAccess::Read, ReadStatistics),
  };
}

}  // namespace clank::server
