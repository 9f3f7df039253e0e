#include "modes/underground/UGLeagueRewards.h"

#include "core/assets/CrateImage_ScriptableObject.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "protocol/rules/LeaguePoints.h"

namespace clank {
namespace {

constexpr int kMostCrates = 2;

struct LegendLine {
  int upToPlace = 0;
  UGLeagueRewardData reward;
};

struct RewardTable {
  /// By the first rank of each band, in order.
  std::vector<std::pair<int, UGLeagueRewardData>> bands;
  int legendFrom = 0;
  std::vector<LegendLine> legend;
  UGLeagueRewardData otherwise;
};

UGLeagueRewardData ReadReward(const ContentValue& row) {
  UGLeagueRewardData reward{.gold = row["gold"].InRange(0, 100000000), .gem = row["gems"].InRange(0, 1000000)};
  for (const ContentValue& crate : row["crates"].Items()) reward.crateRewardList.push_back(crate.As<ECrateType>());
  if (reward.crateRewardList.empty() || reward.crateRewardList.size() > kMostCrates)
    row["crates"].Fail("one or two crates");
  reward.imageScale = row.Get("scale", 1.0f);
  return reward;
}

const RewardTable& Table() {
  static const RewardTable table = [] {
    const ContentValue file = Content::Load("tables/UndergroundLeagueRewards.json");
    file.AllowOnly({"bands", "legendFrom", "legend"});
    RewardTable read{.legendFrom = file["legendFrom"].InRange(1, 1000)};
    int last = 0;
    for (const ContentValue& band : file["bands"].Items()) {
      band.AllowOnly({"fromRank", "crates", "gold", "gems", "scale"});
      const int from = band["fromRank"].InRange(last + 1, read.legendFrom - 1);
      read.bands.emplace_back(from, ReadReward(band));
      last = from;
    }
    const ContentValue legend = file["legend"];
    legend.AllowOnly({"lines", "otherwise"});
    int lastPlace = 0;
    for (const ContentValue& line : legend["lines"].Items()) {
      line.AllowOnly({"upToPlace", "crates", "gold", "gems", "scale"});
      lastPlace = line["upToPlace"].InRange(lastPlace + 1, 1000000);
      read.legend.push_back({lastPlace, ReadReward(line)});
    }
    legend["otherwise"].AllowOnly({"crates", "gold", "gems", "scale"});
    read.otherwise = ReadReward(legend["otherwise"]);
    return read;
  }();
  return table;
}

}  // namespace

UGLeagueRewardData GetUGLeagueRewardData(int leagueRanking, int leaderboardRank) {
  const RewardTable& table = Table();
  if (leagueRanking >= table.legendFrom) {
    for (const LegendLine& line : table.legend) {
      if (leaderboardRank >= 1 && leaderboardRank <= line.upToPlace) return line.reward;
    }
    return table.otherwise;
  }
  UGLeagueRewardData reward;
  for (const auto& [from, band] : table.bands) {
    if (leagueRanking >= from) reward = band;
  }
  return reward;
}

UGRewardStep NextUGRewardStep(int rank, int position) {
  namespace league = protocol::league;
  const RewardTable& table = Table();
  if (rank > league::kLastNumberedRank) {
    // The group of places one closer to the top than the player's own; outside all groups, the last of them.
    int next = table.legend.back().upToPlace;
    for (std::size_t i = 0; i < table.legend.size(); ++i) {
      if (position >= 1 && position <= table.legend[i].upToPlace) {
        next = table.legend[i == 0 ? 0 : i - 1].upToPlace;
        break;
      }
    }
    return {league::kLegendRank, next};
  }
  for (const auto& [from, band] : table.bands) {
    if (from > rank) return {from, 1};
  }
  // From the last band the next step is the legend rank, at a place that only the rest of it pays.
  return {league::kLegendRank, 100};
}

void UGRewardGroup::Bind() {
  if (m_PrizeGoldText) return;
  m_PrizeGoldText = Find<Label>("gold");
  m_PrizeGemText = Find<Label>("gems");
  m_PrizeChestImage = Find<Image>("crate");
  m_PrizeDoubleChestImage1 = Find<Image>("crateA");
  m_PrizeDoubleChestImage2 = Find<Image>("crateB");
}

void UGRewardGroup::UpdateRewardDisplay(const UGLeagueRewardData& reward) {
  UpdateRewardDisplay(reward.gold, reward.gem, reward.crateRewardList, reward.imageScale, reward.imageScale2);
}

void UGRewardGroup::UpdateRewardDisplay(int Coin, int Gem, const std::vector<ECrateType>& CrateRewardList,
                                        float imageScale1, float imageScale2) {
  Bind();
  m_PrizeGoldText->SetText(FormatThousands(Coin));
  m_PrizeGemText->SetText(FormatThousands(Gem));
  const auto place = [](const Ref<Image>& image, bool isShown, float scale, ECrateType crate) {
    image->Node().SetActive(isShown);
    if (!isShown) return;
    image->Node().SetLocalScale({scale, 1, 1});
    image->SetPicture(CrateImage_ScriptableObject::GetCrateSprite(crate));
  };
  const std::size_t count = CrateRewardList.size();
  place(m_PrizeChestImage, count == 1, imageScale1, count == 1 ? CrateRewardList[0] : ECrateType::None);
  place(m_PrizeDoubleChestImage1, count == 2, imageScale1, count == 2 ? CrateRewardList[0] : ECrateType::None);
  place(m_PrizeDoubleChestImage2, count == 2, imageScale2, count == 2 ? CrateRewardList[1] : ECrateType::None);
}

}  // namespace clank
