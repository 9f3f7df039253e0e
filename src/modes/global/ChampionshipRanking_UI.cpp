/*
 * Fills one row of a ladder and turns a press on its fight button into a ranking challenge. The
 * board that owns the row sets the player's index and then passes the entry; the row keeps the
 * opponent's id and place for FightPlayer. That method requests the robots, works out the prize
 * from the distance between the two places, and announces the challenge by event.
 */
#include "modes/global/ChampionshipRanking_UI.h"

#include <algorithm>
#include <cmath>

#include "core/events/LeagueEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiElement.h"
#include "frontend/sound/SoundManager.h"
#include "modes/global/GlobalPoints.h"
#include "modes/opponents/RobotDownload.h"

namespace clank {
namespace {

constexpr int kFurthestPlaces = 100;
constexpr float kSmallestPrize = 100;
constexpr float kLargestBase = 100000;
constexpr float kLargestPrize = 1000000;
constexpr float kBasePerPlace = 500;
constexpr float kGrowth = 0.1f;

}  // namespace

// One place above gives a base of 1000 and a spread of 100, so 1100; the same place gives 500. One
// below gives 1000 - 100 = 900, and three below 2000 - 1800 = 200. From four below the result is
// negative and is raised to 100, while from twelve above it is held at 1000000.
int GlobalSingleFightWinPoints(int placesAbove) {
  const int places = std::clamp(placesAbove, -kFurthestPlaces, kFurthestPlaces);
  const auto distance = static_cast<float>(places);
  const float square = distance * distance;
  // Above, the prize grows with the square of the distance; below, it shrinks with it.
  const float base = std::clamp(kBasePerPlace * (places >= 0 ? square : std::abs(distance)) + kBasePerPlace,
                                kSmallestPrize, kLargestBase);
  const float spread = kGrowth * base * square;
  const float prize = places >= 0 ? base + spread : base - spread;
  return static_cast<int>(std::clamp(std::round(prize), kSmallestPrize, kLargestPrize));
}

void ChampionshipRanking_UI::Awake() {
  m_RankText = Find<Label>("rank");
  m_WinCountText = Find<Label>("points");
  m_TeamNameText = Find<Label>("name");
  m_FightButton = Find<Button>("challenge");
  m_MasteryIcon = Find("mastery");
  m_MasteryText = Find<Label>("masteryLevel");
  m_FightButton->OnClick(this, &ChampionshipRanking_UI::FightPlayer);
}

void ChampionshipRanking_UI::UpdateChampionshipDataUI(const ChampionshipPlayerData& entry, int index) {
  m_WinCount = entry.winCount;
  m_Rank = index;
  m_PlayfabID = entry.playfabID;
  m_WinCountText->SetText(FormatThousands(entry.winCount));
  m_TeamNameText->SetText(entry.name);
  SetRankNumber(index + 1);

  // The player's own level comes from the local profile, not from the entry.
  const int mastery = entry.isPlayer ? CPlayerData::m_ReincarnationCount : entry.masteryLevel;
  m_MasteryIcon->SetActive(mastery > 0);
  m_MasteryText->SetText(std::to_string(mastery));
  Node().GetComponent<UiElement>()->Set("isPlayer", entry.isPlayer);
  // A computer rival has no robots to download.
  m_FightButton->Node().SetActive(m_ShowFightButton && !entry.isPlayer && !entry.playfabID.empty());
}

// Writes the number as given, so callers pass a place counted from 1.
void ChampionshipRanking_UI::SetRankNumber(int index) {
  m_RankText->SetText(std::to_string(index));
}

void ChampionshipRanking_UI::FightPlayer() {
  RobotDownload::GetGlobalSingleUserReadOnlyRobotData(m_PlayfabID);
  // Both places count from 0. A player at index 7 challenging index 4 is three places below: base
  // 5000 plus spread 4500 pays 9500. The amount is stored globally as well as sent with the event.
  GlobalPoints::m_GlobalPointWinAmount = GlobalSingleFightWinPoints(m_PlayerIndex - m_Rank);
  SoundManager::PlayAudio("SFX_UIChime");
  CEventManager::QueueEvent(
      CEventPlayer_OnStartGlobalSingleFight{true, m_TeamNameText->Text(), GlobalPoints::m_GlobalPointWinAmount});
}

}  // namespace clank
