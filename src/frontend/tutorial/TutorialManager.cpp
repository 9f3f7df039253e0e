#include "frontend/tutorial/TutorialManager.h"

#include "core/profile/CPlayerData.h"
#include "engine/storage/Preferences.h"

namespace clank {
namespace {

constexpr int kSkippedIndex = 600;

}  // namespace

void TutorialManager::Awake() {
  ListenWhileEnabled(&TutorialManager::CPlayer_OnStartGame);
}

void TutorialManager::Init() {
  if (CPlayerData::m_HasFinishedTutorial) return;
  CPlayerData::m_HasFinishedTutorial = true;
  CPlayerData::m_TutorialIndex = kSkippedIndex;
}

// For a player who left on the name page, or has reset the game.
void TutorialManager::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  if (Preferences::HasKey("SignInMethod")) Init();
}

}  // namespace clank
