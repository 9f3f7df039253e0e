#pragma once

#include <vector>

#include "core/framework/Behaviour.h"
#include "core/parts/ECrateType.h"

// What a season of the underground league pays, by the rank it ended on, and how it is shown.

namespace clank {

class Image;
class Label;

struct UGLeagueRewardData {
  std::vector<ECrateType> crateRewardList;
  int gold = 0;
  int gem = 0;
  /// The horizontal scale of the first and the second crate's picture.
  float imageScale = 1;
  float imageScale2 = 1;
};

/// From tables/UndergroundLeagueRewards.json. `leaderboardRank` is the 1-based place, which counts on the legend rank.
UGLeagueRewardData GetUGLeagueRewardData(int leagueRanking, int leaderboardRank);

/// A rank and a place, as the reward table shows them.
struct UGRewardStep {
  int rank = 0;
  int position = 0;
};
/// The next better reward from a rank and place: the next band's first rank, or on the legend rank the next group of
/// places.
UGRewardStep NextUGRewardStep(int rank, int position);

/// The gold and gems of a reward, with its one or two crates.
class UGRewardGroup final : public Behaviour {
 public:
  void UpdateRewardDisplay(int Coin, int Gem, const std::vector<ECrateType>& CrateRewardList, float imageScale1,
                           float imageScale2);
  void UpdateRewardDisplay(const UGLeagueRewardData& reward);

 private:
  void Awake() override { Bind(); }
  /// It fills in while its screen is still closed, before it has woken.
  void Bind();

  Ref<Label> m_PrizeGoldText;
  Ref<Label> m_PrizeGemText;
  Ref<Image> m_PrizeChestImage;
  Ref<Image> m_PrizeDoubleChestImage1;
  Ref<Image> m_PrizeDoubleChestImage2;
};

}  // namespace clank
