#include "modes/underground/UGLeagueScreen.h"

#include <algorithm>

#include "backend/gateway/Session.h"
#include "backend/gateway/TitleSwitches.h"
#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "modes/championship/ChampionshipRules.h"
#include "modes/global/ChampionshipRanking_UI.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/titles/UGTitleMatchScreen.h"
#include "modes/underground/PastResultScreen.h"
#include "modes/underground/UGLeagueRewards.h"
#include "modes/underground/UGRankingUI.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/rules/LeaguePoints.h"

namespace clank {
namespace league = protocol::league;
namespace {

constexpr int kSkipGoldPerRank = 6000;
constexpr float kGoldPerSkipGem = 3000;
constexpr int kMostSkipGems = 10000;
constexpr float kUnlockRevealDelay = 2;
/// GoUnlockUGModeScreen with this hides every page.
constexpr int kNoPage = 99;
constexpr int kStartCrateGold = 50000;
constexpr int kGoldPerReincarnation = 200000;
constexpr int kMostStartCrateGold = 5000000;
constexpr int kMostReincarnationsConverted = 9;
/// A mini crate's coins are its own, whatever it is asked to pay.
constexpr ECrateType kOwnCoinsCrate = ECrateType::UGMini;
/// Season ends at league ranks up to this pay nothing.
constexpr int kLastUnpaidRank = 5;

}  // namespace

int UGSkipGoldPrice(int leagueRank) {
  return leagueRank * kSkipGoldPerRank;
}

int UGSkipGemPrice(int goldPrice) {
  return std::clamp(RoundToInt(static_cast<float>(goldPrice) / kGoldPerSkipGem), 1, kMostSkipGems);
}

void UGLeagueScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_UnlockUGModeScreenGroup = Find("unlockPrompt");
  m_UnlockUGModeScreenChildGroup = Find("unlockPrompt/pages");
  m_RewardScreen = Find("seasonReward");
  m_NewRoundScreenGroup = Find("newRound");
  m_CurrentRewardScreenGroup = Find("rewardTable");
  m_LegendLeaderboardButton = Find("legendBoard");
  m_SkipPlayerScreenGroup = Find("skipPrompt");
  m_SkipPlayerNoEnoughCoinScreenGroup = Find("skipGemPrompt");
  m_CoinNeededToSkipPlayerText = Find<Label>("skipPrompt/goldPrice");
  m_CoinNeededToSkipPlayerText2 = Find<Label>("skipGemPrompt/goldPrice");
  m_GemNeededToSkipPlayerText = Find<Label>("skipGemPrompt/gemPrice");
  m_LastRoundPositionText = Find<Label>("seasonReward/lastPlace");
  m_LoadingScreen = Find("opponentLoading");
  m_ErrorScreen = Find("opponentError");
  m_TimerText = Find<Label>("seasonTimer");

  Find<Button>("screenGroup/back")->OnClick(this, &UGLeagueScreen::CloseScreen);
  Find<Button>("leagueFight")->OnClick(this, &UGLeagueScreen::GoToFight);
  Find<Button>("seasonRewards")->OnClick(this, &UGLeagueScreen::OpenCurrentRewardScreenGroup);
  Find<Button>("rewardTable/close")->OnClick(this, &UGLeagueScreen::CloseCurrentRewardScreenGroup);
  Find<Button>("leagueSkip")->OnClick(this, &UGLeagueScreen::OpenSkipOpponentScreen);
  Find<Button>("skipPrompt/cancel")->OnClick(this, &UGLeagueScreen::CloseSkipOpponentScreen);
  Find<Button>("skipPrompt/confirm")->OnClick(this, &UGLeagueScreen::OnPressSkipOpponent, false);
  Find<Button>("skipGemPrompt/cancel")->OnClick(this, &UGLeagueScreen::CloseSkipOpponentWithGemScreen);
  Find<Button>("skipGemPrompt/confirm")->OnClick(this, &UGLeagueScreen::OnPressSkipOpponent, true);
  Find<Button>("collectSeasonReward")->OnClick(this, &UGLeagueScreen::CollectReward);
  Find<Button>("startSeason")->OnClick(this, &UGLeagueScreen::CloseNewRoundScreen);
  Find<Button>("opponentError/confirm")->OnClick(this, [this] { m_ErrorScreen->SetActive(false); });

