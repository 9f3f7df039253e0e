#include "battle/display/BackgroundManager.h"

#include "core/app/FightType.h"
#include "core/events/AppEvents.h"
#include "core/profile/CPlayerData.h"

namespace clank {
namespace {

using namespace FightType;

void Show(const BackgroundManager::Looks& looks, bool isShown) {
  for (int light = 0; light < std::ssize(looks); ++light) {
    looks[light]->SetActive(isShown && light == CPlayerData::m_SelectedLightIndex);
  }
}

}  // namespace

void BackgroundManager::Awake() {
  ListenWhileEnabled(&BackgroundManager::CPlayer_OnGameDataFinishLoaded);
}

BackgroundManager::EBackground BackgroundManager::ChooseBackground() const {
  if (IsOneOf({kTournament, kQuickFight, kTagTeam})) return kNormal;
  if (IsOneOf({FightType::kChampionship, kStoryBoss, kRankingChallenge})) return kChampionship;
  if (IsOneOf({kUGLeague})) return kLeague;
  if (IsOneOf({kUGThreeASide, kUGDuel, kUGTagTeam, kUGGiant, kBossRaid})) {
    return CPlayerData::m_CurrentGameMode == EGameMode::UG ? kFightClub : kNormal;
  }
  return m_BGIndex;
}

void BackgroundManager::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
  m_BGIndex = ChooseBackground();
  const bool isUnderground = m_BGIndex == kFightClub || m_BGIndex == kLeague;
  for (int index = 0; index < kBackgroundCount; ++index) Show(m_Backgrounds[index], index == m_BGIndex);
  for (const Looks& fitting : m_BaseFittings) Show(fitting, !isUnderground);
  for (const Looks& fitting : m_UGFittings) Show(fitting, isUnderground);
}

}  // namespace clank
