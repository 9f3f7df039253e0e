/*
 * Runs the main menu of one game mode, opening and closing its screen group and keeping its
 * buttons, rank, stars and mastery badge in step with global state. Init redraws from that state,
 * and the event handlers refresh the parts they concern. Listeners work only while the menu is
 * enabled, so OnEnable calls Init to catch up. The championship button is also polled in Update.
 */
#include "frontend/menu/MainMenuMasterUI.h"

#include "backend/gateway/Session.h"
#include "backend/gateway/TitleSwitches.h"
#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/story/StoryManager.h"
#include "garage/widgets/StarUI.h"
#include "modes/championship/ChampionshipBracket.h"

namespace clank {
namespace {

// Used when the screen opens. Init takes its limit from TitleSwitches instead, so whichever ran
// last decides the arrow.
constexpr int kLastBeginnerRank = 2;
constexpr int kExpPerPress = 23;

/// For the menu's labels, which hear nothing while they are hidden.
void AnnounceRobotAndPilot(EGameMode mode) {
  // Each name is set to the value it already has: the call matters for the announcement, not for
  // the value.
  CPlayerData::SetPlayerName(CPlayerData::PlayerName());
  CPlayerData::SetRobotName(CPlayerData::RobotName());
  InventoryBase::CalculateRobotHP(mode);
  InventoryBase::CalculateRobotAtkPower(mode);
}

}  // namespace

void MainMenuMasterUI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_TagTeamButton = Find<Button>("tagTeam");
  m_ChampionshipButton = Find<Button>("championship");
  m_GlobalStarButton = Find<Button>("globalStar");
  m_TierDisplayStarUI = Find("stars")->AddComponent<StarUI>();
  m_TierNumberText = Find<Label>("tier");
  m_MasteryUI = Find("mastery");
  m_MasterText = Find<Label>("mastery");
  m_BeginnerAnimatedArrow = Find("beginnerArrow");
  m_EventButton = Find("event");

  // Stays off until Init finds the session's data loaded or the loading event arrives; nothing in
  // this class turns it off again.
  m_TagTeamButton->SetInteractable(false);

  ListenWhileEnabled(&MainMenuMasterUI::CPlayer_OnStartGame);
  ListenWhileEnabled(&MainMenuMasterUI::Playfab_OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&MainMenuMasterUI::CPlayer_OnPlayerRankUpTier);
  ListenWhileEnabled(&MainMenuMasterUI::CPlayer_OnTierMoreThanServer);
  ListenWhileEnabled(&MainMenuMasterUI::CPlayer_OnResetChampiopnshipData);
  ListenWhileEnabled(&MainMenuMasterUI::CPlayer_OnMasteryLevelGetSuccuess);
  ListenWhileEnabled(&MainMenuMasterUI::CPlayer_OnGameEventUpdate);
}

// The other mode's menu is switched off, and has heard nothing meanwhile.
void MainMenuMasterUI::OnEnable() {
  m_EventButton->SetActive(GameInstance::m_GameEventIndex != EGameEvent::NONE);
  Init();
}

Button& MainMenuMasterUI::Offer(std::string_view entry) {
  // The lookup is dereferenced at once, so `entry` has to name an existing button.
  Button& button = *Find<Button>(entry);
  button.Node().SetActive(true);
  return button;
}

void MainMenuMasterUI::OpenScreen() {
  if (m_GameMode != CPlayerData::m_CurrentGameMode) return;
  // Has to be checked before the group is activated below, or the chime would never play. Opening
  // a menu that is already open stays silent.
  if (!m_ScreenGroup->IsActive()) SoundManager::PlayAudio("SFX_UIChime3");
  CGameMode::SetMainMenuDisplayRobotVisibility(true);
  m_ScreenGroup->SetActive(true);
  GameInstance::m_MainMenuIsActive = true;
  EvaluateMasteryLevelUI();
  ShowBeginnerArrow(kLastBeginnerRank);
  AnnounceRobotAndPilot(m_GameMode);
  // Only the BASE menu checks the story, and only when there is a current story manager.
  if (m_GameMode != EGameMode::BASE) return;
  if (const Ref<StoryManager> story = StoryManager::Current()) story->CheckStory();
}

