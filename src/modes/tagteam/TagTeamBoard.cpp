/*
 * Sends the tag team requests to the server. They return at once and their answers arrive in
 * callbacks; the leaderboard's answer alone is kept, in m_TagTeamCreatorDataList, while the others
 * go to the debug log.
 */
#include "modes/tagteam/TagTeamBoard.h"

#include "backend/gateway/Requests.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Log.h"
#include "protocol/api/Leaderboards.h"

namespace clank {
namespace {

constexpr const char* kStatistic = "TagTeamCreator";
constexpr int kListedTeams = 20;

void TraceLogs(const FunctionResult& result, const std::string& before = {}) {
  for (const protocol::LogLine& line : result.Logs) NimbusAnalytic::DebugPrint(before + line.Message);
}

void TraceError(const protocol::Error& error) {
  NimbusAnalytic::DebugPrint(error.Report());
}

}  // namespace

void TagTeamBoard::PF_GetTagTeamCreatorLeaderboard() {
  const auto onSuccess = [](const protocol::LeaderboardResult& result) {
    // Cleared when the answer arrives and not when it is asked for, so a page drawn in between
    // still shows the previous list.
    m_TagTeamCreatorDataList.clear();
    for (const protocol::LeaderboardEntry& row : result.Leaderboard) {
      // Rows with another value, such as 0 or 2, are not open teams. The filter runs after the
      // server has cut the list at kListedTeams, so fewer than 20 can remain.
      if (row.PlayFabId == Session::m_PlayerPlayFabID || row.StatValue != 1) continue;
      PlayerCustomPlayfabData creator;
      creator.playfabID = row.PlayFabId;
      creator.playerName = row.DisplayName;
      m_TagTeamCreatorDataList.push_back(std::move(creator));
    }
  };
  const auto onError = [](const protocol::Error& /*error*/) {
    Log::Warning("Something went wrong get tag team creatorleaderboard around player");
  };
  SendRequest(protocol::GetLeaderboard{kStatistic, 0, kListedTeams, std::nullopt}, onSuccess, onError);
}

void TagTeamBoard::PF_AddUserTeamCreatorStatistics(bool isCreator) {
  // The flag travels as 1 or -1, never as 0; the braces fix the argument's type at 64 bits.
  CallServerFunction(
      "UpdateTeamCreatorStatistic", {{"isTeamCreator", std::int64_t{isCreator ? 1 : -1}}},
      [](const FunctionResult& result) { TraceLogs(result); }, TraceError);
}

void TagTeamBoard::SetUserReadOnlyJoinedTagTeam(const std::string& playfabID, bool joinedTagTeam) {
  CallServerFunction(
      "SetUserReadOnlyJoinedTagTeam", {{"playerID", playfabID}, {"joinedTeam", joinedTagTeam ? "1" : "0"}},
      [](const FunctionResult& result) { TraceLogs(result, "Read only data : "); }, TraceError);
}

void TagTeamBoard::ServerAddMembersToGroup(const std::string& groupIdToJoin) {
  CallServerFunction(
      "AddMembersToGroup", {{"groupId", groupIdToJoin}}, [](const FunctionResult& result) { TraceLogs(result); },
      TraceError);
}

}  // namespace clank
