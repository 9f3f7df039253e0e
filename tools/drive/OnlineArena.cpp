#include "drive/OnlineArena.h"

#include <stdexcept>

#include "battle/match/CGameMode.h"
#include "battle/online/RPCInput.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/scene/Scene.h"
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
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::RobotNetwork});
}

void EndOnlineArena() {
  const std::vector<Ref<RPCInput>> arenas = Scene::FindAll<RPCInput>();
  if (arenas.empty()) throw std::runtime_error("the online arena is not open");
  CGameMode::NetworkHostWin();
  arenas.front()->ShowVotes();
}

}  // namespace clank::drive
