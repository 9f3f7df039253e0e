#pragma once

#include "core/framework/Behaviour.h"
#include "engine/scene/TimedStep.h"

namespace clank {

class Image;
class Label;
class UGRankingUI;

/// After an underground league fight: the verdict, the rank widget lighting or losing a star (or holding it under its
/// shield), and the league gold of a win. After a title match: the verdict, and for a won belt its picture and the
/// title rank's reward.
class UGEndScreenUI final : public Behaviour {
 public:
  /// Before the battle applies the points: the stars held before the fight are recorded here.
  void OnWin();
  void OnLose();
  /// After the battle has reported the title fight to the server.
  void OnTitleMatchWin(int matchIndex);
  void OnTitleMatchLose(int matchIndex);
  void BackToMainMenu();
  void CloseScreen();

  /// The gold a league win pays on a rank.
  static int WinGoldFor(int rank);

  // Set by the level.
  Ref<UGRankingUI> m_RankingUI;
  Ref<GameObject> m_FireworkVFXGrp;
  /// Without them a win pays no league gold.
  Ref<GameObject> m_WinButton;
  Ref<GameObject> m_LoseButton;

  bool m_IsWin = true;
  bool m_IsTitleMatch = false;
  int m_CurrentStarAmount = 1;
  int m_MaxStarAmount = 2;
  int m_UGRanking = -1;
  int m_WinGoldAmount = 1000;
  /// A won title pays these times the title rank's level, which counts from 1.
  int m_DefCoinRewardPerLevel = 5000;
  int m_DefGemRewardPerLevel = 1;

 private:
  void Awake() override;
  void Start() override;
  void OpenScreen();
  void StartLeagueResult();
  TimedStep ShowLeagueResult();
  TimedStep ShowTitleResult();
  TimedStep ShowReturnButtons();
  void ShowFireworks();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_TitleMatchScreenGroup;
  Ref<GameObject> m_WinText;
  Ref<GameObject> m_LoseText;
  Ref<GameObject> m_TitleMatchWinText;
  Ref<GameObject> m_TitleMatchLoseText;
  Ref<GameObject> m_BackToMainMenuButton;
  Ref<GameObject> m_TitleMatchBackToMainMenuButton;
  Ref<GameObject> m_BackButtonGrp;
  Ref<Label> m_WinGoldAmountText;
  Ref<Image> m_TitleBeltImage;
  Ref<GameObject> m_TitleBeltGrp;
  Ref<GameObject> m_BtmRewardGrp;
  Ref<Label> m_RewardGoldAmount;
  Ref<Label> m_RewardGemAmount;
  bool m_IsLeaving = false;
};

}  // namespace clank
