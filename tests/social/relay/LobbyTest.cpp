#include <gmock/gmock.h>

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "battle/match/Fights.h"
#include "core/events/AppEvents.h"
#include "social/chat/WarhulkChat.h"
#include "social/friends/FriendScreenLink.h"
#include "social/relay/NetworkManager.h"
#include "social/relay/OnlinePlay.h"
#include "social/relay/RPCLobby.h"
#include "support/ScriptedRealtime.h"

// One game's side of the lobby and of the invitations, over a relay and a chat that echo what it sends. The other
// game's calls are put in by hand, stamped with its seat as the server would.

namespace clank::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Args = std::vector<std::int32_t>;

struct RecordedOnlinePlay final : OnlinePlay {
  void PublishLineUp(EGameMode mode) override { published.push_back(mode); }
  void DownloadOpponent(const std::string& playerID, EGameMode /*mode*/) override { downloads.push_back(playerID); }
  void BackToMainMenu() override { ++returns; }

  std::vector<EGameMode> published;
  std::vector<std::string> downloads;
  int returns = 0;
};

RecordedOnlinePlay& Play() {
  static Service<OnlinePlay>::Provider<RecordedOnlinePlay> provider;
  return provider.implementation;
}

/// A friend screen that only notes what it is told.
struct NotedFriendScreen final : FriendScreenLink {
  void OnStatusUpdate(const std::string& user, bool isOnline, bool /*gotMessage*/,
                      const std::string& /*message*/) override {
    statuses.emplace_back(user, isOnline);
  }
  bool EvaluateNextFightInvite() override { return ++nextInvites > 0; }
  void OnReceivedOnlineBattleInvite(const std::string& senderID, EGameMode gameMode) override {
    invites.emplace_back(senderID, gameMode);
  }
  void OnCancelOnlineBattleByHost(const std::string& senderID, EGameMode gameMode) override {
    cancels.emplace_back(senderID, gameMode);
  }
  void OnDeclinedOnlineBattleByClient(const std::string& senderID) override { declines.push_back(senderID); }
  const std::vector<std::string>& FriendIDs() const override { return friends; }

  std::vector<std::string> friends{"FRIEND"};
  std::vector<std::pair<std::string, bool>> statuses;
  int nextInvites = 0;
  std::vector<std::pair<std::string, EGameMode>> invites;
  std::vector<std::pair<std::string, EGameMode>> cancels;
  std::vector<std::string> declines;
};

ScriptedRelay& Relay() {
  return *ScriptedRealtime::s_Relay;
}

ScriptedChat& Chat() {
  return *ScriptedRealtime::s_Chat;
}

/// Signed in as `id`, with the chat, the relay and a menu's lobby in place, before the data have come in.
RPCLobby& LaunchOnline() {
  LaunchVeteran();
  Play();
  ScriptedRealtime::Install();
  WarhulkChat::Instance();
  NetworkManager::Instance();
  return Scene::Level().CreateChild("Lobby").AddComponent<RPCLobby>();
}

void SignIn(const std::string& id, const std::string& ticket) {
  Session::m_PlayerPlayFabID = id;
  Session::m_SessionTicket = ticket;
  Deliver(CFabEvent_FinishPlayfabDataLoading{});
  RunFrames(2);
}

TEST(Lobby, TheHostInvitesOnceItsRoomIsUpAndBothReadyOpenTheArenaOnce) {
  RPCLobby& lobby = LaunchOnline();
  SignIn("HOST", "ticket-HOST");
  EXPECT_THAT(Relay().connectedWith, Pair("0.1", "ticket-HOST"));
  CPlayerData::m_CurrentGameMode = EGameMode::UG;
  CPlayerData::m_IsEnableAutoFight = true;
  const auto& changes = Heard<CEventPlayer_ChangeScene>();

  NetworkManager::Instance()->CreateRoom("GUEST");
  RunFrames(2);
  EXPECT_THAT(Play().published, ElementsAre(EGameMode::UG));
  EXPECT_THAT(Relay().roomsCreated, ElementsAre(Pair("HOST", "GUEST")));
  EXPECT_THAT(Chat().privateMessages, ElementsAre(Pair("GUEST", "0102OnlineBattleUG")));
  EXPECT_TRUE(GameInstance::m_IsOnlinePlay && GameInstance::m_IsServerHost);
  // The guest's robots are fetched once the guest is in, as it publishes them when it accepts.
  EXPECT_THAT(Play().downloads, IsEmpty());
  Relay().OtherEnters();
  RunFrames(2);
  EXPECT_THAT(Play().downloads, ElementsAre("GUEST"));

  // Another screen's download is none of the lobby's business.
  Deliver(CFabEvent_GetUGLeagueUserRobotDataSuccess{false, EUGFighterDataType::QUICKFIGHT, "RIVAL"});
  Deliver(CFabEvent_GetUGLeagueUserRobotDataSuccess{true, EUGFighterDataType::ONLINEMATCH, "GUEST"});
  RunFrames(2);
  ASSERT_EQ(Relay().buffered.size(), 1U);
  EXPECT_EQ(Relay().buffered.front().args, (Args{0, 1}));
  EXPECT_TRUE(lobby.m_IsHostReadyLobby && !lobby.m_IsClientReadyLobby);

  // The guest cannot speak for the host's seat.
  Relay().FromOther(RPCLobby::kView, "RPCPlayerJoinedLobby", {0, 0});
  RunFrames(2);
  EXPECT_TRUE(lobby.m_IsHostReadyLobby);
  EXPECT_THAT(changes, IsEmpty());

  for (int time = 0; time < 2; ++time) Relay().FromOther(RPCLobby::kView, "RPCPlayerJoinedLobby", {1, 1});
  RunFrames(3);
  ASSERT_EQ(changes.size(), 1U);
  EXPECT_EQ(changes.front().m_SceneName, ELevelName::RobotNetwork);
  EXPECT_EQ(GameInstance::m_CurrentSceneIndex, FightType::kUGThreeASide);
  EXPECT_THAT(Relay().expected, ElementsAre("arena"));
  EXPECT_FALSE(CPlayerData::m_IsEnableAutoFight || CPlayerData::m_IsManualControlMode);
  EXPECT_TRUE(GameInstance::m_HasSavedControlSettings && GameInstance::m_PreviousIsEnableAutoFight);
}

