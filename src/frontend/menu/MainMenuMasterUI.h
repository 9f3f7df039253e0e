/*
 * Declares a menu tied to the game mode that the level puts in m_GameMode. Callers open, close and
 * refresh it and ask for entry buttons, while the private part reacts to enabling, frames and
 * events. Awake fills in the widget references, so it has to run before anything is drawn.
 */
#pragma once

#include <string_view>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/LeagueEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/GameMode.h"
#include "frontend/widgets/MainMenuScreen.h"

namespace clank {

class Button;
class Label;
class StarUI;

/// The main menu of one game mode.
class MainMenuMasterUI final : public MainMenuScreen {
 public:
  // Also raises GameInstance::m_MainMenuIsActive, which CloseScreen lowers.
  void OpenScreen() override;
  void CloseScreen() override;
  // Can be called repeatedly, since it works from the current global state.
  void Init();
  void UpdateRankTierDisplay();
  void EvaluateMasteryLevelUI();
  // Adds a fixed amount and redraws nothing itself; the rank display waits for a rank event or the
  // next Init.
  void AddExp();

  /// Shows one of the menu's entry buttons, for the caller to give a handler. Each is hidden until it is offered.
  Button& Offer(std::string_view entry);

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void Playfab_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
  void CPlayer_OnPlayerRankUpTier(const CEventPlayer_PlayerRankUpTier& event);
  void CPlayer_OnTierMoreThanServer(const CEventPlayer_TierMoreThanServer& event);
  void CPlayer_OnResetChampiopnshipData(const CEventPlayer_ResetChampiopnshipData& event);
  void CPlayer_OnMasteryLevelGetSuccuess(const CEventPlayer_MasteryLevelGetSuccuess& event);
  void CPlayer_OnGameEventUpdate(const CFabEvent_GameEventUpdate& event);

  void ShowBeginnerArrow(int lastRank);
  void EvaluateGlobalStarButton();

  // The part that opening and closing switch. This object is not disabled by CloseScreen, so its
  // listeners and Update carry on.
  Ref<GameObject> m_ScreenGroup;
  Ref<Button> m_TagTeamButton;
  Ref<Button> m_ChampionshipButton;
  Ref<Button> m_GlobalStarButton;
  Ref<StarUI> m_TierDisplayStarUI;
  Ref<Label> m_TierNumberText;
  Ref<GameObject> m_MasteryUI;
  Ref<Label> m_MasterText;
  Ref<GameObject> m_BeginnerAnimatedArrow;
  Ref<GameObject> m_EventButton;
};

}  // namespace clank