  ListenWhileEnabled(&UGLeagueScreen::OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&UGLeagueScreen::OnReconnectLogin);
  ListenWhileEnabled(&UGLeagueScreen::OnUGLeagueUserRobotData);
  ListenWhileEnabled(&UGLeagueScreen::OnOpenNewRoundScreen);
  ListenWhileEnabled(&UGLeagueScreen::OnFinishedGetCrateItem);
  ListenWhileEnabled(&UGLeagueScreen::OnFinishHideLoadingScreen);
}

void UGLeagueScreen::Start() {
  for (const Ref<GameObject>& view :
       {m_ScreenGroup, m_UnlockUGModeScreenGroup, m_RewardScreen, m_NewRoundScreenGroup, m_CurrentRewardScreenGroup,
        m_SkipPlayerScreenGroup, m_SkipPlayerNoEnoughCoinScreenGroup, m_ErrorScreen}) {
    view->SetActive(false);
  }
  for (std::size_t page = 0; page < m_UnlockUGModeButtonList.size(); ++page) {
    m_UnlockUGModeButtonList[page]->GetComponent<Button>()->OnClick(this, [this, page] {
      if (page + 1 < m_UnlockUGModeButtonList.size()) {
        GoUnlockUGModeScreen(static_cast<int>(page) + 1);
      } else {
        CloseUnlockUGModeScreen();
      }
    });
  }
  CalculateLeagueStarAndRank();
}

// The rank

void UGLeagueScreen::CalculateLeagueStarAndRank() {
  const int rank = UndergroundLeague::GetLeagueRanking();
  m_UGRankingUIGroup->UpdateRankText(rank, -1);
  m_UGRankingUIGroup->UpdateUGRankingStarUI(UndergroundLeague::GetUGCurrentStarAmount(0),
                                            UndergroundLeague::GetUGMaxStarAmount(0));
  CGameMode::UpdateUGRankingUI();
  m_LegendLeaderboardButton->SetActive(rank > league::kLastNumberedRank);
}

void UGLeagueScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  CalculateLeagueStarAndRank();
  m_PastResultScreen->EvaluateUI();
  m_TitleMatchScreen->OnFinishPlayfabDataLoading();
}

void UGLeagueScreen::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& /*event*/) {
  if (CPlayerData::m_HasUnlockedUGMode) {
    CalculateLeagueStarAndRank();
    // A season's crates that the game did not live to open.
    if (!m_IsShowingReward && CrateBox::IsCrateOwed(ECrateReward::UGLeagueSeason)) {
      m_IsShowingReward = true;
      EvaluateCrateReward();
    }
  } else if (!GameInstance::m_ShowingStory && !GameInstance::m_SaveFileNotFound) {
    CheckHasUnlockedUGMode();
  }
}

// The way in

void UGLeagueScreen::CheckHasUnlockedUGMode() {
  if (CPlayerData::m_HasUnlockedUGMode) return;
  const auto menu = CGameMode::Instance();
  if (!menu || !menu->m_IsMainMenuScreen) return;
  if (UndergroundLeague::m_UGLeagueRank > 1) return;
  if (!CPlayerData::m_HasFinishedTutorial) return;
  if (CPlayerData::m_PlayerRank < TitleSwitches::m_UnlockUGModeRank && CPlayerData::m_ReincarnationCount == 0) return;
  OpenUnlockPrompt();
}

void UGLeagueScreen::OpenUnlockPrompt() {
  m_ScreenGroup->SetActive(false);
  m_RewardScreen->SetActive(false);
  m_UnlockUGModeScreenGroup->SetActive(true);
  m_UnlockUGModeScreenChildGroup->SetActive(false);
  StartStep(RevealUnlockPrompt());
}

TimedStep UGLeagueScreen::RevealUnlockPrompt() {
  GoUnlockUGModeScreen(kNoPage);
  co_await Wait(kUnlockRevealDelay);
  m_UnlockUGModeScreenChildGroup->SetActive(true);
  GoUnlockUGModeScreen(0);
}

void UGLeagueScreen::GoUnlockUGModeScreen(int index) {
  SoundManager::PlayAudio("SFX_UIChime4");
  for (std::size_t page = 0; page < m_UnlockUGModeScreenList.size(); ++page) {
    m_UnlockUGModeScreenList[page]->SetActive(false);
    m_UnlockUGModeButtonList[page]->SetActive(false);
  }
  if (index >= 0 && index < std::ssize(m_UnlockUGModeScreenList)) {
    m_UnlockUGModeScreenList[index]->SetActive(true);
    m_UnlockUGModeButtonList[index]->SetActive(true);
  }
}

