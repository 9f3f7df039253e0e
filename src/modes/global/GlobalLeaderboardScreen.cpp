/*
 * Shows the global leaderboard, starts ranking challenges from its rows, and pays the prizes of an
 * ended season. RefreshData sends the requests and drops the loaded flag; the answers come back as
 * events, and DisplayScoreTable then merges the player's own row into the shared list and fills
 * the two row lists. A challenge begins with a row's event, shows a loading view, and changes
 * scene once the robots arrive. The season reward is opened by another event and paid when its
 * screen is closed. Data and flags in GlobalPoints are shared beyond this screen, so they can
 * already be loaded when it opens.
 */
#include "modes/global/GlobalLeaderboardScreen.h"

#include <algorithm>
#include <cmath>

#include "backend/account/OwnRecord.h"
#include "backend/gateway/Session.h"
#include "battle/match/CGameMode.h"
#include "core/app/CGameManager.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/crates/CrateBox.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "modes/championship/ChampionshipRules.h"
#include "modes/global/ChampionshipRanking_UI.h"
#include "modes/global/GlobalPoints.h"

namespace clank {
namespace {

constexpr float kRefreshTime = 60;
constexpr float kFightDelay = 1.33f;
constexpr int kRowsAbovePlayer = 4;
constexpr int kLastWindowStart = 92;
constexpr int kPodiumPlaces = 3;

}  // namespace

// Keeps four rows above the player where possible: index 3 starts at 0, index 10 at 6. From index
// 96 the start stays at 92, so the window no longer follows the player down.
int GlobalWindowStart(int playerIndex) {
  if (playerIndex < kRowsAbovePlayer) return 0;
  return std::min(playerIndex - kRowsAbovePlayer, kLastWindowStart);
}

void GlobalLeaderboardScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_LoadingScreen = Find("boardLoading");
  m_FightLoadingScreen = Find("fightLoading");
  m_ErrorScreen = Find("boardError");
  m_RewardScreen = Find("seasonReward");
  m_SeasonTimeText = Find<Label>("seasonTime");
  Find<Button>("back")->OnClick(this, &GlobalLeaderboardScreen::CloseScreen);
  Find<Button>("seasonReward/collectPrize")->OnClick(this, &GlobalLeaderboardScreen::CloseGlobalStarRewardScreen);
  Find<Button>("boardError/confirm")->OnClick(this, &GlobalLeaderboardScreen::CloseErrorScreen);

  ListenWhileEnabled(&GlobalLeaderboardScreen::OnFinishPlayfabDataLoading);
  ListenWhileEnabled(&GlobalLeaderboardScreen::OnLeaderboardSuccess);
  ListenWhileEnabled(&GlobalLeaderboardScreen::OnOpenRewardScreen);
  ListenWhileEnabled(&GlobalLeaderboardScreen::OnStartGlobalSingleFight);
  ListenWhileEnabled(&GlobalLeaderboardScreen::OnGlobalUserRobotData);
  ListenWhileEnabled(&GlobalLeaderboardScreen::OnReconnectLogin);
}

void GlobalLeaderboardScreen::Start() {
  for (const Ref<GameObject>& view :
       {m_ScreenGroup, m_LoadingScreen, m_FightLoadingScreen, m_ErrorScreen, m_RewardScreen}) {
    view->SetActive(false);
  }
}

void GlobalLeaderboardScreen::Update() {
  // The clock waits for loaded data and stops counting once the end of the season has been
  // reached.
  if (GlobalPoints::m_FinishGlobalPointDataLoading && !m_HasReachedTime) EvaluateSeasonClock();
}

void GlobalLeaderboardScreen::EvaluateSeasonClock() {
  // The end of the season comes with the player's own row, perhaps on an earlier visit.
  if (GlobalPoints::m_NextGlobalPointResetTime <= 0) return;
  const auto secondsLeft =
      static_cast<long long>(GlobalPoints::m_NextGlobalPointResetTime) - static_cast<long long>(WallClock::UtcNow());
  // The last second already counts as the end, so the text settles on zero and the flag ends
  // further updates.
  if (secondsLeft <= 1) {
    m_HasReachedTime = true;
    m_SeasonTimeText->SetText(CountdownText(0, true));
    return;
  }
  // The cap of 2^30 seconds lets the 64-bit difference fit an int, whatever reset time was
  // received.
  m_SeasonTimeText->SetText(CountdownText(static_cast<int>(std::min<long long>(secondsLeft, 1LL << 30)), true));
}

void GlobalLeaderboardScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  // std::exchange clears the first-load flag as it reads it, so once set, the flag forces no more
  // than one refresh.
  if (IsDueForRefresh() || std::exchange(GlobalPoints::m_GlobalPointFirstLoad, false)) {
    RefreshData();
  }
}

