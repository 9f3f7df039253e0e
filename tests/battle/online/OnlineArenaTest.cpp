/*
 * Plays a three-a-side online fight as host or guest, and checks which calls leave, how often, and
 * which arriving ones are obeyed. EnterOnlineArena connects, takes a seat and loads the level;
 * StartOnline then delivers the host's start and freezes the robots. Calls are put in through the
 * relay with a sender's seat, and the guest also gets streams with the state of both robots. A few
 * frames run after a delivery before its effect is checked, and the relay's record of sent calls
 * shows whether anything was repeated.
 */
#include <gtest/gtest.h>

#include "backend/gateway/Session.h"
#include "battle/match/Fights.h"
#include "battle/online/RPCInput.h"
#include "core/events/AppEvents.h"
#include "core/save/CGameData.h"
#include "modes/opponents/PublishedRobots.h"
#include "social/relay/NetworkManager.h"
#include "support/ScriptedRealtime.h"

// One game's side of an online fight, over a relay that echoes its calls. The other game's calls are put in by hand,
// stamped with its seat as the server would.

namespace clank::test {
namespace {

constexpr const char* kArena = RPCInput::kView;
constexpr int kHost = 0;
constexpr int kGuest = 1;

ScriptedRelay& Relay() {
  return *ScriptedRealtime::s_Relay;
}

// Looks the component up anew at each call, so no reference outlives a change of level. The arena
// must be loaded, since front() on an empty list is undefined.
RPCInput& Rpc() {
  return *Scene::FindAll<RPCInput>().front();
}

/// The veteran in the online arena, as host or guest, against this line-up.
void EnterOnlineArena(bool isHost, const PublishedRobots& opponent = {Rival(), Rival(), Rival()}) {
  // LaunchVeteran comes first because it fills the online opponent with three rivals of its own.
  // StoreRobots then replaces them with the line-up asked for.
  LaunchVeteran();
  StoreRobots(OpponentRecords::m_OnlineMatchPlayerData, opponent);
  ScriptedRealtime::Install();
  Session::m_PlayerPlayFabID = isHost ? "HOST" : "GUEST";
  Session::m_SessionTicket = "ticket";
  NetworkManager::Instance()->StartPhoton();
  RunFrames(2);
  Relay().EnterRoom(isHost ? kHost : kGuest);
  GameInstance::m_IsOnlinePlay = true;
  GameInstance::m_IsServerHost = isHost;
  CPlayerData::m_CurrentGameMode = EGameMode::UG;
  GameInstance::m_CurrentSceneIndex = FightType::kUGThreeASide;
  Scene::LoadLevel("RobotNetwork");
  // These three seconds already count towards the host's forced start, so a test that times it
  // must add them.
  RunSeconds(3);
}

// The start comes from the host's seat even when the test plays the guest, as the guest's word
// would not be obeyed.
void StartOnline() {
  Relay().FromSeat(kHost, kArena, "RPCMatchStart", {});
  RunFrames(2);
  HoldStill();
}

float OwnYaw() {
  return EulerAngles(CGameMode::m_PlayerTransform->Rotation()).y;
}

TEST(OnlineArena, TheHostForcesTheStartAt20SecondsWhileTheLabelCountsFrom30) {
  EnterOnlineArena(true);
  const Label& countdown = *Rpc().m_StartTimerCountdownText;
  Rpc().RPC_OnPressPlayerReadyRestartMatchButton();
  Rpc().RPC_OnPressPlayerReadyBackMainMenuButton();
  // With the 3 seconds of entering the arena this makes 19.8, just short of the forced start at
  // 20. The label shows 30 - 19.8 = 10.2 as "10". Another half second passes the mark. The two
  // votes pressed above must send nothing before the match has ended.
  RunSeconds(16.8f);
  EXPECT_EQ(countdown.Text(), "10");
  EXPECT_TRUE(Relay().sent.empty());
  EXPECT_FALSE(CGameMode::m_MatchStarted);

  RunSeconds(0.5f);
  EXPECT_EQ(Relay().CountSent("RPCMatchStart"), 1);
  EXPECT_EQ(countdown.Text(), "30");
  EXPECT_TRUE(CGameMode::m_MatchStarted);
  Rpc().RPC_OnPressPlayerReadyToStartButton();
  RunSeconds(25);
  EXPECT_EQ(Relay().CountSent("RPCMatchStart"), 1);
  EXPECT_EQ(Relay().CountSent("RPCPlayerReadyToStart"), 0);
}

TEST(OnlineArena, BothReadyStartAtOnceAndTheStreamRunsTwentyTimesASecond) {
  EnterOnlineArena(true);
  // The guest cannot say that the host is ready.
  Relay().FromOther(kArena, "RPCPlayerReadyToStart", {kHost});
  Rpc().RPC_OnPressPlayerReadyToStartButton();
  RunFrames(2);
  EXPECT_FALSE(Rpc().m_IsOnlineMatchStarted);
  Relay().FromOther(kArena, "RPCPlayerReadyToStart", {kGuest});
  RunFrames(3);
  EXPECT_EQ(Relay().CountSent("RPCMatchStart"), 1);
  EXPECT_TRUE(CGameMode::m_MatchStarted);

  const std::size_t before = Relay().streams.size();
  RunSeconds(2);
  // Twenty a second for 2 seconds makes 40, with one to spare for where the frames fall.
  EXPECT_NEAR(static_cast<double>(Relay().streams.size() - before), 40, 1);
  const RelayStream& last = Relay().streams.back();
  EXPECT_FLOAT_EQ(last.first[0], CGameMode::m_PlayerTransform->Position().x);
  EXPECT_EQ(last.numbers[3], RoundToInt(CGameMode::m_CurrentEnemyRobot->m_HP));
}

TEST(OnlineArena, TheLastRobotOfASideIsReportedOnceAndEndsTheMatchOnce) {
  // The guest's middle slot is empty: the host sends in the first robot that stands and has a core.
  EnterOnlineArena(true, {Rival(), std::nullopt, Rival()});
  StartOnline();
  Wreck(EnemyRobot(0));
  RunFrames(2);
  ASSERT_EQ(Relay().CountSent("RPCRobotDestroyed"), 1);
  // The first argument is 0 although the robot belongs to the guest in seat 1. In the guest's test
  // below, 1 likewise stands for the host's robot, so this number is not the owner's seat.
  EXPECT_EQ(Relay().sent.back().args, (std::vector<std::int32_t>{0, 0}));
  RunSeconds(9.5f);
  // The guest has about ten seconds to choose. Nothing is sent after 9.5, and by 10.5 the host has
  // chosen for it, passing over the empty slot 1 to slot 2.
  EXPECT_EQ(Relay().CountSent("RPCSwitchRobot"), 0);
  RunSeconds(1);
  ASSERT_EQ(Relay().CountSent("RPCSwitchRobot"), 1);
  RunFrames(2);
  EXPECT_EQ(Match().m_CurrentSelectedEnemyRobotIndex, 2);
  EXPECT_FALSE(Rpc().m_IsWaitingClientSwitchRobotInput);

  Wreck(EnemyRobot(2));
  RunSeconds(1);
  EXPECT_EQ(Relay().CountSent("RPCRobotDestroyed"), 2);
  ASSERT_EQ(Relay().CountSent("RPCMatchEnd"), 1);
  EXPECT_TRUE(CGameMode::m_IsMatchOver && Match().m_IsWinMatch);
  RunSeconds(5);
  EXPECT_EQ(Relay().CountSent("RPCRobotDestroyed"), 2);
  EXPECT_EQ(Relay().CountSent("RPCMatchEnd"), 1);
  EXPECT_TRUE(Rpc().m_VoteGroup->IsActiveInHierarchy());
}

TEST(OnlineArena, ARefusedSwitchLeavesADestroyedRobotReportedOnce) {
  EnterOnlineArena(true);
  StartOnline();
  Wreck(PlayerRobot(0));
  RunFrames(2);
  ASSERT_EQ(Relay().CountSent("RPCRobotDestroyed"), 1);
  // To the dead robot itself: the battle turns it down, and nothing is re-armed.
  Relay().FromSeat(kHost, kArena, "RPCSwitchRobot", {kHost, 0});
  RunFrames(3);
  EXPECT_EQ(Relay().CountSent("RPCRobotDestroyed"), 1);
  EXPECT_TRUE(Rpc().m_IsWaitingHostSwitchRobotInput);

  // A valid choice ends the wait without a new report. It also re-arms reporting, so the death of
  // robot 1 brings the count to 2.
  Rpc().RPC_OnPressSwitchRobotButton(1);
  RunFrames(3);
  EXPECT_EQ(Match().m_CurrentSelectedPlayerRobotIndex, 1);
  EXPECT_FALSE(Rpc().m_IsWaitingHostSwitchRobotInput);
  EXPECT_EQ(Relay().CountSent("RPCRobotDestroyed"), 1);
  Wreck(PlayerRobot(1));
  RunFrames(2);
  EXPECT_EQ(Relay().CountSent("RPCRobotDestroyed"), 2);
}

TEST(OnlineArena, ASeatMayNotSpeakForTheOtherOrJudge) {
  EnterOnlineArena(true);
  // All of these arrive from the guest's seat. The first three are verdicts that belong to the
  // host, the next four name the host as the one acting, and the last two carry a slot and a seat
  // out of range. None may change anything.
  const std::vector<std::pair<std::string, std::vector<std::int32_t>>> calls{
      {"RPCMatchStart", {}},
      {"RPCMatchEnd", {kGuest}},
      {"RPCRobotDestroyed", {kGuest, 0}},
      {"RPCBrokenJoint", {kHost, 0, 0}},
      {"RPCBoostUp", {kHost}},
      {"RPCSwitchRobot", {kHost, 1}},
      {"RPCPlayerReadyToStart", {kHost}},
      {"RPCSwitchRobot", {kGuest, 3}},
      {"RPCPlayerReadyToStart", {2}},
  };
  for (const auto& [name, args] : calls) Relay().FromOther(kArena, name, args);
  RunFrames(3);
  EXPECT_FALSE(Rpc().m_IsOnlineMatchStarted || Rpc().m_IsHostReadyStart || Rpc().m_IsClientReadyStart);
  EXPECT_FALSE(CGameMode::m_MatchStarted || CGameMode::m_IsMatchOver);
  EXPECT_EQ(Match().m_CurrentSelectedPlayerRobotIndex, 0);
  EXPECT_FALSE(PlayerRobot(0).m_HeadJointBroken);
}

TEST(OnlineArena, OnTheGuestOnlyTheHostsReportDestroysARobot) {
  EnterOnlineArena(false);
  // A switch before any stream, and then a first stream of zeros, leave both robots whole.
  Rpc().RPC_OnPressSwitchRobotButton(1);
  RunFrames(2);
  StartOnline();
  RobotCharacter& host = *CGameMode::m_CurrentEnemyRobot;
  RobotCharacter& own = *CGameMode::m_CurrentPlayerRobot;
  EXPECT_EQ(Match().m_CurrentSelectedPlayerRobotIndex, 1);
  // The numbers are the yaw of the host's and the guest's robot, then their hit points in the same
  // order. Zero hit points in a stream must not kill; the next stream sets 400 and 300.
  Relay().StreamToGuest({.view = kArena, .numbers = {90, 270, 0, 0}});
  RunFrames(2);
  EXPECT_FALSE(host.m_IsDead || own.m_IsDead);
  EXPECT_EQ(host.m_HP, host.m_HPMax);

  Relay().StreamToGuest({.view = kArena, .numbers = {90, 270, 400, 300}});
  RunFrames(2);
  EXPECT_FLOAT_EQ(host.m_HP, 400);
  EXPECT_FLOAT_EQ(own.m_HP, 300);
  EXPECT_TRUE(own.m_SmokingVFX->IsActiveInHierarchy() || !own.Node().IsActiveInHierarchy());

  // The same arguments are sent twice, first from the guest's seat and then from the host's. The
  // seat alone decides whether the robot dies.
  Relay().FromSeat(kGuest, kArena, "RPCRobotDestroyed", {1, 0});
  RunFrames(2);
  EXPECT_FALSE(host.m_IsDead);
  Relay().FromSeat(kHost, kArena, "RPCRobotDestroyed", {1, 0});
  RunFrames(2);
  EXPECT_TRUE(host.m_IsDead);
  EXPECT_FALSE(own.m_IsDead);
}

TEST(OnlineArena, TheGuestTurnsItsRobotAfterASecondFacingAwayFromTheHostsView) {
  EnterOnlineArena(false);
  StartOnline();
  const bool isLeft = RPCInput::IsFacingLeft(OwnYaw());
  const int wrongWay = isLeft ? 90 : 270;
  int frames = 0;
  // Each pass streams one more frame of the wrong yaw, where 90 faces right and 270 left. The
  // robot must hold out for about 60 frames, a second, before it turns. The limit of 120 ends the
  // loop if it never does.
  while (RPCInput::IsFacingLeft(OwnYaw()) == isLeft && frames < 120) {
    Relay().StreamToGuest({.view = kArena, .numbers = {90, wrongWay, 1000, 1000}});
    RunFrames(1);
    ++frames;
  }
  EXPECT_GE(frames, 59);
  EXPECT_LE(frames, 62);
}

TEST(OnlineArena, ABrokenJointReportForARobotSwitchedOutIsIgnored) {
  EnterOnlineArena(false);
  StartOnline();
  RobotCharacter& host = *CGameMode::m_CurrentEnemyRobot;
  const int current = Match().m_CurrentSelectedEnemyRobotIndex;
  // The slot after the current one is not in the fight, so its report must not break the joint of
  // the robot that is.
  Relay().FromSeat(kHost, kArena, "RPCBrokenJoint", {kHost, current + 1, 0});
  RunFrames(2);
  EXPECT_FALSE(host.m_HeadJointBroken);
  Relay().FromSeat(kHost, kArena, "RPCBrokenJoint", {kHost, current, 0});
  RunFrames(2);
  EXPECT_TRUE(host.m_HeadJointBroken);
}

TEST(OnlineArena, ASaveMeanwhileKeepsThePlayersOwnControlSettings) {
  EnterOnlineArena(true);
  GameInstance::m_HasSavedControlSettings = true;
  GameInstance::m_PreviousIsEnableAutoFight = GameInstance::m_PreviousIsManualControlMode = true;
  CPlayerData::m_IsEnableAutoFight = CPlayerData::m_IsManualControlMode = false;
  CGameData record;
  record.CopyFromProfile();
  int kept = 0;
  // The visitor is called with fields of different types. The constexpr test keeps the sum away
  // from those that are not bool, which might not convert to a condition.
  record.Fields([&kept]<class T>(std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (name == "m_IsEnableAutoFight" || name == "m_IsManualControlMode") kept += value ? 1 : 0;
    }
  });
  EXPECT_EQ(kept, 2);
  EXPECT_FALSE(CPlayerData::m_IsEnableAutoFight);
}

// One row of the vote table. A next level of None means that the votes settle nothing and the time
// limit has to.
struct Votes {
  const char* name;
  bool hostRestart, hostBack, guestRestart, guestBack;
  ELevelName next;
};

class OnlineVotes : public testing::TestWithParam<Votes> {};

TEST_P(OnlineVotes, DecideWhereBothGo) {
  const Votes& votes = GetParam();
  EnterOnlineArena(true);
  StartOnline();
  const auto& changes = Heard<CEventPlayer_ChangeScene>();
  Relay().FromSeat(kHost, kArena, "RPCMatchEnd", {kHost});
  RunFrames(2);
  if (votes.hostRestart) Rpc().RPC_OnPressPlayerReadyRestartMatchButton();
  if (votes.hostBack) Rpc().RPC_OnPressPlayerReadyBackMainMenuButton();
  if (votes.guestRestart) Relay().FromOther(kArena, "RPCPlayerReadyRestartMatch", {kGuest});
  if (votes.guestBack) Relay().FromOther(kArena, "RPCPlayerReadyBackToMainMenu", {kGuest});
  RunFrames(3);
  if (votes.next == ELevelName::None) {
    EXPECT_TRUE(changes.empty());
    // Twenty seconds after the end both go back all the same.
    RunSeconds(16);
    // Sixteen seconds after the votes nobody has left yet. Four more pass the limit of twenty,
    // counted from the end of the match.
    EXPECT_TRUE(changes.empty());
    RunSeconds(4);
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes.front().m_SceneName, ELevelName::Start);
    return;
  }
  ASSERT_EQ(changes.size(), 1U);
  EXPECT_EQ(changes.front().m_SceneName, votes.next);
  if (votes.next == ELevelName::RobotNetwork) {
    ASSERT_FALSE(Relay().expected.empty());
    EXPECT_EQ(Relay().expected.back(), kArena);
  }
}

