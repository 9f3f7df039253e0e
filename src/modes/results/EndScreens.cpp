#include "modes/results/EndScreens.h"

#include <algorithm>

#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"

namespace clank {

void ResultBanner::Awake() {
  Find("screenGroup")->SetActive(false);
  Find<Button>("continue")->OnClick(this, &ResultBanner::Leave);
}

void ResultBanner::Show(bool isWin, bool hasWayOut) {
  Node().GetComponent<UiElement>()->Set("won", isWin);
  Find("continue")->SetActive(hasWayOut);
  Find("screenGroup")->SetActive(true);
}

void ResultBanner::Leave() {
  Find<Button>("continue")->SetInteractable(false);
  CGameMode::Instance()->BackToMainMenu();
}

void ChampionshipWinScreenUI::OnWin() {
  StartStep(ShowAfterWin());
}

TimedStep ChampionshipWinScreenUI::ShowAfterWin() {
  co_await Wait(1);
  if (FightType::IsOneOf({FightType::kChampionship})) Show(true, false);
}

namespace {

constexpr int kCoinsPerWin = 500;
constexpr int kMostPoints = 1000;
constexpr int kPointsPerTier = 50;
constexpr int kTiersOfAFullCount = 9;
constexpr float kCountStep = 0.03f;
constexpr float kInstantWinDelay = 3;
constexpr float kSkippedDelay = 0.5f;
constexpr float kSeriesDelay = 3;

}  // namespace

void ChampionshipWinStreakScreenUI::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_InstantWinScreenGroup = Find("instantWinGroup");
  m_WinStreakBonusText = Find<Label>("bonus");
  m_WinStreakText = Find<Label>("wins");
  m_WinCountText = Find<Label>("total");
  m_GoldAmountText = Find<Label>("seriesCoins");
  m_ScreenGroup->SetActive(false);
  m_InstantWinScreenGroup->SetActive(false);
  // Through the battle, which then readies the next series. With nothing to count, the instant promotion's group
  // only goes back.
  for (const char* button : {"collectSeries", "instantWinGroup/continue"}) {
    Find<Button>(button)->OnClick(this,
                                  [] { CGameMode::Instance()->OnPressChampionshipEndWinStreakScreenCloseButton(); });
  }
  ListenWhileEnabled(&ChampionshipWinStreakScreenUI::OnGameDataFinishLoaded);
}

void ChampionshipWinStreakScreenUI::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {}

void ChampionshipWinStreakScreenUI::OpenScreen(int winStreakBonus, int championshipWinStreak, int currentTotalwinCount,
                                               bool skipInstantly, bool isInstantWin) {
  if (isInstantWin) {
    StartStep(ShowInstantWin());
    return;
  }
  m_WinStreakBonus = winStreakBonus;
  m_ChampionshipWinStreak = championshipWinStreak;
  m_CurrentTotalwinCount = currentTotalwinCount;
  m_GoldRewardAmount = championshipWinStreak * kCoinsPerWin;
  m_GoldAmountText->SetText("+" + FormatThousands(m_GoldRewardAmount));
  CEventManager::QueueEvent(CEventPlayer_AddCoin{m_GoldRewardAmount});
  const bool countsInFull = CPlayerData::m_PlayerRank > kTiersOfAFullCount || CPlayerData::m_ReincarnationCount > 0;
  m_MaxPoint = countsInFull ? kMostPoints : CPlayerData::m_PlayerRank * kPointsPerTier;
  StartStep(ShowSeries(skipInstantly ? kSkippedDelay : kSeriesDelay));
}

TimedStep ChampionshipWinStreakScreenUI::ShowInstantWin() {
  co_await Wait(kInstantWinDelay);
  SoundManager::PlayAudio("SFX_UIChime4");
  m_InstantWinScreenGroup->SetActive(true);
  m_IsClosingScreen = false;
}

TimedStep ChampionshipWinStreakScreenUI::ShowSeries(float delay) {
  co_await Wait(delay);
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  m_IsClosingScreen = false;
  ShowNumbers();
}

void ChampionshipWinStreakScreenUI::CloseScreen() {
  if (m_IsLeaving) return;
  SoundManager::PlayAudio("SFX_UIChime3");
  for (const char* button : {"collectSeries", "instantWinGroup/continue"}) Find<Button>(button)->SetInteractable(false);
  m_IsClosingScreen = true;
}

void ChampionshipWinStreakScreenUI::Update() {
  if (!m_IsClosingScreen || m_FinishAddBonus) return;
  if (m_ChampionshipWinStreak <= 0) {
    m_ChampionshipWinStreak = 0;
    m_FinishAddWinStreak = true;
  }
  if (m_FinishAddWinStreak && m_WinStreakBonus <= 0) {
    m_WinStreakBonus = 0;
    m_FinishAddBonus = true;
    ShowNumbers();
    m_IsClosingScreen = false;
    m_IsLeaving = true;
    StartStep(BackToMainMenuAfter(1));
    return;
  }
  m_Timer += Time::kDeltaTime;
  if (m_Timer < kCountStep) return;
  --(m_FinishAddWinStreak ? m_WinStreakBonus : m_ChampionshipWinStreak);
  m_CurrentTotalwinCount = std::clamp(m_CurrentTotalwinCount + 1, 0, m_MaxPoint);
  m_Timer = 0;
  ShowNumbers();
}

void ChampionshipWinStreakScreenUI::ShowNumbers() const {
  m_WinStreakBonusText->SetText(std::to_string(m_WinStreakBonus));
  m_WinStreakText->SetText(std::to_string(m_ChampionshipWinStreak));
  m_WinCountText->SetText(std::to_string(m_CurrentTotalwinCount));
}

TimedStep ChampionshipWinStreakScreenUI::BackToMainMenuAfter(float delay) {
  co_await Wait(delay);
  BackToMainMenu();
}

void ChampionshipWinStreakScreenUI::BackToMainMenu() {
  GameInstance::m_CurrentSceneIndex = FightType::kMainMenu;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Start});
}

}  // namespace clank