void UGLeagueScreen::CloseUnlockUGModeScreen() {
  SoundManager::PlayAudio("SFX_UIChime");
  UndergroundLeague::ResetUGLeagueElo();
  CPlayerData::m_UGModeUnlockAge = GameInstance::m_PlayerAge;
  CPlayerData::m_HasUnlockedUGMode = true;
  GameInstance::SetDataDirty(DataDirty::m_HasUnlockedUGMode);

  if (const auto menu = CGameMode::Instance()) menu->SetUGGameMode();
  UndergroundLeague::GetUGLeagueEloLeaderboardAroundPlayer(UndergroundLeague::kCurrentSeason);
  m_UnlockUGModeScreenGroup->SetActive(false);
  m_IsShowingReward = true;

  const int reincarnations = CPlayerData::m_ReincarnationCount;
  if (reincarnations >= 1 && reincarnations <= kMostReincarnationsConverted) {
    InventoryBase::ConvertAllBasePartToMasteryPart();
  }
  const int gold = reincarnations >= 1
                       ? std::clamp(reincarnations * kGoldPerReincarnation, kGoldPerReincarnation, kMostStartCrateGold)
                       : kStartCrateGold;
  CrateBox::GetCrateContent(ECrateType::UGStartCrate, gold, 0, 1);
  NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::UnlockUGMode);
}

// Opening and closing

void UGLeagueScreen::OpenScreen() {
  if (!CPlayerData::m_HasUnlockedUGMode) return;
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    return;
  }
  Session::TestConnectionValid();
  GameInstance::m_MainMenuIsActive = false;
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  m_RewardScreen->SetActive(false);
  UpdateNextPlayerName();
  CalculateLeagueStarAndRank();
}

void UGLeagueScreen::CloseScreen() {
  GameInstance::m_MainMenuIsActive = true;
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
  m_NewRoundScreenGroup->SetActive(false);
}

void UGLeagueScreen::OnReconnectLogin(const CFabEvent_ReconnectLogin& /*event*/) {
  if (m_ScreenGroup->IsActive()) CloseScreen();
}

// The next opponent

void UGLeagueScreen::UpdateNextPlayerName() {
  const auto& chosen = UndergroundLeague::m_UGLeagueFightPlayerChampionshipData;
  m_LoadingScreen->SetActive(!chosen);
  m_NextOpponentUI->Node().SetActive(static_cast<bool>(chosen));
  if (chosen) m_NextOpponentUI->UpdateChampionshipDataUI(*chosen, 1);
}

void UGLeagueScreen::OnUGLeagueUserRobotData(const CFabEvent_GetUGLeagueUserRobotDataSuccess& event) {
  if (event.m_FighterDataType == EUGFighterDataType::WARHULKKING) UpdateNextPlayerName();
}

void UGLeagueScreen::GetRandomPlayer() {
  UndergroundLeague::m_UGLeagueFightPlayerChampionshipData.reset();
  m_RefreshOpponentTimer = 0;
  UndergroundLeague::GetRandomUGLeaguePlayerRobotData(false);
  UpdateNextPlayerName();
}

void UGLeagueScreen::Update() {
  m_TitleMatchScreen->EvaluateTimeLeft();
  if (UndergroundLeague::m_FinishLoadedUGLeagueData && !m_HasReachedTime) EvaluateTimeLeft();
  if (UndergroundLeague::m_UGLeaguePlayerFightIndex >= 0) {
    m_RefreshOpponentTimer += Time::kDeltaTime;
    if (m_RefreshOpponentTimer > m_RefreshOpponentTime) GetRandomPlayer();
  }
}

// Skipping the opponent

void UGLeagueScreen::OpenSkipOpponentScreen() {
  if (m_LoadingScreen->IsActive()) return;
  SoundManager::PlayAudio("SFX_UIChime4");
  m_SkipPlayerScreenGroup->SetActive(true);
  m_SkipPlayerNoEnoughCoinScreenGroup->SetActive(false);
  m_CoinNeededToSkipPlayer = UGSkipGoldPrice(UndergroundLeague::GetLeagueRanking());
  m_CoinNeededToSkipPlayerText->SetText(FormatThousands(m_CoinNeededToSkipPlayer));
}

void UGLeagueScreen::CloseSkipOpponentScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_SkipPlayerScreenGroup->SetActive(false);
}

void UGLeagueScreen::OpenSkipOpponentWithGemScreen() {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_SkipPlayerNoEnoughCoinScreenGroup->SetActive(true);
  m_GemNeededToSkipPlayer = UGSkipGemPrice(m_CoinNeededToSkipPlayer);
  m_CoinNeededToSkipPlayerText2->SetText(FormatThousands(m_CoinNeededToSkipPlayer));
  m_GemNeededToSkipPlayerText->SetText(FormatThousands(m_GemNeededToSkipPlayer));
}