// A single vote to go back outweighs a restart, whichever side casts it. A restart needs both, and
// one vote for it alone leaves the matter open.
INSTANTIATE_TEST_SUITE_P(Table, OnlineVotes,
                         testing::Values(Votes{"BackAndRestart", false, true, true, false, ELevelName::Start},
                                         Votes{"RestartAndBack", true, false, false, true, ELevelName::Start},
                                         Votes{"BothRestart", true, false, true, false, ELevelName::RobotNetwork},
                                         Votes{"HostRestartOnly", true, false, false, false, ELevelName::None}),
                         [](const testing::TestParamInfo<Votes>& info) { return std::string(info.param.name); });

struct Departure {
  const char* name;
  bool wasSaved;
  bool isConnectionLost;
};

class OnlineDeparture : public testing::TestWithParam<Departure> {};

TEST_P(OnlineDeparture, SendsBackToTheMenuWithTheNoticeAndTheSettingsAsTheyWere) {
  const Departure& departure = GetParam();
  EnterOnlineArena(true);
  StartOnline();
  const auto& changes = Heard<CEventPlayer_ChangeScene>();
  // The lobby put the player's own settings aside, or (as from a menu) never touched them.
  GameInstance::m_HasSavedControlSettings = departure.wasSaved;
  // Where settings were put aside, the saved pair is true and the current pair false, so they must
  // be restored. Where none were, the saved pair is a stale false and must not overwrite the
  // current true. Either way both settings end as true.
  GameInstance::m_PreviousIsEnableAutoFight = GameInstance::m_PreviousIsManualControlMode = departure.wasSaved;
  CPlayerData::m_IsEnableAutoFight = CPlayerData::m_IsManualControlMode = !departure.wasSaved;
  departure.isConnectionLost ? Relay().LoseConnection() : Relay().OtherLeaves();
  RunFrames(3);
  EXPECT_TRUE(GameInstance::m_IsDisconnectedFromFriendMatch);
  EXPECT_FALSE(GameInstance::m_IsOnlinePlay || GameInstance::m_IsServerHost);
  ASSERT_EQ(changes.size(), 1U);
  EXPECT_EQ(changes.front().m_SceneName, ELevelName::Start);
  EXPECT_TRUE(CPlayerData::m_IsEnableAutoFight && CPlayerData::m_IsManualControlMode);
  EXPECT_FALSE(GameInstance::m_HasSavedControlSettings);
}

INSTANTIATE_TEST_SUITE_P(Table, OnlineDeparture,
                         testing::Values(Departure{"LeftAfterTheLobby", true, false},
                                         Departure{"LostWithNothingPutAside", false, true}),
                         [](const testing::TestParamInfo<Departure>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clank::test
