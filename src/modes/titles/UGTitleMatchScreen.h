#pragma once

#include <array>
#include <string>
#include <vector>

#include "backend/events/BackendEvents.h"
#include "core/framework/Behaviour.h"
#include "engine/scene/TimedStep.h"
#include "modes/titles/TitleMatches.h"

namespace clank {

class Button;
class Image;
class Label;
class UGTitleMatchScreen;

/// The nine title ranks. A rank rises when the title wins and defends together reach its threshold; the last rank
/// never rises.
struct TitleRanks {
  static constexpr int kLast = TitleMatches::kLastTitleRank;
  static constexpr int kCount = kLast + 1;
  /// The rank's name, shown as it stands; outside the ranks, the first one's.
  static std::string Name(int index);
  /// Wins plus defends that raise the rank; outside the ranks, `previous`.
  static int Threshold(int index, int previous);
};

/// The titles' names, by title: "Duel Master", "Tag Team Champion", "Ultimate Warhulks".
extern const std::array<std::string, 3> kTitleNameTerms;
/// The picture of a title's belt.
std::string BeltPicture(int title);

/// One title's card: who holds it, the player's wins and defends of it, and the way to challenge the holder. The
/// player's own belt shows its bonus instead of the belts to win, and cannot be challenged.
class UGTitleMatchGroup final : public Behaviour {
 public:
  void OnPressChallengeButton();
  void OnPressDetailButton();
  /// Shows the name as it is, markup and all.
  void UpdateTitleHolderName(const std::string& name);
  void EvaluateMatchGroupInfo(int winCount, int defCount, bool isBeltHolder);
  void UpdateDefendStreak(int streak);

  // Set by the level.
  Ref<UGTitleMatchScreen> m_TitleMatchScreen;
  int m_MatchGroupIndex = 0;

 private:
  void Awake() override;

  Ref<Label> m_TopTitle;
  Ref<Label> m_TitleHolderName;
  Ref<Label> m_WinCount;
  Ref<Label> m_DefCount;
  Ref<Label> m_CurrentDefStreak;
  Ref<Button> m_ChallengeButton;
  Ref<GameObject> m_TitleHolderBonusInfoGroup;
  Ref<GameObject> m_BeltImageGroup;
};

/// The title matches, over the underground league screen: the three titles of the player's title rank and their
/// holders, three shots a UTC day to challenge them (more for gems), the pay for each defend of the player's own belt,
/// and the rise to the next title rank.
class UGTitleMatchScreen final : public Behaviour {
 public:
  static constexpr int kShotsADay = 3;
  static constexpr int kShotRefillGems = 60;

  void OpenScreen(bool skipSound);
  void CloseScreen();
  void OnPressChallengeButton(int index);
  void OpenDetailScreen(int index);
  void CloseDetailScreen();
  void CloseBuyTitleShotWithGemScreen();
  void OnPressBuyTitleShotWithGem();
  void CloseDefendTitleScreen();
  void CloseRankUpScreen();
  void CloseChallengeErrorScreen();
  /// Every frame while the league screen runs: the reloads and the clock to the next day of shots.
  void EvaluateTimeLeft();
  /// When all the server's data of a sign-in are in.
  void OnFinishPlayfabDataLoading();

  // Set by the level.
  std::vector<Ref<UGTitleMatchGroup>> m_TitleMatchGroup;

  double m_TimeToReloadServerData = 30;
  int m_WinAmountToNextLevel = 20000;
  int m_DefCoinRewardPerLevel = 5000;
  int m_DefGemRewardPerLevel = 1;
  int m_DefCoinReward = 5000;
  int m_DefGemReward = 1;

  int m_LoadCount = 0;
  double m_TimePassed = 0;
  int m_CurrentChallengeMatchIndex = 0;
  bool m_HasPressedStartMatch = false;
  bool m_IsDefendRewardScreenEnabled = false;
  /// The title rank's progress: wins plus defends.
  int m_TitleMatchWinDefCount = 0;
  /// The defends of each title's detail, a line each; a lost title's line is apart, in its own colour.
  std::string m_DetailText_Single, m_DetailText_TagTeam, m_DetailText_3v3;
  std::string m_LostText_Single, m_LostText_TagTeam, m_LostText_3v3;
  /// The UTC day whose end has refilled the shots.
  long long m_LastRefilledDay = -1;

 private:
  void Awake() override;
  void Start() override;
  void OnUGLeagueUserRobotData(const CFabEvent_GetUGLeagueUserRobotDataSuccess& event);

  void EvaluateRankAndEXP();
  void PropogateUIData();
  void EvaluateTitleShotLeftText();
  bool EvaluateNextDefendShowReward();
  void OpenDefendTitleScreen(int matchType, int defAmount);
  void ShowRankUpScreen(int currentRank);
  TimedStep RevealRankUpDetail();
  TimedStep StartTitleMatch();
  TimedStep CheckIfLoadReady();
  void RequestTitleData();
  void AddToText(int index, const std::string& playerName, bool isLost);
  std::string& DetailText(int index);
  std::string& LostText(int index);
  bool IsLoading() const;

  Ref<GameObject> m_ScreenGroup;
  Ref<Label> m_TitleShotLeftText;
  Ref<GameObject> m_TitleShotLeftGroup;
  Ref<GameObject> m_LoadingScreen;
  Ref<GameObject> m_DetailScreen;
  Ref<Label> m_DetailTitle;
  Ref<Label> m_DetailText;
  Ref<Label> m_DetailLostText;
  Ref<GameObject> m_DetailEmpty;
  Ref<GameObject> m_ChallengeLoadingScreen;
  Ref<Label> m_ChallengeOpponentName;
  Ref<GameObject> m_ChallengeErrorScreen;
  Ref<GameObject> m_BuyTitleShotScreen;
  Ref<Label> m_RankText;
  Ref<Label> m_EXPText;
  Ref<Image> m_EXPBar;
  Ref<Label> m_DefCoinRewardText;
  Ref<Label> m_DefGemRewardText;
  Ref<GameObject> m_DefendRewardScreen;
  Ref<Label> m_DefendTitleName;
  Ref<Label> m_DefendCountText;
  Ref<Label> m_DefendCoinText;
  Ref<Label> m_DefendGemText;
  Ref<Image> m_DefendBelt;
  Ref<GameObject> m_ResetTimerGroup;
  Ref<Label> m_TimeLeftText;
  Ref<GameObject> m_RankUpScreen;
  Ref<GameObject> m_RankUpFlash;
  Ref<GameObject> m_RankUpDetail;
  Ref<Label> m_OldGemText, m_NewGemText, m_OldCoinText, m_NewCoinText, m_OldRankText, m_NewRankText;
};

}  // namespace clank