TEST(Lobby, TheGuestSeesTheKeptCallAndAFailedDownloadLeavesTheRoom) {
  RPCLobby& lobby = LaunchOnline();
  SignIn("GUEST", "ticket-GUEST");
  CPlayerData::m_CurrentGameMode = EGameMode::BASE;
  NetworkManager::Instance()->JoinRoom("HOST");
  RunFrames(2);
  EXPECT_THAT(Relay().roomsJoined, ElementsAre("HOST"));
  EXPECT_TRUE(GameInstance::m_IsOnlinePlay && !GameInstance::m_IsServerHost);
  EXPECT_THAT(Play().downloads, ElementsAre("HOST"));
  Relay().FromOther(RPCLobby::kView, "RPCPlayerJoinedLobby", {0, 1});
  RunFrames(2);
  EXPECT_TRUE(lobby.m_IsHostReadyLobby);

  Deliver(CFabEvent_GetChampionshipLeagueUserRobotDataSuccess{false, EUGFighterDataType::ONLINEMATCH});
  RunFrames(2);
  EXPECT_FALSE(GameInstance::m_IsOnlinePlay || GameInstance::m_IsServerHost);
  EXPECT_FALSE(lobby.m_IsHostReadyLobby || lobby.m_IsClientReadyLobby || lobby.m_IsOpeningBattleLevel);
  EXPECT_FALSE(Relay().InRoom());
}

TEST(Lobby, TheOtherPlayerLeavingOrTheConnectionGoingCountsTheSame) {
  LaunchOnline();
  SignIn("HOST", "ticket-HOST");
  NetworkManager::Instance()->CreateRoom("GUEST");
  RunFrames(2);
  Relay().OtherLeaves();
  RunFrames(2);
  EXPECT_EQ(Play().returns, 1);
  EXPECT_TRUE(GameInstance::m_IsDisconnectedFromFriendMatch);
  EXPECT_FALSE(GameInstance::m_IsOnlinePlay);

  // Out of any room a lost connection is only logged.
  Relay().LoseConnection();
  RunFrames(2);
  EXPECT_EQ(Play().returns, 1);
  // The next data load connects again, and in a room the loss sends back to the menu.
  SignIn("HOST", "ticket-HOST");
  NetworkManager::Instance()->CreateRoom("GUEST");
  RunFrames(2);
  Relay().LoseConnection();
  RunFrames(2);
  EXPECT_EQ(Play().returns, 2);
}

TEST(Chat, InvitationsReachTheFriendScreenOnlyFromFriendsAndNeverFromOneself) {
  LaunchOnline();
  NotedFriendScreen screen;
  FriendScreenLink::Register(&screen);
  SignIn("HOST", "ticket-HOST");
  EXPECT_THAT(Chat().registered, ElementsAre("FRIEND"));
  EXPECT_THAT(Chat().statuses, ElementsAre(ChatStatus::kOnline));

  Chat().Receive("STRANGER", "0102OnlineBattle");
  Chat().Receive("HOST", "0102OnlineBattle");
  Chat().Receive("FRIEND", "0102OnlineBattleUG");
  Chat().Receive("FRIEND", "0102OnlineBattleCancel");
  Chat().Receive("FRIEND", "0102OnlineBattleUGCancel");
  Chat().Receive("STRANGER", "0102OnlineBattleDeclined");
  Chat().Receive("FRIEND", "0102OnlineBattle ");
  RunFrames(2);
  EXPECT_THAT(screen.invites, ElementsAre(Pair("FRIEND", EGameMode::UG)));
  EXPECT_THAT(screen.cancels, ElementsAre(Pair("FRIEND", EGameMode::BASE), Pair("FRIEND", EGameMode::UG)));
  // Whether a decline counts is the friend screen's to judge, by whom it invited.
  EXPECT_THAT(screen.declines, ElementsAre("STRANGER"));
  FriendScreenLink::Unregister(&screen);
}

TEST(Chat, ConnectsOnlyWhenSignedInAndOnceForEachLogin) {
  LaunchOnline();
  SignIn("", "");
  EXPECT_EQ(ScriptedRealtime::s_Chat, nullptr);
  EXPECT_EQ(ScriptedRealtime::s_Relay, nullptr);

  SignIn("HOST", "ticket-1");
  ScriptedChat* first = ScriptedRealtime::s_Chat;
  ASSERT_NE(first, nullptr);
  EXPECT_THAT(first->connections, ElementsAre(Pair("clankfray", "ticket-1")));
  SignIn("HOST", "ticket-1");
  EXPECT_EQ(ScriptedRealtime::s_Chat, first);

  // The earlier client is closed before the new one takes its place, and is gone after it.
  const int disconnectionsBefore = ScriptedChat::s_Disconnections;
  SignIn("HOST", "ticket-2");
  EXPECT_EQ(ScriptedChat::s_Disconnections, disconnectionsBefore + 1);
  EXPECT_THAT(Chat().connections, ElementsAre(Pair("clankfray", "ticket-2")));
}

}  // namespace
}  // namespace clank::test