void GlobalLeaderboardScreen::OpenScreen() {
  Session::TestConnectionValid();
  GameInstance::m_MainMenuIsActive = false;
  SoundManager::PlayAudio("SFX_UIChime4");
  m_IsScreenOpen = true;
  m_ScreenGroup->SetActive(true);
  m_RewardScreen->SetActive(false);
  m_FightLoadingScreen->SetActive(false);
  CGameMode::SetMainMenuDisplayRobotVisibility(false);
  // Data younger than a minute is drawn from memory without new requests. If a load has not
  // finished, it is started again.
  if (IsDueForRefresh() || !GlobalPoints::m_FinishGlobalPointDataLoading) {
    RefreshData();
  } else {
    DisplayScoreTable();
  }
}

void GlobalLeaderboardScreen::CloseScreen() {
  GameInstance::m_MainMenuIsActive = true;
  m_IsScreenOpen = false;
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
  CGameMode::SetMainMenuDisplayRobotVisibility(true);
}

// The flags are reset before the leaderboard requests go out, so that answers to them are counted
// afresh. With the finished flag down, DisplayScoreTable returns early and the season clock
// pauses.
void GlobalLeaderboardScreen::RefreshData() {
  m_Top3Loaded = m_CurrentLoaded = false;
  m_LoadingScreen->SetActive(true);
  GlobalPoints::ServerGlobalPointStatisticsUpdate();
  GlobalPoints::m_FinishGlobalPointDataLoading = false;
  GlobalPoints::GetGlobalPointLeaderboard(0, -1);
  GlobalPoints::GetGlobalPointLeaderboardAroundPlayer();
  // Restarts the minute that IsDueForRefresh measures, from the request and not from the answer.
  m_LastOpenTime = CGameManager::TotalGameSceneTime();
}

// By the run's clock, so that a board loaded anew with each menu still shows what the last fight changed.
bool GlobalLeaderboardScreen::IsDueForRefresh() const {
  return CGameManager::TotalGameSceneTime() - m_LastOpenTime > kRefreshTime;
}

// The two answers may come in either order. An answer around the player that comes first just sets
// its flag; the top answer draws the table, and whichever comes after that draws it again.
void GlobalLeaderboardScreen::OnLeaderboardSuccess(const CFabEvent_GetGlobalPointLeaderboardSuccess& event) {
  (event.isTop3 ? m_Top3Loaded : m_CurrentLoaded) = true;
  if (!m_Top3Loaded) return;
  GlobalPoints::m_FinishGlobalPointDataLoading = true;
  DisplayScoreTable();
}

void GlobalLeaderboardScreen::DisplayScoreTable() {
  if (!GlobalPoints::m_FinishGlobalPointDataLoading) return;
  m_LoadingScreen->SetActive(false);
  auto& rows = GlobalPoints::m_Top100GlobalRankPlayerDataList;
  const auto& own = GlobalPoints::m_GlobalRankPlayerData;
  // The shared list is changed in place and this method runs repeatedly, so the own row is taken
  // out before it is added back. Otherwise it would appear once more with each call.
  std::erase(rows, own);
  rows.push_back(own);
  // The sort is stable and the own row was appended last, so the player stands after rivals who
  // compare equal.
  std::ranges::stable_sort(rows, [](const auto& first, const auto& second) { return first->CompareTo(*second) < 0; });
  const int playerIndex = static_cast<int>(std::ranges::find(rows, own) - rows.begin());
  // The stored ranking counts from 0, like the row indexes.
  own->ranking = playerIndex;

  // Widgets beyond the end of the data are hidden. With 5 entries and a start of 0, the sixth
  // widget and those after it switch off, and they come back when a later fill has data for them.
  const auto fill = [playerIndex](const std::vector<Ref<ChampionshipRanking_UI>>& list, int start) {
    for (int row = 0; row < std::ssize(list); ++row) {
      const int index = start + row;
      const bool isShown = index < std::ssize(rows);
      list[row]->Node().SetActive(isShown);
      if (!isShown) continue;
      // FightPlayer counts the prize from this index, so it is renewed on each fill, as the
      // player's place may have moved.
      list[row]->m_PlayerIndex = playerIndex;
      list[row]->UpdateChampionshipDataUI(*rows[index], index);
    }
  };
  fill(m_RankUITop3List, 0);
  fill(m_RankUIList, GlobalWindowStart(playerIndex));
  Find<Label>("ownPoints")->SetText(FormatThousands(own->winCount));
}

