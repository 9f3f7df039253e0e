/*
 * Sets up, ends and records an online fight, and brings up the invitation screens, by writing the
 * game's static state and calling objects found in the scene. Opening the arena fills in the mode,
 * the host flag and the opponents, then queues a scene change. The other functions need the scene
 * they act on to be loaded already, and use the first object found there. Ending a fight or
 * showing an invitation throws without one, while tracing writes nothing, so it can run on every
 * frame.
 */
#include "drive/OnlineArena.h"

#include <fmt/ostream.h>

#include <array>
#include <chrono>
#include <stdexcept>

#include "battle/match/CGameMode.h"
#include "battle/online/RPCInput.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "frontend/friends/FriendScreenUI.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/PublishedRobots.h"
#include "modes/opponents/RobotDownload.h"

namespace clank::drive {

void OpenOnlineArena(bool isHost) {
  GameInstance::m_IsOnlinePlay = true;
  GameInstance::m_IsServerHost = isHost;
  CPlayerData::m_CurrentGameMode = EGameMode::UG;
  StoreRobots(
      OpponentRecords::m_OnlineMatchPlayerData,
      {RobotDownload::CreateMachineData(), RobotDownload::CreateMachineData(), RobotDownload::CreateMachineData()});
  GameInstance::m_CurrentSceneIndex = FightType::kUGThreeASide;
  // Queued last, so that the mode, the host flag, the three robots and the scene index are all in
  // place when the event is handled.
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::RobotNetwork});
}

void EndOnlineArena() {
  const std::vector<Ref<RPCInput>> arenas = Scene::FindAll<RPCInput>();
  // Checked before the win is declared, so a call without an arena throws and leaves the match as
  // it was.
  if (arenas.empty()) throw std::runtime_error("the online arena is not open");
  CGameMode::NetworkHostWin();
  arenas.front()->ShowVotes();
}

void ShowInvitation(const std::string& what, const std::string& name) {
  const std::vector<Ref<FriendScreenUI>> screens = Scene::FindAll<FriendScreenUI>();
  if (screens.empty()) throw std::runtime_error("the friends' screen is not loaded");
  FriendScreenUI& friends = *screens.front();
  // Sets the name before the screen becomes active. An empty label is allowed and skips the name.
  const auto show = [&name](const Ref<GameObject>& screen, const Ref<Label>& nameText) {
    if (nameText) nameText->SetText(name);
    screen->SetActive(true);
  };
  if (what == "received") return show(friends.m_ReceivedFightInviteScreen, friends.m_ReceivedFightInvitePlayerNameText);
  if (what == "sent") return show(friends.m_FightWaitResponseScreen, friends.m_FightWaitResponsePlayerNameText);
  if (what == "joining") return show(friends.m_FriendFightLoadingScreen, friends.m_FriendFightLoadingPlayerNameText);
  // This notice is shown without a name, so `name` goes unused here.
  if (what == "left") return show(friends.m_FriendFightDisconnectedScreen, nullptr);
  throw std::runtime_error("invitation takes received, sent, joining or left, not " + what);
}

void TraceOnlineArena(std::ostream& trace) {
  const std::vector<Ref<RPCInput>> arenas = Scene::FindAll<RPCInput>();
  if (arenas.empty()) return;
  const RPCInput& arena = *arenas.front();
  // Everything dereferenced for the positions below is tested here.
  if (!arena.m_IsOnlineMatchStarted || !CGameMode::m_PlayerTransform || !CGameMode::m_EnemyTransform ||
      !arena.m_PlayerOBJ || !arena.m_EnemyOBJ) {
    return;
  }
  const CGameMode& match = *CGameMode::Instance();
  // The markers are the host's robot's and the guest's, whichever game this is.
  const bool isHost = GameInstance::m_IsServerHost;
  // Own robot, opponent, host's marker, guest's marker. On the guest's side the host is the enemy,
  // so the third place comes from m_EnemyOBJ and the fourth from m_PlayerOBJ. The first two places
  // therefore swap between the two games' traces, and the last two do not.
  const std::array places{CGameMode::m_PlayerTransform->Position(), CGameMode::m_EnemyTransform->Position(),
                          (isHost ? arena.m_PlayerOBJ : arena.m_EnemyOBJ)->Position(),
                          (isHost ? arena.m_EnemyOBJ : arena.m_PlayerOBJ)->Position()};
  // The steady clock never steps back, so the difference between two lines is real elapsed time.
  // Its zero is arbitrary, so a single value is no time of day.
  const auto now =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
  fmt::print(trace, "{} {} {}", now.count(), match.m_CurrentSelectedPlayerRobotIndex,
             match.m_CurrentSelectedEnemyRobotIndex);
  // With three coordinates for each of the four places, a line has 1 + 2 + 12 = 15 fields.
  for (const Vec3& place : places) fmt::print(trace, " {} {} {}", place.x, place.y, place.z);
  fmt::print(trace, "\n");
}

}  // namespace clank::drive
