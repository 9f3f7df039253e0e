#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/framework/Behaviour.h"
#include "engine/scene/TimedStep.h"

// The underground league's rank widget: the division's picture, the sub-rank or the legend position and points, and
// a row of crowns for the stars of the rank, lit, won or lost one by one after a fight.

namespace clank {

class Image;
class Label;
class UiClip;

/// One crown of a row.
class UGStarUI final : public Behaviour {
 public:
  /// A lit crown pops in; an unlit one is only its empty socket.
  void SetStarVisibility(bool isVisible);
  /// The crown is won ("UGCrownAchieved") or lost ("UGCrownRemove"), at once or after `delayTime`.
  void PlayAnimation(float delayTime, bool isRemove);

  bool IsLit();
  /// The clip played last, "" before any.
  const std::string& CurrentClip() const { return m_CurrentClip; }

 private:
  void Awake() override { Bind(); }
  /// Widgets are used while their screens are still closed, before they have woken, so each finds its parts itself.
  void Bind();
  TimedStep DelayPlayAnimation(float delayTime);
  void Play(const std::string& clip);

  Ref<GameObject> m_StarEnabledImage;
  Ref<GameObject> m_LostImage;
  std::string m_CurrentClip;
};

/// The crowns of a rank with two to five stars.
class UGStarGroupUI final : public Behaviour {
 public:
  void DisplayStar(int starAmount);
  /// Lights the stars held, then plays the ones won from slot `currentStarAmount` down.
  void DisplayNextStar(int currentStarAmount, int starAddAmount);
  /// Lights the stars held, then plays the ones lost from the highest down.
  void RemoveStar(int currentStarAmount, int starRemoveAmount);
  /// Shows the row with its first crown lit, revealing it, or reversing the reveal.
  void SwapGroup(bool isEnable);

  std::vector<Ref<UGStarUI>> m_StarUIList;

 private:
  void Awake() override { Bind(); }
  void Bind();
  void LightBelow(int count);

  Ref<UiClip> m_Animation;
};

class UGRankingUI final : public Behaviour {
 public:
  static constexpr int kRankPictureCount = 6;

  /// -1 shows the player's own legend position with the points; any other position is shown without points.
  void UpdateRankText(int rank, int forcePosition);
  void UpdateUGRankingStarUI(int currentStarAmount, int maxStarAmount);
  /// After a won league fight, with the values from before it.
  void AddUGRankingStarUI(int currentStarAmount, int maxStarAmount, int addStarAmount, int UGRanking);
  /// After a lost league fight, with the values from before it.
  void RemoveUGRankingStarUI(int currentStarAmount, int maxStarAmount, int removeStarAmount, int UGRanking);
  void SwapStarUIGroup(int currenMaxtStarAmount, int newMaxtStarAmount);
  void DisableAllGroup();
  void LerpLegendLeaderboardPointText();

  /// The row for a rank of that many stars, or none.
  Ref<UGStarGroupUI> GroupOf(int starAmount);

  bool m_IsLeaderboardRankShowing = false;
  /// Set by the end screen: the next legend display counts the points.
  bool m_LerpLeaderboardText = false;
  bool m_IsWin = false;
  bool m_IsInternalLerpLeaderboardText = false;
  int m_InternalLeaderboardLerpAmountLeft = 0;
  int m_InternalLeaderboardStartLerpAmount = 0;
  float m_LegendLeaderboardPointLerpTimer = 0;

 private:
  void Awake() override { Bind(); }
  void Bind();
  void Update() override;
  TimedStep DelayUpdateRankAndStar(int rankChange);

  Ref<Label> m_RankText;
  Ref<Image> m_RankIconImage;
  std::array<Ref<UGStarGroupUI>, 4> m_UGStarGroups{};
  Ref<Label> m_LeaderboardPoints;
  Ref<UiClip> m_RankIconSlamIn;
  Ref<GameObject> m_RankIconBackGlow;
  Ref<GameObject> m_RankUpTextGrp;
  Ref<GameObject> m_UGStarProtect;
};

/// The sub-rank shown for ranks 1 to 50: a division counts down from 10 to 1.
int UGSubRank(int rank);
/// The picture of a rank: divisions 0 to 4, then 5 for the legend.
int UGRankPicture(int rank);

}  // namespace clank
