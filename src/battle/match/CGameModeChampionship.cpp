/*
 * Runs a championship as a series of matches, each in a freshly loaded level, with the win and
 * match counts kept in GameInstance between them. A win raises the win count and then goes through
 * ChampionshipMatchEnd, as does a skip; that method either picks the next opponent or hands over
 * to EndChampionshipSeries. There the bonus is worked out, the wins are added to the player's row
 * of the bracket and the closing screen opens. Closing it resets the match count and the opponent
 * for a new series.
 */
#include <algorithm>

#include "backend/gateway/Session.h"
#include "battle/match/CGameMode.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/fights/FightTypes.h"
#include "core/profile/CPlayerData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "modes/championship/Championship.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/opponents/OpponentChoice.h"
#include "modes/results/EndScreens.h"

namespace clank {
namespace {

using namespace FightType;

constexpr int kLargestBracket = 15;
constexpr int kWinsOfAGoodSeries = 4;
constexpr int kWinsBeforeAnAd = 2;
/// With this many opponents unbeaten or fewer, the start tap waits for the curtain.
constexpr int kOpponentsLeftToWait = 12;
constexpr float kDominationTime = 1.65f;
constexpr float kNextMatchDelay = 3;

struct Step {
  int from;
  int value;
};

constexpr Step kBonusByWins[] = {{1, 1}, {2, 3}, {3, 5}, {6, 8}, {9, 11}, {11, 15}, {13, 21}};
/// In halves, so that those behind catch up.
constexpr Step kBonusFactorByPlace[] = {{1, 1}, {2, 2}, {6, 4}, {11, 6}};

// Takes the last step reached, so the steps must be in ascending order. In kBonusByWins, 5 wins
// give 5; a position before the first step gives 0.
template <std::size_t Count>
int ValueAt(const Step (&steps)[Count], int position) {
  int value = 0;
  for (const Step& step : steps) {
    if (position >= step.from) value = step.value;
  }
  return value;
}

int OpponentsUnbeaten() {
  return ChampionshipBracket::m_ChampMaxPlayerCountPublic - 1 - GameInstance::m_ChampionshipWinCount;
}

const char* PromotionRule() {
  const int players = ChampionshipBracket::m_ChampMaxPlayerCountPublic;
  if (players < 8) return Term("Win 6 times to get promoted instantly!");
  return players > 10 ? Term("Win 14 times to get promoted instantly!")
                      : Term("Win 9 times to get promoted instantly!");
}

/// Adds to the player's row of the bracket, and returns what it held before.
int AddToOwnWinCount(int amount) {
  for (const auto& row : ChampionshipBracket::m_ChampionshipPlayerDataList) {
    // The row takes the sum while the old count is returned: 5 wins and an amount of 3 store 8 and
    // return 5.
    if (row->playfabID == Session::m_PlayerPlayFabID) return std::exchange(row->winCount, row->winCount + amount);
  }
  return 0;
}

}  // namespace

void CGameMode::InitChampionship() {
  m_ChampionshipWinCountText->SetText(std::to_string(GameInstance::m_ChampionshipWinCount));
  m_ChampionshipMatchText->SetText(std::to_string(GameInstance::m_ChampionshipMatchCount + 1));
  m_ChampionshipInstantPromoDescriptionText->SetTerm(PromotionRule());
  // There is nothing to end before the first match has been booked.
  m_ChampionshipEndMatchBtn->SetInteractable(GameInstance::m_ChampionshipMatchCount > 0);
  Show(m_ChampionshipStartScreen, true);
  Show(m_ChampionshipUI, !CPlayerData::m_IsDisableFightUI);
  // AllowChampionshipStart lifts this again. In a bracket of 16, 3 wins leave 16 - 1 - 3 = 12
  // opponents, so the wait applies from the fourth match on if all were won.
  if (OpponentsUnbeaten() <= kOpponentsLeftToWait) m_CanStartMatch = false;
}

void CGameMode::AllowChampionshipStart() {
  const bool isLastToBeat = OpponentsUnbeaten() <= 1;
  Show(m_DominationScreen, isLastToBeat);
  if (isLastToBeat) StartStep(HideDominationScreenDelay());
  m_CanStartMatch = true;
}

TimedStep CGameMode::HideDominationScreenDelay() {
  co_await Wait(kDominationTime);
  Show(m_DominationScreen, false);
}

void CGameMode::StartChampionshipMatch() const {
  Show(m_ChampionshipWinCountInfoGroup, true);
  Show(m_ChampionshipMatchCountGroup, false);
  Show(m_ChampionshipEndMatchBtn->Node(), false);
  Show(m_ChampionshipSkipMatchBtn, false);
  if (!CPlayerData::m_IsDisableFightUI) return;
  Show(m_ChampionshipWinDisplayGroup, false);
  Show(m_ChampionshipBtmDescriptionGroup, false);
}

void CGameMode::WinChampionshipMatch() {
  // The count doesn't include this win yet, so the check is first requested on the third win.
  if (GameInstance::m_ChampionshipWinCount >= kWinsBeforeAnAd) GameInstance::m_DoInterstitialAdCheck = true;
  m_ChampWinScreen->OnWin();
  // The rule of promotion sits where the banner of the win comes down, and would show through it.
  Show(m_ChampionshipWinCountInfoGroup, false);
  ++GameInstance::m_ChampionshipWinCount;
  ChampionshipMatchEnd(false);
}

void CGameMode::ChampionshipMatchEnd(bool skipChampionship) {
  const int wins = GameInstance::m_ChampionshipWinCount;
  // Judged by the wins of the series so far, not by the match just fought: with 4 wins, a lost
  // match still sets m_PlayerWinLastRound.
  GameInstance::m_PlayerWinLastRound = wins >= kWinsOfAGoodSeries;
  GameInstance::m_PlayerLostLastRound = wins < kWinsOfAGoodSeries;
  m_IsSkipChampionship = skipChampionship;
  m_ChampionshipWinCountText->SetText(std::to_string(wins));
  GameInstance::AddChampionshipMatchCount();
  // The count already includes the match just booked, so it can also serve below as the index of
  // the next opponent.
  if (GameInstance::m_ChampionshipMatchCount >= GameInstance::m_ChampionshipOpponentCount)
    return EndChampionshipSeries();

  OpponentChoice::SetChampionshipFightOpponent(GameInstance::m_ChampionshipMatchCount);
  skipChampionship ? BackToMainMenu()
                   : StartStep(ChangeLevelDelayed(FightTypes::Of(kChampionship).level, kChampionship, kNextMatchDelay));
}

void CGameMode::EndChampionshipSeries() {
  ++GameInstance::m_ChampionshipRoundsPlayed;
  const int wins = GameInstance::m_ChampionshipWinCount;
  const int bonus = GetChampionshipWinStreakBonus();
  const bool isInstantWin = OpponentsUnbeaten() <= 0;
  if (isInstantWin) {
    Log::Info("Straightaway promote");
    Championship::ChampionshipInstantWin();
  }
  // A skipped series that earned nothing goes straight to the closing steps without showing a
  // result.
  if (wins + bonus <= 0 && m_IsSkipChampionship) return OnPressChampionshipEndWinStreakScreenCloseButton();

  const int oldTotal = AddToOwnWinCount(wins + bonus);
  if (wins + bonus > 0) Championship::AddChampionshipWinCountCache(Session::m_PlayerPlayFabID, wins + bonus);
  m_ChampionshipEndWinStreakScreen->OpenScreen(bonus, wins, oldTotal, m_IsSkipChampionship, isInstantWin);
  // Cleared only now, because the bonus and the instant win are both worked out from this count.
  GameInstance::m_ChampionshipWinCount = 0;
  for (const auto& group :
       {m_ChampionshipStartScreen, m_ChampionshipSkipMatchBtn, m_TapRaycastWholeScreen, m_TapToStartScreen}) {
    Show(group, false);
  }
}

int CGameMode::GetChampionshipWinStreakBonus() {
  // The ranking counts from 0, and a negative one is treated as first place. With 7 wins, place 12
  // earns 8 * 6 / 2 = 24 and first place 8 * 1 / 2 = 4. The division drops halves, so a single win
  // in first place earns 0.
  const int place = std::max(ChampionshipBracket::m_ChampPlayerRanking + 1, 1);
  return ValueAt(kBonusByWins, GameInstance::m_ChampionshipWinCount) * ValueAt(kBonusFactorByPlace, place) / 2;
}

void CGameMode::OnPressChampionshipEndButton() {
  // Puts the count at the largest bracket's size, so that ChampionshipMatchEnd finds no opponents
  // left and ends the series instead of preparing another match.
  if (FightTypes::Current().series) GameInstance::m_ChampionshipMatchCount = kLargestBracket;
  OnPressChampionshipSkipButton();
}

void CGameMode::OnPressChampionshipSkipButton() {
  SoundManager::PlayAudio("SFX_UIChime3");
  if (FightTypes::Current().series) ChampionshipMatchEnd(true);
}

// EndChampionshipSeries also calls this directly, in which case the screen being closed was not
// opened for this series.
void CGameMode::OnPressChampionshipEndWinStreakScreenCloseButton() {
  m_HasQuitChampionship = true;
  m_ChampionshipEndWinStreakScreen->CloseScreen();
  GameInstance::ResetChampionshipMatchCount();
  // In this order, because a choice made while the members' robots are being read again would replace the bracket.
  OpponentChoice::SetChampionshipFightOpponent(0);
  ChampionshipBracket::UpdateChampionshipWinCountDisplayData();
}

}  // namespace clank
