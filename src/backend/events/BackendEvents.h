#pragma once

#include <string>

#include "protocol/api/Account.h"
#include "protocol/api/Friends.h"
#include "protocol/api/Groups.h"
#include "protocol/api/News.h"
#include "protocol/api/SignIn.h"
#include "protocol/wire/Error.h"

// What the server has answered. An answer that no screen is listening for is lost, so a screen that opens later reads
// PlayFabLogin instead.

namespace clank {

enum class EGameEvent;

/// What another player's robots are downloaded for. The first is a fight in the underground league.
enum class EUGFighterDataType { WARHULKKING, QUICKFIGHT, TITLEMATCH, ONLINEMATCH };

// Signing in

struct CFabEvent_LoginSuccess {
  protocol::LoginResult m_Result;
};
/// No account has this device's credential.
struct CFabEvent_LoginFailed {
  protocol::Error m_Error;
};
/// True when the server could not be reached, and false when the player asks for another try.
struct CFabEvent_ReconnectLogin {
  bool m_PromptNoConnectionScreen = false;
};
/// The connection test got an answer.
struct CFabEvent_ReconnectSuccess {};
/// Everything that the main menu needs has arrived. It comes again with every level.
struct CFabEvent_FinishPlayfabDataLoading {};

// The account

/// The profile has the account's name and age.
struct CFabEvent_GetAccountInfoSuccess {};
struct CFabEvent_GetPlayerProfileSuccess {
  protocol::PlayerProfile m_PlayerProfile;
};
/// The server has taken or refused a new pilot name.
struct CFabEvent_UpdateDisplayNameStatus {
  bool m_IsSuccess = false;
  std::optional<protocol::Error> m_Error;
};
/// The account has been marked for deletion, or the mark taken off.
struct CFabEvent_Server_DeleteAccountCallback {
  bool m_IsCancelDelete = false;
};
struct CFabEvent_GetPlayerTagsSuccess {
  std::string m_PlayfabID;
  protocol::GetPlayerTagsResult m_Result;
};

// From the operator

struct CFabEvent_SendCustomMessage {
  std::string m_Message;
};
struct CFabEvent_GetNewsUpdate {
  protocol::GetTitleNewsResult result;
};
/// The live event has begun, changed or ended.
struct CFabEvent_GameEventUpdate {
  EGameEvent m_GameEvent{};
};

// Ladders and opponents

/// The top of the global ladder has arrived, or else the rows around the player.
struct CFabEvent_GetGlobalPointLeaderboardSuccess {
  bool isTop3 = false;
};
/// The player's place in the last season, or -1, has a reward to be shown.
struct CFabEvent_OpenGlobalStarRewardScreen {
  int m_Rank = 0;
};
struct CFabEvent_GetUGLeagueLegendLeaderboardSuccess {
  bool m_Success = false;
};
struct CFabEvent_GetGlobalUserRobotDataSuccess {
  bool m_IsSuccess = false;
};
struct CFabEvent_GetChampionshipLeagueUserRobotDataSuccess {
  bool m_IsSuccess = false;
  EUGFighterDataType m_FighterDataType{};
};
struct CFabEvent_GetUGLeagueUserRobotDataSuccess {
  bool m_IsSuccess = false;
  EUGFighterDataType m_FighterDataType{};
  /// Whose robots these were, so that a screen can tell its own request from another of the same kind.
  std::string m_PlayfabID;
};
struct CFabEvent_FinishUpdateTagRobotData {};

// Friends and tag teams

/// A request about friends, tags or teams has failed. NimbusAnalytic writes it to the log.
struct CFabEvent_DisplayError {
  protocol::Error m_Error;
};
/// Both are empty when nobody was found.
struct CFabEvent_FriendSearchIDResult {
  std::string m_PlayfabID;
  std::string m_DisplayName;
};
/// The player's own friend list, in the server's order.
struct CFabEvent_GetFriendListSuccess {
  protocol::GetFriendsListResult m_Result;
};
struct CFabEvent_AddFriendSuccess {
  std::string m_PlayFabID;
};
struct CFabEvent_RemoveFriendSuccess {
  std::string m_PlayFabID;
};
/// The player's tag team has its group on the server.
struct CFabEvent_CreateSharedGroupSuccess {
  std::string m_GroupID;
  protocol::CreateSharedGroupResult m_Result;
};
/// A tag team's group as it stands: its texts and its members.
struct CFabEvent_GetSharedGroupDataSuccess {
  std::string m_GroupID;
  protocol::GetSharedGroupDataResult m_Result;
};
/// A team's creator has answered somebody who asked to join.
struct CFabEvent_CreatorAcceptJoinerResult {
  std::string m_JoinerID;
  bool m_CanJoin = false;
};
/// The room of a fight between friends was joined, or left.
struct CFabEvent_OnlinePlayerJoinedLobbySuccess {
  bool m_JoinRoomSuccess = false;
  bool m_LeftRoom = false;
};

}  // namespace clank
