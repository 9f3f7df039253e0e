/*
 * Carries an online fight over the relay. A press only sends a call; OnCall checks its name,
 * arguments and sender, and the matching RPC method then acts on the match. The host decides the
 * start, deaths, broken joints and the end, and streams positions, yaw and hit points at a fixed
 * rate. The guest keeps these in its m_Server members and eases its robots toward them. Side 0 is
 * the host and side 1 the guest, so each device finds the player's or the enemy's robot by asking
 * whether it is the host.
 */
#include "battle/online/RPCInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "engine/base/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/opponents/RobotUpload.h"
#include "platform/settings/Settings.h"
#include "social/relay/NetworkManager.h"
#include "social/relay/OnlinePlay.h"

namespace clank {
namespace {

// The limit lies five degrees below the left facing of 270, so a robot slightly short of it still
// counts as facing left.
constexpr float kLeastLeftYaw = 265;
constexpr float kFacingRight = 90;
constexpr float kFacingLeft = 270;
/// How fast the guest's markers follow the stream, and its robots drift to them, as shares of the way a second.
constexpr float kMarkerFollowRate = 50;
constexpr float kDriftRate = 2;
constexpr float kDriftAllowance = 0.5f;
constexpr float kDefaultStreamRate = 20;

// These names travel in the calls and OnCall compares them as text, so both devices must use the
// same spelling.
constexpr const char* kReadyToStart = "RPCPlayerReadyToStart";
constexpr const char* kMatchStart = "RPCMatchStart";
constexpr const char* kBoostUp = "RPCBoostUp";
constexpr const char* kBoostLeft = "RPCBoostLeft";
constexpr const char* kBoostRight = "RPCBoostRight";
constexpr const char* kSwitchRobot = "RPCSwitchRobot";
constexpr const char* kRobotDestroyed = "RPCRobotDestroyed";
constexpr const char* kBrokenJoint = "RPCBrokenJoint";
constexpr const char* kMatchEnd = "RPCMatchEnd";
constexpr const char* kReadyRestart = "RPCPlayerReadyRestartMatch";
constexpr const char* kReadyBack = "RPCPlayerReadyBackToMainMenu";

CGameMode& Match() {
  return *CGameMode::Instance();
}

bool IsSide(int index) {
  return index == 0 || index == 1;
}

bool IsSlot(int index) {
  return index >= 0 && index < CGameMode::kSlotCount;
}

bool IsHost() {
  return GameInstance::m_IsServerHost;
}

bool HasBothRobots() {
  return CGameMode::m_PlayerTransform && CGameMode::m_EnemyTransform && CGameMode::m_CurrentPlayerRobot &&
         CGameMode::m_CurrentEnemyRobot;
}

float Yaw(const GameObject& object) {
  return EulerAngles(object.Rotation()).y;
}

float StreamInterval() {
  const std::string& text = Settings::Get("onlineStreamRate");
  float rate = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
  // Empty or unreadable text, zero and negative rates fall back to 20 a second, an interval of
  // 0.05 seconds. A setting of 10 gives 0.1. This also keeps the division below away from zero.
  if (error != std::errc{} || rate <= 0) rate = kDefaultStreamRate;
  return 1 / rate;
}

/// Turns the robot to the marker's side when it has faced the other way for a second.
void FixFacing(GameObject& robot, const GameObject& marker, int streamedYaw, float& wrongTimer) {
  // Compares sides, not angles, so yaws of 80 and 100 agree. One frame of agreement clears the
  // timer, and only an unbroken disagreement leads to a turn.
  if (RPCInput::IsFacingLeft(Yaw(robot)) == RPCInput::IsFacingLeft(static_cast<float>(streamedYaw))) {
    wrongTimer = 0;
    return;
  }
  wrongTimer += Time::kDeltaTime;
  if (wrongTimer < RPCInput::kWrongFacingTime) return;
  wrongTimer = 0;
  robot.SetRotation(marker.Rotation());
}

void Drift(GameObject& robot, float robotX, float markerX) {
  // Gaps of up to half a unit are left alone, so the robot's own movement stands while it is close
  // to the stream.
  if (std::abs(robotX - markerX) <= kDriftAllowance) return;
  const Vec3 from = robot.Position();
  // Only x is pulled; height and depth stay as they are on this device. From x 3 toward 4, a step
  // of 0.02 seconds covers 0.04 of the gap and gives 3.04.
  robot.SetPosition(Lerp(from, Vec3(markerX, from.y, from.z), kDriftRate * Time::kDeltaTime));
}

/// The relay's way to the robots' publication and to the battle.
struct FightOnlinePlay final : OnlinePlay {
  void PublishLineUp(EGameMode mode) override {
    // Modes other than UG are published as BASE.
    RobotUpload::PublishLineUp(mode == EGameMode::UG ? EGameMode::UG : EGameMode::BASE);
  }
  void DownloadOpponent(const std::string& playerID, EGameMode mode) override {
    if (mode == EGameMode::UG) {
      return RobotDownload::GetUGLeagueUserReadOnlyRobotData(playerID, 0, EUGFighterDataType::ONLINEMATCH);
    }
    RobotDownload::GetChampionshipLeagueUserReadOnlyRobotData(playerID, EUGFighterDataType::ONLINEMATCH);
  }
  void BackToMainMenu() override {
    if (const Ref<CGameMode> match = CGameMode::Instance()) match->NetworkBackToMainMenu();
  }
};

Service<OnlinePlay>::Provider<FightOnlinePlay> providedOnlinePlay;

}  // namespace

bool RPCInput::IsFacingLeft(float rotationY) {
  return rotationY >= kLeastLeftYaw;
}

void RPCInput::Awake() {
  m_StreamInterval = StreamInterval();
  Relay();
}

RelayClient* RPCInput::Relay() {
  // The manager makes a new client when it connects again; the view goes with it.
  RelayClient* relay = NetworkManager::Relay();
  // Attaches once per client, so calling this on every frame and every send costs little. A lost
  // connection is remembered as null below, and the next client then counts as new.
  if (relay != m_Relay && relay) relay->Attach(kView, *this);
  m_Relay = relay;
  return m_Relay;
}

void RPCInput::OnDestroy() {
  // If the manager has already replaced or dropped the client, the stored pointer is stale and
  // must not be used.
  if (!m_Relay || m_Relay != NetworkManager::Relay()) return;
  m_Relay->Detach(kView);
  // Still expected: the arena that comes next takes the calls that arrive while it loads.
  if (m_IsReloading) m_Relay->Expect(kView);
}

void RPCInput::Send(const std::string& name, std::vector<std::int32_t> args, bool isBuffered) {
  RelayClient* relay = Relay();
  // Without a client the call is dropped, not kept for later.
  if (!relay) return;
  relay->SendCall({.view = kView, .name = name, .args = std::move(args)},
                  isBuffered ? ERelayDelivery::AllBuffered : ERelayDelivery::All);
}

int RPCInput::Side() {
  // The number doubles as the relay seat: OnCall compares it with senderSeat to tell whether a
  // player acts for its own side.
  return IsHost() ? 0 : 1;
}

// The buttons. Nothing happens here until the call comes back.

void RPCInput::RPC_OnPressPlayerReadyToStartButton() {
  if (!m_IsOnlineMatchStarted) Send(kReadyToStart, {Side()});
}

void RPCInput::RPC_OnPressBoostUpButton() {
  Send(kBoostUp, {Side()});
}

void RPCInput::RPC_OnPressBoostLeftButton() {
  Send(kBoostLeft, {Side()});
}

void RPCInput::RPC_OnPressBoostRightButton() {
  Send(kBoostRight, {Side()});
}

void RPCInput::RPC_OnPressSwitchRobotButton(int robotIndex) {
  Send(kSwitchRobot, {Side(), robotIndex});
}

void RPCInput::RPC_OnPressPlayerReadyRestartMatchButton() {
  // Votes count only once the match has started, the reverse of the ready button's condition.
  if (m_IsOnlineMatchStarted) Send(kReadyRestart, {Side()});
}

void RPCInput::RPC_OnPressPlayerReadyBackMainMenuButton() {
  if (m_IsOnlineMatchStarted) Send(kReadyBack, {Side()});
}

// What arrives. The server vouches for the sender's seat: the host alone judges, and each game presses only for its
// own side, but for the host sending a robot in for either.

void RPCInput::OnCall(const RelayCall& call) {
  const std::vector<std::int32_t>& args = call.args;
  // The count must match exactly, and the first argument, if there is one, must be a side. The
  // size is tested first, so args[0] is not read from an empty list.
  const auto hasArgs = [&args](std::size_t count) { return args.size() == count && (count == 0 || IsSide(args[0])); };
  const bool isFromHost = call.senderSeat == 0;
  const bool isOwnSide = !args.empty() && args[0] == call.senderSeat;
  const std::string& name = call.name;

  if (name == kReadyToStart && hasArgs(1) && isOwnSide) return RPCPlayerReadyToStart(args[0]);
  if (name == kMatchStart && hasArgs(0) && isFromHost) return RPCMatchStart();
  if ((name == kBoostUp || name == kBoostLeft || name == kBoostRight) && hasArgs(1) && isOwnSide) {
    return RPCBoost(name, args[0]);
  }
  // The host may name either side here because EvaluateDeployRandomRobot also picks for a guest
  // who waits too long.
  if (name == kSwitchRobot && hasArgs(2) && IsSlot(args[1]) && (isOwnSide || isFromHost)) {
    return RPCSwitchRobot(args[0], args[1]);
  }
  if (name == kRobotDestroyed && hasArgs(2) && IsSlot(args[1]) && isFromHost) return RPCRobotDestroyed(args[0]);
  if (name == kBrokenJoint && hasArgs(3) && IsSlot(args[1]) && IsSlot(args[2]) && isFromHost) {
    return RPCBrokenJoint(args[0], args[1], args[2]);
  }
  if (name == kMatchEnd && hasArgs(1) && isFromHost) return RPCMatchEnd(args[0]);
  if (name == kReadyRestart && hasArgs(1) && isOwnSide) return RPCPlayerReadyRestartMatch(args[0]);
  if (name == kReadyBack && hasArgs(1) && isOwnSide) return RPCPlayerReadyBackToMainMenu(args[0]);
  // Unknown names, wrong counts, values out of range and senders without the right all end up
  // here, and the call has no effect.
  Log::Warning("Online call {} from seat {} refused", name, call.senderSeat);
}

void RPCInput::RPCPlayerReadyToStart(int playerIndex) {
  (playerIndex == 0 ? m_IsHostReadyStart : m_IsClientReadyStart) = true;
  // Both devices note who is ready, but only the host turns that into a start.
  if (IsHost()) ServerEvaluateMatchStart();
}

void RPCInput::ServerEvaluateMatchStart() {
  if (!m_IsHostReadyStart || !m_IsClientReadyStart || !IsHost() || m_IsOnlineMatchStarted) return;
  // Set before the call returns, so another ready call or the forced start in the meantime doesn't
  // send a second one.
  m_IsOnlineMatchStarted = true;
  Send(kMatchStart, {});
}

void RPCInput::RPCMatchStart() {
  m_IsOnlineMatchStarted = true;
  // A flag of its own is needed, because the host has already set m_IsOnlineMatchStarted when it
  // sent the call. Testing that one would make the host skip its own start.
  if (std::exchange(m_HasStartedFight, true)) return;
  if (m_ReadyButton) m_ReadyButton->SetActive(false);
  // The host's countdown would stand still at its last number; the guest's goes on with the facing timers.
  if (m_CountdownGroup && IsHost()) m_CountdownGroup->SetActive(false);
  Match().TapScreenStartGame();
  // The m_Server members are named from the host's point of view, so on the guest its own robot
  // belongs to the enemy values and its opponent to the player values. This crossing runs through
  // all the guest code below.
  if (CGameMode::m_PlayerTransform) m_ServerEnemyPos = CGameMode::m_PlayerTransform->Position();
  if (CGameMode::m_EnemyTransform) m_ServerPlayerPos = CGameMode::m_EnemyTransform->Position();
}

void RPCInput::RPCBoost(const std::string& name, int playerIndex) const {
  const CGameMode& match = Match();
  // Both devices run the same call: the one that pressed boosts its player's robot, and the other
  // boosts its enemy robot.
  const bool isOwn = playerIndex == Side();
  if (name == kBoostUp) return isOwn ? match.OnPressBoostUpButton() : match.ClientOnPressBoostUpButton();
  if (name == kBoostLeft) return isOwn ? match.OnPressBoostLeftButton() : match.ClientOnPressBoostLeftButton();
  isOwn ? match.OnPressBoostRightButton() : match.ClientOnPressBoostRightButton();
}

void RPCInput::RPCSwitchRobot(int playerIndex, int robotIndex) {
  CGameMode& match = Match();
  // Side 0 is the host's robots: the player's on the host, the enemy's on the guest.
  const bool isPlayerList = (playerIndex == 0) == IsHost();
  int& selected = isPlayerList ? match.m_CurrentSelectedPlayerRobotIndex : match.m_CurrentSelectedEnemyRobotIndex;
  const int before = selected;
  isPlayerList ? match.OnPressSwitchPlayerRobotButton(robotIndex) : match.OnPressSwitchEnemyRobotButton(robotIndex);
  // The battle turns down a switch to a dead robot or to the current one; that one re-arms nothing.
  if (selected == before) return;
  const RobotCharacter& current = isPlayerList ? match.SelectedPlayerRobot() : match.SelectedEnemyRobot();
  if (IsHost()) {
    if (isPlayerList) {
      // Allows one more destroyed report for this side; EvaluateAuthority clears the flag when it
      // sends one.
      m_SwappedPlayerRobot = true;
      // The marks belong to the robot that was standing before. Without the reset, a joint already
      // reported for it would not be reported for its successor.
      m_PlayerHeadJointBroken = m_PlayerLArmJointBroken = m_PlayerRArmJointBroken = false;
    } else {
      m_SwappedEnemyRobot = true;
      m_EnemyHeadJointBroken = m_EnemyLArmJointBroken = m_EnemyRArmJointBroken = false;
    }
    bool& waiting = playerIndex == 0 ? m_IsWaitingHostSwitchRobotInput : m_IsWaitingClientSwitchRobotInput;
    // The side has a living robot again, so the host stops waiting and no random robot is sent in.
    if (waiting && !current.m_IsDead) {
      waiting = false;
      m_WaitingSwitchRobotTimer = 0;
    }
    return;
  }
  // The guest: the new robot's own hit points stand until the host streams others.
  const int hp = RoundToInt(current.m_HP);
  // On the guest, side 0 is the enemy robot, and its hit points go into the player value because
  // the host sees it as its own.
  if (playerIndex == 0) {
    m_ServerPlayerHP = hp;
    m_HasServerPlayerHP = true;
    m_SwappedEnemyRobot = true;
  } else {
    m_ServerEnemyHP = hp;
    m_HasServerEnemyHP = true;
    m_SwappedPlayerRobot = true;
  }
  EvaluateHPSyncing();
}

void RPCInput::RPCRobotDestroyed(int playerIndex) {
  // The host sent this because its robot was already at zero, so it has nothing to apply.
  if (IsHost()) return;
  // 1 names the host's robot here, and 0 the guest's.
  if (playerIndex == 1) {
    m_ServerPlayerHP = 0;
    m_HasServerPlayerHP = true;
  } else {
    m_ServerEnemyHP = 0;
    m_HasServerEnemyHP = true;
  }
  EvaluateHPSyncing();
}

void RPCInput::EvaluateHPSyncing() const {
  // Only guest paths lead here, since the callers return early on the host. Until both robots
  // exist the values stay stored for a later call.
  if (!CGameMode::m_CurrentPlayerRobot || !CGameMode::m_CurrentEnemyRobot) return;
  // A side without a value yet keeps its own: a robot is never destroyed by a number that nobody sent.
  if (m_HasServerEnemyHP) CGameMode::m_CurrentPlayerRobot->ClientUpdateHP(static_cast<float>(m_ServerEnemyHP));
  if (m_HasServerPlayerHP) CGameMode::m_CurrentEnemyRobot->ClientUpdateHP(static_cast<float>(m_ServerPlayerHP));
}

void RPCInput::RPCBrokenJoint(int playerIndex, int robotIndex, int jointIndex) const {
  CGameMode& match = Match();
  // The same mapping as for a switch: side 1 is the enemy's list on the host and the player's list
  // on the guest.
  const bool isPlayerList = (playerIndex == 0) == IsHost();
  const int selected = isPlayerList ? match.m_CurrentSelectedPlayerRobotIndex : match.m_CurrentSelectedEnemyRobotIndex;
  // A report about a robot that has been switched out since is no longer about the one standing.
  if (robotIndex != selected) return;
  (isPlayerList ? match.SelectedPlayerRobot() : match.SelectedEnemyRobot()).BreakJoint(jointIndex);
}

void RPCInput::RPCMatchEnd(int playerIndex) {
  m_MatchEnded = true;
  playerIndex == 1 ? CGameMode::NetworkClientWin() : CGameMode::NetworkHostWin();
  ShowVotes();
}

void RPCInput::MarkOwnVote(int playerIndex) const {
  // Only the device that voted locks its buttons. Both go at once, so a vote can't be changed or
  // cast twice.
  if (playerIndex != Side()) return;
  for (const auto& button : {m_RestartButton, m_BackButton}) {
    if (button) button->SetInteractable(false);
  }
}

void RPCInput::RPCPlayerReadyRestartMatch(int playerIndex) {
  (playerIndex == 0 ? m_IsHostReadyRestartMatch : m_IsClientReadyRestartMatch) = true;
  MarkOwnVote(playerIndex);
  // A restart needs both votes, and each device reaches this point by itself when the second one
  // arrives.
  if (m_IsHostReadyRestartMatch && m_IsClientReadyRestartMatch) {
    // The new arena's calls wait while it loads, the same as on the way from the lobby.
    m_IsReloading = true;
    if (RelayClient* relay = Relay()) relay->Expect(kView);
    return Match().RestartNetworkLevel();
  }
  EvaluateVotes();
}

void RPCInput::RPCPlayerReadyBackToMainMenu(int playerIndex) {
  (playerIndex == 0 ? m_IsHostReadyBackMainMenu : m_IsClientReadyBackMainMenu) = true;
  MarkOwnVote(playerIndex);
  EvaluateVotes();
}

void RPCInput::EvaluateVotes() {
  const bool isGuestIn = m_IsClientReadyBackMainMenu || m_IsClientReadyRestartMatch;
  // Goes back once both have voted and at least one chose the menu. Host restart with guest menu
  // leaves, while a single vote keeps waiting. Two restart votes are handled by the caller before
  // it gets here.
  if ((m_IsHostReadyBackMainMenu && isGuestIn) || (m_IsHostReadyRestartMatch && m_IsClientReadyBackMainMenu)) {
    Match().NetworkBackToMainMenu();
  }
}

void RPCInput::ShowVotes() {
  if (m_ReadyButton) m_ReadyButton->SetActive(false);
  if (m_CountdownGroup) m_CountdownGroup->SetActive(false);
  const bool isWin = Match().m_IsWinMatch;
  if (m_VictoryText) m_VictoryText->SetActive(isWin);
  if (m_DefeatText) m_DefeatText->SetActive(!isWin);
  if (m_VoteGroup) m_VoteGroup->SetActive(true);
}

// Each frame

void RPCInput::TakeKeys() {
  const auto pressed = [](EKey first, EKey second) {
    return Input::WasKeyPressed(first) || Input::WasKeyPressed(second);
  };
  // A key works exactly when the boost buttons are there to press.
  if (!Match().m_BoostButtonGroup || !Match().m_BoostButtonGroup->IsActiveInHierarchy()) return;
  if (pressed(EKey::Left, EKey::A)) RPC_OnPressBoostLeftButton();
  if (pressed(EKey::Right, EKey::D)) RPC_OnPressBoostRightButton();
  if (pressed(EKey::Up, EKey::W)) RPC_OnPressBoostUpButton();
}

void RPCInput::Update() {
  // Run each frame so that a client made after a reconnect is attached even when nothing is being
  // sent.
  Relay();
  if (!Input::Events().empty()) TakeKeys();
  // Placed before the early return below, so the guest receives positions while the match has not
  // started yet.
  StreamStep();
  if (CGameMode::m_IsMatchOver) {
    // Ends the wait for votes: after kForcedEndTime the device leaves by itself, even if the other
    // player has not voted.
    m_ForceMatchEndTimer += Time::kDeltaTime;
    if (m_ForceMatchEndTimer >= kForcedEndTime) {
      m_ForceMatchEndTimer = 0;
      Match().NetworkBackToMainMenu();
    }
  }
  if (!m_IsOnlineMatchStarted) {
    m_ForceMatchStartTimer += Time::kDeltaTime;
    if (m_ForceMatchStartTimer >= kForcedStartTime) {
      m_ForceMatchStartTimer = 0;
      // When time runs out the host counts both players as ready. The guest only begins its
      // countdown again and waits for the host's start call.
      if (IsHost()) {
        m_IsHostReadyStart = m_IsClientReadyStart = true;
        ServerEvaluateMatchStart();
      }
    }
    if (m_StartTimerCountdownText) {
      m_StartTimerCountdownText->SetText(std::to_string(RoundToInt(kStartCountdownFrom - m_ForceMatchStartTimer)));
    }
    return;
  }
  // The start may have come before the robots were in their places.
  if (m_HasStartedFight && !CGameMode::m_MatchStarted) Match().TapScreenStartGame();
  UpdateTransformDisplayTransform();
  EvaluateBrokenRobotJoints();
  if (IsHost()) EvaluateAuthority();
}

void RPCInput::EvaluateAuthority() {
  CGameMode& match = Match();
  if (!CGameMode::m_CurrentPlayerRobot || !CGameMode::m_CurrentEnemyRobot) return;
  // Holds references to the members, so the loop treats both sides alike and its writes to swapped
  // and waiting reach the real flags.
  struct SideState {
    const Ref<RobotCharacter>& robot;
    bool& swapped;
    int selected;
    const RobotList& active;
    bool& waiting;
    int reportedSide;
    int winner;
  };
  // The host's side comes first. If both robots are at zero in the same frame with nobody left,
  // the host's loss is found first and the guest wins.
  const SideState sides[] = {
      {CGameMode::m_CurrentPlayerRobot, m_SwappedPlayerRobot, match.m_CurrentSelectedPlayerRobotIndex,
       CGameMode::m_ActiveRobotsPlayer, m_IsWaitingHostSwitchRobotInput, 1, 1},
      {CGameMode::m_CurrentEnemyRobot, m_SwappedEnemyRobot, match.m_CurrentSelectedEnemyRobotIndex,
       CGameMode::m_ActiveRobotsEnemy, m_IsWaitingClientSwitchRobotInput, 0, 0},
  };
  for (const SideState& side : sides) {
    if (side.robot->m_HP > 0) continue;
    // The exchange limits this to one report per robot, although the hit points stay at zero on
    // the following frames.
    if (std::exchange(side.swapped, false)) Send(kRobotDestroyed, {side.reportedSide, side.selected});
    // With robots left, the side gets time to choose one. Once the end has been decided, this
    // branch also keeps a second end call from going out.
    if (m_MatchEnded || !side.active.empty()) {
      side.waiting = true;
      EvaluateDeployRandomRobot();
      return;
    }
    // Set here and not on the call's return, or the next frames would send the end again.
    m_MatchEnded = true;
    Send(kMatchEnd, {side.winner});
    return;
  }
}

void RPCInput::EvaluateDeployRandomRobot() {
  if (!m_IsWaitingHostSwitchRobotInput && !m_IsWaitingClientSwitchRobotInput) return;
  // One timer serves both sides, and the host's side is served first when both are waiting.
  m_WaitingSwitchRobotTimer += Time::kDeltaTime;
  if (m_WaitingSwitchRobotTimer < kDeployWaitTime) return;
  m_WaitingSwitchRobotTimer = 0;
  int side = 0;
  int index = -1;
  // The wait ends as soon as a pick is attempted, and the switch itself happens when the call
  // comes back through OnCall.
  if (m_IsWaitingHostSwitchRobotInput) {
    m_IsWaitingHostSwitchRobotInput = false;
    index = CGameMode::GetAvailablePlayerRobotIndex();
  } else {
    m_IsWaitingClientSwitchRobotInput = false;
    side = 1;
    index = CGameMode::GetAvailableEnemyRobotIndex();
  }
  // The first robot of the side that stands and has a core; none when the side is out, and the end is sent.
  if (index != -1) Send(kSwitchRobot, {side, index});
}

void RPCInput::EvaluateBrokenRobotJoints() {
  const CGameMode& match = Match();
  struct Joints {
    const Ref<RobotCharacter>& robot;
    std::array<bool*, 3> marks;
    int side;
    int selected;
  };
  const Joints robots[] = {
      {CGameMode::m_CurrentPlayerRobot,
       {&m_PlayerHeadJointBroken, &m_PlayerLArmJointBroken, &m_PlayerRArmJointBroken},
       0,
       match.m_CurrentSelectedPlayerRobotIndex},
      {CGameMode::m_CurrentEnemyRobot,
       {&m_EnemyHeadJointBroken, &m_EnemyLArmJointBroken, &m_EnemyRArmJointBroken},
       1,
       match.m_CurrentSelectedEnemyRobotIndex},
  };
  for (const Joints& joints : robots) {
    if (!joints.robot) continue;
    const RobotCharacter& robot = *joints.robot;
    // Must keep the order of the marks above, because the position in both arrays is the joint
    // number that is sent and passed to BreakJoint.
    const std::array broken{robot.m_HeadJointBroken, robot.m_LArmJointBroken, robot.m_RArmJointBroken};
    for (int joint = 0; joint < 3; ++joint) {
      // An intact joint skips the exchange and stays unmarked. A broken one is marked on the first
      // frame it is seen, so it is reported once per robot.
      if (!broken[joint] || std::exchange(*joints.marks[joint], true)) continue;
      // The only call sent with buffered delivery. The guest keeps its marks as well but sends
      // nothing.
      if (IsHost()) Send(kBrokenJoint, {joints.side, joints.selected, joint}, true);
    }
  }
}

void RPCInput::UpdateTransformDisplayTransform() {
  if (!CGameMode::m_PlayerTransform || !CGameMode::m_EnemyTransform || !m_PlayerOBJ || !m_EnemyOBJ) return;
  GameObject& own = *CGameMode::m_PlayerTransform;
  GameObject& other = *CGameMode::m_EnemyTransform;
  if (IsHost()) {
    // On the host the markers simply sit on the robots, with no stream to follow.
    m_PlayerOBJ->SetPosition(own.Position());
    m_EnemyOBJ->SetPosition(other.Position());
    return;
  }
  // A share of the remaining way, so a frame of 0.01 seconds closes half the gap between marker
  // and streamed position.
  const float follow = kMarkerFollowRate * Time::kDeltaTime;
  m_EnemyOBJ->SetPosition(Lerp(m_EnemyOBJ->Position(), m_ServerEnemyPos, follow));
  m_PlayerOBJ->SetPosition(Lerp(m_PlayerOBJ->Position(), m_ServerPlayerPos, follow));

  const float ownX = own.Position().x;
  const float otherX = other.Position().x;
  const auto facing = [](int yaw) { return IsFacingLeft(static_cast<float>(yaw)) ? kFacingLeft : kFacingRight; };
  m_EnemyOBJ->SetRotation(Euler(0, facing(m_ServerEnemyRotY), 0));
  // The guest's own robot is checked against the enemy marker, as the host's enemy is the guest's
  // player.
  FixFacing(own, *m_EnemyOBJ, m_ServerEnemyRotY, m_PlayerWrongDirectionTimer);
  m_PlayerOBJ->SetRotation(Euler(0, facing(m_ServerPlayerRotY), 0));
  FixFacing(other, *m_PlayerOBJ, m_ServerPlayerRotY, m_EnemyWrongDirectionTimer);
  if (m_StartTimerCountdownText) {
    m_StartTimerCountdownText->SetText(
        fmt::format("Player timer : {} Enemy timer : {}", m_PlayerWrongDirectionTimer, m_EnemyWrongDirectionTimer));
  }
  // Uses the marker after it has moved this frame, so the robot is drawn to the smoothed position
  // and not to the raw streamed one.
  Drift(own, ownX, m_EnemyOBJ->Position().x);
  Drift(other, otherX, m_PlayerOBJ->Position().x);
}

// The stream: the host's view of the two robots, several times a second, also before the start.

void RPCInput::StreamStep() {
  RelayClient* relay = Relay();
  // Only the host streams, and the transforms and robots read below must all exist.
  if (!IsHost() || !relay || !HasBothRobots()) return;
  m_StreamTimer += Time::kDeltaTime;
  if (m_StreamTimer < m_StreamInterval) return;
  // Keeps the remainder so the rate holds on average. At an interval of 0.05, a timer of 0.07
  // sends once and carries 0.02 over. A long frame of 0.12 also sends once, without making up for
  // the missed one.
  m_StreamTimer = std::fmod(m_StreamTimer, m_StreamInterval);
  const Vec3 host = CGameMode::m_PlayerTransform->Position();
  const Vec3 guest = CGameMode::m_EnemyTransform->Position();
  // The order is a contract with OnStream, which reads by position: host before guest, first both
  // yaws, then both hit points.
  relay->SendStream(
      {.view = kView,
       .first = {host.x, host.y, host.z},
       .second = {guest.x, guest.y, guest.z},
       .numbers = {RoundToInt(Yaw(*CGameMode::m_PlayerTransform)), RoundToInt(Yaw(*CGameMode::m_EnemyTransform)),
                   RoundToInt(CGameMode::m_CurrentPlayerRobot->m_HP),
                   RoundToInt(CGameMode::m_CurrentEnemyRobot->m_HP)}});
}

void RPCInput::OnStream(const RelayStream& stream) {
  // The host ignores streams, since its own robots are the source. Without both robots the whole
  // packet is dropped, and a later one brings fresh values.
  if (IsHost() || !HasBothRobots()) return;
  m_ServerPlayerPos = Vec3(stream.first[0], stream.first[1], stream.first[2]);
  m_ServerEnemyPos = Vec3(stream.second[0], stream.second[1], stream.second[2]);
  m_ServerPlayerRotY = stream.numbers[0];
  m_ServerEnemyRotY = stream.numbers[1];
  // Only the host's report destroys a robot here: a streamed 0, or less, keeps what was there.
  if (stream.numbers[2] > 0) {
    m_ServerPlayerHP = stream.numbers[2];
    m_HasServerPlayerHP = true;
  }
  if (stream.numbers[3] > 0) {
    m_ServerEnemyHP = stream.numbers[3];
    m_HasServerEnemyHP = true;
  }
  // Applied with each packet, so the guest's hit points follow the host's even when its own fight
  // counted differently.
  EvaluateHPSyncing();
}

}  // namespace clank