// Shows the opponent's name and the prize while the robots download. This view being active is
// also what OnGlobalUserRobotData takes as the sign of a pending challenge.
void GlobalLeaderboardScreen::OnStartGlobalSingleFight(const CEventPlayer_OnStartGlobalSingleFight& event) {
  if (!event.m_IsStarting) return;
  Find<Label>("fightLoading/opponentName")->SetText(event.m_Name);
  Find<Label>("fightLoading/winPoints")->SetText(FormatThousands(event.m_WinPointAmount));
  m_FightLoadingScreen->SetActive(true);
}

void GlobalLeaderboardScreen::OnGlobalUserRobotData(const CFabEvent_GetGlobalUserRobotDataSuccess& event) {
  // Robot data that arrives with no challenge waiting is ignored. Opening the screen hides the
  // loading view, so an answer to an abandoned challenge does not start a fight.
  if (!m_FightLoadingScreen->IsActive()) return;
  if (event.m_IsSuccess) {
    StartStep(StartFight());
    return;
  }
  m_FightLoadingScreen->SetActive(false);
  m_ErrorScreen->SetActive(true);
}

// The loading view stays up for another 1.33 seconds. The fight type is set before the scene
// change is queued, so that it is in place when the change is handled.
TimedStep GlobalLeaderboardScreen::StartFight() {
  co_await Wait(kFightDelay);
  GameInstance::m_CurrentSceneIndex = FightType::kRankingChallenge;
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Robot});
}

void GlobalLeaderboardScreen::CloseErrorScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ErrorScreen->SetActive(false);
}

// A new login closes the board if it is open; opening it again decides whether to reload.
void GlobalLeaderboardScreen::OnReconnectLogin(const CFabEvent_ReconnectLogin& /*event*/) {
  if (m_IsScreenOpen) CloseScreen();
}

void GlobalLeaderboardScreen::OnOpenRewardScreen(const CFabEvent_OpenGlobalStarRewardScreen& event) {
  const int place = event.m_Rank;
  // A reward group from an earlier opening may still be on, so the four are cleared before one is
  // chosen.
  for (const char* group : {"reward1", "reward2", "reward3", "reward100"}) Find(group)->SetActive(false);
  m_GlobalRankResult = place;
  // A place of -1 means there is no prize: the season is recorded as dealt with and the board is
  // read again, without a reward screen.
  if (place == -1) {
    CPlayerData::m_LastGlobalLeaderboardVersion = GlobalPoints::m_CurrentGlobalLeaderboardVersion;
    GlobalPoints::GetGlobalPointLeaderboard(0, -1);
    return;
  }
  // The server confirms a podium place of its own accord; until then there is nothing to show.
  if (place >= 1 && place <= kPodiumPlaces && place != OwnRecord::m_GlobalRank) return;
  Find<Label>("seasonReward/seasonPlace")->SetText(Localization::Ordinal(place));
  // Place 2 picks "reward2"; place 57 picks "reward100".
  Find(place <= kPodiumPlaces ? fmt::format("reward{}", place) : std::string("reward100"))->SetActive(true);
  m_RewardScreen->SetActive(true);
  SoundManager::PlayAudio("SFX_UIChime4");
}

void GlobalLeaderboardScreen::CloseGlobalStarRewardScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_RewardScreen->SetActive(false);
  // Recording the version marks this season's reward as handled, on the same terms as the branch
  // without a prize.
  CPlayerData::m_LastGlobalLeaderboardVersion = GlobalPoints::m_CurrentGlobalLeaderboardVersion;
  GlobalPoints::GetGlobalPointLeaderboard(0, -1);
  if (m_GlobalRankResult == -1) return;
  // Taking the place and leaving -1 behind makes the payment happen once: a second press returns
  // at the check above.
  const int place = std::exchange(m_GlobalRankResult, -1);
  struct Prize {
    int coins, gems;
    ECrateType crate;
  };
  // Places other than 1 to 3 fall through to the top 100 prize, matching the group shown on the
  // reward screen for place 57.
  const Prize prize = place == 1   ? Prize{m_Rank1PrizeCoin, m_Rank1PrizeGem, m_Rank1PrizeCrate}
                      : place == 2 ? Prize{m_Rank2PrizeCoin, m_Rank2PrizeGem, m_Rank2PrizeCrate}
                      : place == 3 ? Prize{m_Rank3PrizeCoin, m_Rank3PrizeGem, m_Rank3PrizeCrate}
                                   : Prize{m_RankTop100PrizeCoin, m_RankTop100PrizeGem, m_RankTop100PrizeCrate};
  CrateBox::GetCrateContent(prize.crate, prize.coins, prize.gems, 1);
}

}  // namespace clank