void UGLeagueScreen::CloseSkipOpponentWithGemScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_SkipPlayerNoEnoughCoinScreenGroup->SetActive(false);
}

void UGLeagueScreen::OnPressSkipOpponent(bool useGem) {
  if (m_LoadingScreen->IsActive()) return;
  if (!useGem) {
    if (CPlayerData::CoinAmount() < m_CoinNeededToSkipPlayer) {
      m_SkipPlayerScreenGroup->SetActive(false);
      OpenSkipOpponentWithGemScreen();
      return;
    }
    CEventManager::QueueEvent(CEventPlayer_AddCoin{-m_CoinNeededToSkipPlayer});
    GetRandomPlayer();
    m_SkipPlayerScreenGroup->SetActive(false);
    NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::GoldASwitchUGOpponent);
    return;
  }
  if (CPlayerData::GemAmount() < m_GemNeededToSkipPlayer) {
    CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen{m_GemNeededToSkipPlayer, false});
    return;
  }
  CEventManager::QueueEvent(CEventPlayer_AddGem{-m_GemNeededToSkipPlayer});
  GetRandomPlayer();
  m_SkipPlayerNoEnoughCoinScreenGroup->SetActive(false);
  NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::GemASwitchUGOpponent);
}

// The fight

void UGLeagueScreen::GoToFight() {
  if (!OpponentRecords::m_UGLeagueFightPlayerData.machineList.empty()) {
    UndergroundLeague::m_UGLeagueFightPlayerChampionshipData.reset();
    SoundManager::PlayAudio("SFX_UIChime");
    GameInstance::m_CurrentSceneIndex = FightType::kUGLeague;
    GameInstance::m_IsTitleMatchFight = false;
    CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::RobotUG});
    NimbusAnalytic::LogSpendingEvent(EAnalyticLogSpendingEvent::UGModeStartLeagueMatch);
    return;
  }
  SoundManager::PlayAudio("SFX_Collect");
  m_ErrorScreen->SetActive(true);
  m_LoadingScreen->SetActive(true);
  UndergroundLeague::GetRandomUGLeaguePlayerRobotData(false);
}

// The season's clock

void UGLeagueScreen::EvaluateTimeLeft() {
  const auto left =
      static_cast<long long>(UndergroundLeague::m_NextUGLeagueResetTime) - static_cast<long long>(WallClock::UtcNow());
  if (left - 1 <= 0) {
    m_HasReachedTime = true;
    m_TimerText->SetText(CountdownText(0, true));
  } else {
    m_TimerText->SetText(CountdownText(static_cast<int>(std::min<long long>(left, 1LL << 30)), true));
  }
  if (m_ButtonTimerText) m_ButtonTimerText->SetText(m_TimerText->Text());
}

// The reward table

void UGLeagueScreen::OpenCurrentRewardScreenGroup() {
  if (!CPlayerData::m_HasUnlockedUGMode) return;
  m_CurrentRewardScreenGroup->SetActive(true);
  SoundManager::PlayAudio("SFX_UIChime4");
  const int rank = UndergroundLeague::GetLeagueRanking();
  const int position = UndergroundLeague::m_UGLeagueLeaderboardPosition;
  m_CurrentRewardGrp->UpdateRewardDisplay(GetUGLeagueRewardData(rank, position));
  m_CurrentRewardRank->UpdateRankText(rank, -1);
  m_CurrentRewardRank->DisableAllGroup();
  const UGRewardStep next = NextUGRewardStep(rank, position);
  m_NextRewardGrp->UpdateRewardDisplay(GetUGLeagueRewardData(next.rank, next.position));
  m_NextRewardRank->UpdateRankText(next.rank, next.position);
  m_NextRewardRank->DisableAllGroup();
}

void UGLeagueScreen::CloseCurrentRewardScreenGroup() {
  SoundManager::PlayAudio("SFX_Collect");
  m_CurrentRewardScreenGroup->SetActive(false);
}

// The end of a season

