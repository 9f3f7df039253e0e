/*
 * Shows the legend leaderboard, asking the server for it at most about once a minute. OpenScreen
 * either sends a request, whose answer arrives later as an event, or draws the list
 * UndergroundLeague already holds. Both ways end in DisplayScoreTable, unless the request fails,
 * which closes the screen.
 */
#include "modes/underground/UGLeagueLegendLeaderboardScreen.h"

#include <algorithm>

#include "core/app/CGameManager.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "frontend/sound/SoundManager.h"
#include "modes/global/ChampionshipRanking_UI.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank {
namespace {

constexpr float kRefreshTime = 60;

}  // namespace

void UGLeagueLegendLeaderboardScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_LoadingScreen = Find("legendLoading");
  m_ErrorScreen = Find("legendError");
  Find<Button>("screenGroup/close")->OnClick(this, &UGLeagueLegendLeaderboardScreen::CloseScreen);
  ListenWhileEnabled(&UGLeagueLegendLeaderboardScreen::OnLegendLeaderboard);
}

void UGLeagueLegendLeaderboardScreen::Start() {
  m_ScreenGroup->SetActive(false);
  m_ErrorScreen->SetActive(false);
}

void UGLeagueLegendLeaderboardScreen::OpenScreen() {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  m_CurrentOpenTime = CGameManager::TotalGameSceneTime();
  // A negative m_LastOpenTime means no request yet. After a request at 100, opening at 160 still
  // draws the held list, and opening at 161 asks again.
  if (m_LastOpenTime < 0 || m_CurrentOpenTime - m_LastOpenTime > kRefreshTime) {
    RefreshData();
  } else {
    DisplayScoreTable();
  }
}

void UGLeagueLegendLeaderboardScreen::RefreshData() {
  m_LoadingScreen->SetActive(true);
  UndergroundLeague::GetUGLeagueLegendLeaderboardAroundPlayer();
  // Despite its name this is the time of the last request, not of the last opening, so reopening
  // often does not put off the next refresh.
  m_LastOpenTime = CGameManager::TotalGameSceneTime();
}

void UGLeagueLegendLeaderboardScreen::OnLegendLeaderboard(const CFabEvent_GetUGLeagueLegendLeaderboardSuccess& event) {
  if (event.m_Success) {
    DisplayScoreTable();
    return;
  }
  CloseScreen();
  NimbusAnalytic::DebugLog("OnGetUGLeagueLegendLeaderboardSuccess Failed");
}

void UGLeagueLegendLeaderboardScreen::DisplayScoreTable() {
  m_LoadingScreen->SetActive(false);
  m_LegendRankPlayerDataList = UndergroundLeague::m_UGLeagueLegendPlayerDataListPublic;
  // Hiding every row first keeps old entries from staying below a list that has become shorter.
  for (const Ref<ChampionshipRanking_UI>& row : m_RankUIList) row->Node().SetActive(false);
  // Entries beyond the rows the screen has are left out.
  const auto shown = std::min(m_LegendRankPlayerDataList.size(), m_RankUIList.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const ChampionshipPlayerData& entry = *m_LegendRankPlayerDataList[i];
    m_RankUIList[i]->Node().SetActive(true);
    // The rank comes from the entry, not from the row's place.
    m_RankUIList[i]->UpdateChampionshipDataUI(entry, entry.ranking);
  }
}

void UGLeagueLegendLeaderboardScreen::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
}

}  // namespace clank
