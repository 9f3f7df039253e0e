/*
 * Waits for the game data, then picks one background by the kind of fight and hides the others.
 * The fittings come in two sets, of which one is shown: the underground set for the fight club and
 * the league, the base set otherwise.
 */
#include "battle/display/BackgroundManager.h"

#include "core/events/AppEvents.h"
#include "core/fights/FightTypes.h"
#include "core/profile/CPlayerData.h"

namespace clank {
namespace {

void Show(const BackgroundManager::Looks& looks, bool isShown) {
  // Every look is visited, so that the ones for other lights are switched off too; at most the
  // look of the selected light stays active.
  for (int light = 0; light < std::ssize(looks); ++light) {
    looks[light]->SetActive(isShown && light == CPlayerData::m_SelectedLightIndex);
  }
}

}  // namespace

void BackgroundManager::Awake() {
  ListenWhileEnabled(&BackgroundManager::CPlayer_OnGameDataFinishLoaded);
}

BackgroundManager::EBackground BackgroundManager::ChooseBackground() const {
  switch (FightTypes::Current().background) {
    case EFightBackground::LevelDefault:
      // The index that the component already holds stays in force.
      return m_BGIndex;
    case EFightBackground::Normal:
      return kNormal;
    case EFightBackground::Championship:
      return kChampionship;
    case EFightBackground::League:
      return kLeague;
    case EFightBackground::FightClub:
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