void MainMenuMasterUI::CloseScreen() {
  GameInstance::m_MainMenuIsActive = false;
  m_ScreenGroup->SetActive(false);
}

void MainMenuMasterUI::Init() {
  const bool isLoaded = Session::m_FinishedAllDataLoading;
  m_ChampionshipButton->SetInteractable(isLoaded && ChampionshipBracket::m_FinishChampWinCountLoading);
  // Only turns the button on; a call before loading has finished leaves it as it was.
  if (isLoaded) m_TagTeamButton->SetInteractable(true);
  ShowBeginnerArrow(TitleSwitches::m_NewbieIndicatorLevelMax);
  UpdateRankTierDisplay();
  EvaluateMasteryLevelUI();
  EvaluateGlobalStarButton();
}

void MainMenuMasterUI::Update() {
  // Polled because no handler here reports the end of the win count's loading. The second test
  // skips the call once the button is on.
  if (ChampionshipBracket::m_FinishChampWinCountLoading && !m_ChampionshipButton->IsInteractable()) {
    m_ChampionshipButton->SetInteractable(true);
  }
}

void MainMenuMasterUI::UpdateRankTierDisplay() {
  const int rank = CPlayerData::m_PlayerRank;
  // The style follows the player's reincarnations, not this menu's mode: a count of 0 gives BASE,
  // and 1 or more gives MASTERY.
  const EGameMode style = CPlayerData::m_ReincarnationCount > 0 ? EGameMode::MASTERY : EGameMode::BASE;
  // Integer division gives a whole grade, which goes up by one every kStarsPerGrade ranks.
  m_TierDisplayStarUI->SetStarUIAmount(style, rank, rank / kStarsPerGrade, false);
  m_TierNumberText->SetText(std::to_string(rank));
}

void MainMenuMasterUI::EvaluateMasteryLevelUI() {
  m_MasteryUI->SetActive(GameInstance::m_MasteryLevelLocal > 0);
  m_MasterText->SetText(std::to_string(GameInstance::m_MasteryLevelLocal));
}

void MainMenuMasterUI::AddExp() {
  CPlayerData::AddExp(kExpPerPress);
}

void MainMenuMasterUI::ShowBeginnerArrow(int lastRank) {
  // The limit is inclusive: with a lastRank of 2, rank 2 still shows the arrow and rank 3 hides
  // it. Before the tutorial is finished it is hidden at any rank.
  m_BeginnerAnimatedArrow->SetActive(CPlayerData::m_HasFinishedTutorial && CPlayerData::m_PlayerRank <= lastRank);
}

void MainMenuMasterUI::EvaluateGlobalStarButton() {
  if (GameInstance::m_IsNoGlobalStar) m_GlobalStarButton->SetInteractable(false);
}

void MainMenuMasterUI::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  Session::TestConnectionValid();
  Init();
}

void MainMenuMasterUI::Playfab_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  // The event itself says that loading is over, so the session's flag is not consulted.
  m_TagTeamButton->SetInteractable(true);
  EvaluateGlobalStarButton();
}

void MainMenuMasterUI::CPlayer_OnPlayerRankUpTier(const CEventPlayer_PlayerRankUpTier& /*event*/) {
  UpdateRankTierDisplay();
}

void MainMenuMasterUI::CPlayer_OnTierMoreThanServer(const CEventPlayer_TierMoreThanServer& /*event*/) {
  UpdateRankTierDisplay();
}

void MainMenuMasterUI::CPlayer_OnResetChampiopnshipData(const CEventPlayer_ResetChampiopnshipData& /*event*/) {
  // Lasts only while m_FinishChampWinCountLoading is false; otherwise Update turns the button on
  // again.
  m_ChampionshipButton->SetInteractable(false);
}

void MainMenuMasterUI::CPlayer_OnMasteryLevelGetSuccuess(const CEventPlayer_MasteryLevelGetSuccuess& /*event*/) {
  NimbusAnalytic::DebugLog("Show mastery icon");
  EvaluateMasteryLevelUI();
}

void MainMenuMasterUI::CPlayer_OnGameEventUpdate(const CFabEvent_GameEventUpdate& event) {
  // Uses the value carried by the event, so it does not matter whether GameInstance has been
  // updated yet.
  m_EventButton->SetActive(event.m_GameEvent != EGameEvent::NONE);
}

}  // namespace clank