void UGLeagueScreen::OnOpenNewRoundScreen(const CEventUI_OpenUGLeagueNewRoundScreen& event) {
  GameInstance::m_PromptNewUGRoundScreen = false;
  m_LastRoundPoints = event.m_Points;
  m_LastRoundRanking = event.m_Ranking;
  m_LastRoundLeagueRanking = std::max(event.m_Points, 0) / league::kRankPoints;
  if (m_LastRoundLeagueRanking <= kLastUnpaidRank) {
    m_IsShowingReward = false;
    ShowNewRoundScreen();
    StartNewUGLeagueRound();
    return;
  }
  const UGLeagueRewardData reward = GetUGLeagueRewardData(m_LastRoundLeagueRanking, m_LastRoundRanking);
  m_CrateRewardList = reward.crateRewardList;
  // The gold and gems come with the last crate, so a mini crate, which pays only coins of its own, goes first.
  if (m_CrateRewardList.size() == 2 && m_CrateRewardList.back() == kOwnCoinsCrate) {
    std::swap(m_CrateRewardList.front(), m_CrateRewardList.back());
  }
  m_PrizeCoin = reward.gold;
  m_PrizeGem = reward.gem;
  m_ResultRewardGrp->UpdateRewardDisplay(reward);
  m_UGLastRankingUIGroup->UpdateRankText(std::min(m_LastRoundLeagueRanking, league::kLegendRank), m_LastRoundRanking);
  m_UGLastRankingUIGroup->DisableAllGroup();
  m_LastRoundPositionText->SetText(m_LastRoundRanking > 0 ? Localization::Ordinal(m_LastRoundRanking) : "-");
  m_ScreenGroup->SetActive(false);
  m_NewRoundScreenGroup->SetActive(false);
  m_RewardScreen->SetActive(true);
  SoundManager::PlayAudio("SFX_UIChime3");
}

// The new season is recorded in the same step as the reward moves into the profile, so that a save holds both or
// neither: the crates not yet opened wait there, with the gold and gems on the last, and a relaunch opens them.
void UGLeagueScreen::CollectReward() {
  SoundManager::PlayAudio("SFX_UIChime");
  m_IsShowingReward = true;
  m_RewardScreen->SetActive(false);
  for (std::size_t index = 0; index < m_CrateRewardList.size(); ++index) {
    const bool isLast = index + 1 == m_CrateRewardList.size();
    CPlayerData::m_OwedCrates.push_back({.reward = ECrateReward::UGLeagueSeason,
                                         .crate = m_CrateRewardList[index],
                                         .coins = isLast ? m_PrizeCoin : 0,
                                         .gems = isLast ? m_PrizeGem : 0});
  }
  m_CrateRewardList.clear();
  EvaluateCrateReward();
  StartNewUGLeagueRound();
}

bool UGLeagueScreen::EvaluateCrateReward() {
  if (GameInstance::m_IsOpeningCrate) return true;
  return CrateBox::OpenOwedCrate(ECrateReward::UGLeagueSeason);
}

void UGLeagueScreen::OnFinishedGetCrateItem(const CEventPlayer_FinishedGetCrateItem& /*event*/) {
  if (std::exchange(GameInstance::m_EarlyUnlockWarhulk, false)) {
    OpenUnlockPrompt();
  } else {
    CheckHasUnlockedUGMode();
  }
  if (!m_IsShowingReward || EvaluateCrateReward()) return;
  UndergroundLeague::m_UGLeagueRank =
      std::min(UndergroundLeague::m_UGLeaguePoints / league::kRankPoints, league::kLegendRank);
  m_IsShowingReward = false;
  ShowNewRoundScreen();
}

void UGLeagueScreen::ShowNewRoundScreen() {
  m_UGNextRankingUIGroup->UpdateRankText(1, -1);
  m_UGNextRankingUIGroup->DisableAllGroup();
  if (Ref<UGStarGroupUI> row = m_UGNextRankingUIGroup->GroupOf(league::StarCount(1))) {
    row->DisplayStar(league::CurrentStars(league::kStartPoints, 1));
  }
  m_ScreenGroup->SetActive(false);
  m_RewardScreen->SetActive(false);
  m_NewRoundScreenGroup->SetActive(true);
  SoundManager::PlayAudio("SFX_UIChime4");
}

void UGLeagueScreen::CloseNewRoundScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_NewRoundScreenGroup->SetActive(false);
  CalculateLeagueStarAndRank();
}

void UGLeagueScreen::StartNewUGLeagueRound() {
  CPlayerData::m_LastUGLeagueLeaderboardVersion = UndergroundLeague::m_CurrentUGLeagueLeaderboardVersion;
  UndergroundLeague::UpdateUGLeaguePastResult(m_LastRoundLeagueRanking, m_LastRoundRanking);
  UndergroundLeague::ResetUGLeagueElo();
  m_PastResultScreen->EvaluateUI();
  GameInstance::SetDataDirty(DataDirty::m_LastUGLeagueLeaderboardVersion);
}

}  // namespace clank
