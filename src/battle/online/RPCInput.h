#pragma once

#include "core/framework/Behaviour.h"
#include "engine/base/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/realtime/Relay.h"

namespace clank {

/// The online arena's go-between: every press is sent through the room and applied when it comes back, on both games
/// in the same order. The host alone decides: it starts the fight, reports destroyed robots and broken joints, sends a
/// robot in for a side that does not pick one, ends the match, and streams the robots' places to the guest, whose
/// fight is pulled towards the host's. Side 0 is the host, 1 the guest.
class RPCInput : public Behaviour, public RelayViewHandler {
 public:
  static constexpr const char* kView = "arena";
  static constexpr float kForcedStartTime = 20;
  static constexpr float kStartCountdownFrom = 30;
  static constexpr float kForcedEndTime = 20;
  static constexpr float kDeployWaitTime = 10;
  static constexpr float kWrongFacingTime = 1;

  // The arena's buttons

  /// Only before the start.
  void RPC_OnPressPlayerReadyToStartButton();
  void RPC_OnPressBoostUpButton();
  void RPC_OnPressBoostLeftButton();
  void RPC_OnPressBoostRightButton();
  void RPC_OnPressSwitchRobotButton(int robotIndex);
  /// Both only after the start.
  void RPC_OnPressPlayerReadyRestartMatchButton();
  void RPC_OnPressPlayerReadyBackMainMenuButton();

  static bool IsFacingLeft(float rotationY);
  /// The verdict and the vote for a rematch, once the match is over.
  void ShowVotes();

  // Set by the level
  Ref<GameObject> m_PlayerOBJ;
  Ref<GameObject> m_EnemyOBJ;
  Ref<Label> m_StartTimerCountdownText;
  /// The countdown's panel, and the ready button: both only until the start, but for the guest's panel.
  Ref<GameObject> m_CountdownGroup;
  Ref<GameObject> m_ReadyButton;
  /// Shown once the match is over, with the restart and back buttons.
  Ref<GameObject> m_VoteGroup;
  /// A game votes once: its buttons go dim when its vote has come back.
  Ref<Button> m_RestartButton;
  Ref<Button> m_BackButton;
  Ref<GameObject> m_VictoryText;
  Ref<GameObject> m_DefeatText;

  // The fight as this game knows it
  Vec3 m_ServerPlayerPos{0};
  Vec3 m_ServerEnemyPos{0};
  int m_ServerPlayerRotY = 0;
  int m_ServerEnemyRotY = 0;
  int m_ServerPlayerHP = 0;
  int m_ServerEnemyHP = 0;
  bool m_IsHostReadyStart = false;
  bool m_IsClientReadyStart = false;
  bool m_IsOnlineMatchStarted = false;
  float m_ForceMatchStartTimer = 0;
  float m_ForceMatchEndTimer = 0;
  bool m_IsHostReadyRestartMatch = false;
  bool m_IsClientReadyRestartMatch = false;
  bool m_IsHostReadyBackMainMenu = false;
  bool m_IsClientReadyBackMainMenu = false;
  bool m_MatchEnded = false;
  bool m_SwappedPlayerRobot = true;
  bool m_SwappedEnemyRobot = true;
  bool m_IsWaitingHostSwitchRobotInput = false;
  bool m_IsWaitingClientSwitchRobotInput = false;
  float m_WaitingSwitchRobotTimer = 0;
  bool m_PlayerHeadJointBroken = false;
  bool m_PlayerLArmJointBroken = false;
  bool m_PlayerRArmJointBroken = false;
  bool m_EnemyHeadJointBroken = false;
  bool m_EnemyLArmJointBroken = false;
  bool m_EnemyRArmJointBroken = false;
  float m_PlayerWrongDirectionTimer = 0;
  float m_EnemyWrongDirectionTimer = 0;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnCall(const RelayCall& call) override;
  void OnStream(const RelayStream& stream) override;

  // The calls, as they arrive from the room
  void RPCPlayerReadyToStart(int playerIndex);
  void RPCMatchStart();
  void RPCBoost(const std::string& name, int playerIndex) const;
  void RPCSwitchRobot(int playerIndex, int robotIndex);
  void RPCRobotDestroyed(int playerIndex);
  void RPCBrokenJoint(int playerIndex, int robotIndex, int jointIndex) const;
  void RPCMatchEnd(int playerIndex);
  void RPCPlayerReadyRestartMatch(int playerIndex);
  void RPCPlayerReadyBackToMainMenu(int playerIndex);

  /// The manager's client of the moment, with this view attached to it.
  RelayClient* Relay();
  void Send(const std::string& name, std::vector<std::int32_t> args, bool isBuffered = false);
  static int Side();
  void TakeKeys();
  void MarkOwnVote(int playerIndex) const;
  void EvaluateHPSyncing() const;
  void ServerEvaluateMatchStart();
  void EvaluateDeployRandomRobot();
  void EvaluateBrokenRobotJoints();
  void UpdateTransformDisplayTransform();
  /// The host's judgement of one frame: destroyed robots, replacements, and the end.
  void EvaluateAuthority();
  void EvaluateVotes();
  void StreamStep();

  /// The client this view was last attached to; only compared, since the manager may have replaced it.
  RelayClient* m_Relay = nullptr;
  /// The guest has had a value for the host's, resp. its own, robot's hit points.
  bool m_HasServerPlayerHP = false;
  bool m_HasServerEnemyHP = false;
  /// The battle has been started here.
  bool m_HasStartedFight = false;
  bool m_IsReloading = false;
  float m_StreamInterval = 0.05f;
  float m_StreamTimer = 0;
};

}  // namespace clank
