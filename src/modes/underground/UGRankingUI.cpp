#include "modes/underground/UGRankingUI.h"

#include <fmt/format.h>

#include "core/assets/ColorSet_ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiClip.h"
#include "modes/underground/UndergroundLeague.h"
#include "protocol/rules/LeaguePoints.h"

namespace clank {
namespace league = protocol::league;
namespace {

constexpr int kFewestStars = 2;
constexpr int kMostStars = 5;
constexpr int kRanksPerDivision = 10;
constexpr float kStarInterval = 0.25f;
constexpr float kRankChangeDelay = 1.2f;
constexpr float kGlowDelay = 0.2f;
/// The legend count: it waits this long, then takes this many steps a frame.
constexpr float kCountStartDelay = 0.01f;
constexpr int kCountStepsPerFrame = 20;
constexpr int kCountSteps = 2000;

std::string PointsText(int points) {
  return fmt::format("{} Pts", points);
}

}  // namespace

int UGSubRank(int rank) {
  return kRanksPerDivision - ((rank - 1) % kRanksPerDivision);
}

int UGRankPicture(int rank) {
  if (rank > league::kLastNumberedRank) return UGRankingUI::kRankPictureCount - 1;
  return std::clamp((rank - 1) / kRanksPerDivision, 0, UGRankingUI::kRankPictureCount - 2);
}

// The star slot

void UGStarUI::Bind() {
  if (m_StarEnabledImage) return;
  m_StarEnabledImage = Find("lit");
  m_LostImage = Find("UGCrownRemove");
}

bool UGStarUI::IsLit() {
  Bind();
  return m_StarEnabledImage->IsActive();
}

void UGStarUI::Play(const std::string& clip) {
  m_CurrentClip = clip;
  Find<UiClip>(clip)->Play();
}

void UGStarUI::SetStarVisibility(bool isVisible) {
  Bind();
  StopSteps();
  m_StarEnabledImage->SetActive(isVisible);
  m_LostImage->SetActive(false);
  if (isVisible) Play("UGCrownShow");
}

void UGStarUI::PlayAnimation(float delayTime, bool isRemove) {
  Bind();
  m_CurrentClip = isRemove ? "UGCrownRemove" : "UGCrownAchieved";
  if (delayTime > 0) {
    // Until its turn a crown that is to be won stays an empty socket, and one that is to be lost stays lit.
    m_StarEnabledImage->SetActive(isRemove);
    StartStep(DelayPlayAnimation(delayTime));
    return;
  }
  // The lost crown falls away as a copy of itself, and leaves the socket empty.
  m_StarEnabledImage->SetActive(!isRemove);
  m_LostImage->SetActive(isRemove);
  Play(m_CurrentClip);
}

TimedStep UGStarUI::DelayPlayAnimation(float delayTime) {
  co_await Wait(delayTime);
  PlayAnimation(0, m_CurrentClip == "UGCrownRemove");
}

// The row

void UGStarGroupUI::Bind() {
  if (m_Animation) return;
  m_Animation = Node().GetComponent<UiClip>();
}

void UGStarGroupUI::LightBelow(int count) {
  for (int i = 0; i < std::ssize(m_StarUIList); ++i) m_StarUIList[i]->SetStarVisibility(i < count);
}

void UGStarGroupUI::DisplayStar(int starAmount) {
  Node().SetActive(true);
  LightBelow(starAmount);
}

void UGStarGroupUI::DisplayNextStar(int currentStarAmount, int starAddAmount) {
  Node().SetActive(true);
  if (currentStarAmount == kMostStars) return;
  LightBelow(currentStarAmount);
  for (int i = 0; i < starAddAmount; ++i) {
    const int slot = currentStarAmount - i;
    if (slot < 0 || slot >= std::ssize(m_StarUIList)) continue;
    m_StarUIList[slot]->PlayAnimation(static_cast<float>(i) * kStarInterval, false);
  }
}

void UGStarGroupUI::RemoveStar(int currentStarAmount, int starRemoveAmount) {
  Node().SetActive(true);
  LightBelow(currentStarAmount);
  for (int i = 0; i < starRemoveAmount; ++i) {
    const int slot = currentStarAmount - 1 - i;
    if (slot < 0 || slot >= std::ssize(m_StarUIList)) break;
    m_StarUIList[slot]->PlayAnimation(static_cast<float>(i) * kStarInterval, true);
  }
}

void UGStarGroupUI::SwapGroup(bool isEnable) {
  Bind();
  Node().SetActive(true);
  LightBelow(1);
  m_Animation->SetSpeed(isEnable ? 1.0f : -1.0f);
  m_Animation->Play();
}

// The widget

void UGRankingUI::Bind() {
  if (m_RankText) return;
  m_RankText = Find<Label>("rankText");
  m_RankIconImage = Find<Image>("rankIcon");
  m_RankIconSlamIn = Find<UiClip>("slamIn");
  m_RankIconBackGlow = Find("backGlow");
  m_RankUpTextGrp = Find("rankUp");
  m_UGStarProtect = Find("shield");
  m_LeaderboardPoints = Find<Label>("points");
  for (int stars = kFewestStars; stars <= kMostStars; ++stars) {
    GameObject& row = *Find(fmt::format("stars{}", stars));
    auto& group = row.AddComponent<UGStarGroupUI>();
    for (int slot = 0; slot < stars; ++slot) {
      group.m_StarUIList.emplace_back(row.Find(fmt::format("crown{}", slot))->AddComponent<UGStarUI>());
    }
    m_UGStarGroups[stars - kFewestStars] = group;
  }
}

Ref<UGStarGroupUI> UGRankingUI::GroupOf(int starAmount) {
  Bind();
  if (starAmount < kFewestStars || starAmount > kMostStars) return {};
  return m_UGStarGroups[starAmount - kFewestStars];
}

void UGRankingUI::UpdateRankText(int rank, int forcePosition) {
  Bind();
  if (rank > league::kLastNumberedRank) {
    if (m_LerpLeaderboardText) {
      m_IsInternalLerpLeaderboardText = true;
      m_InternalLeaderboardLerpAmountLeft = kCountSteps;
      m_InternalLeaderboardStartLerpAmount =
          UndergroundLeague::m_UGLeaguePoints + (m_IsWin ? -kCountSteps : kCountSteps);
      m_LegendLeaderboardPointLerpTimer = 0;
    }
    m_IsLeaderboardRankShowing = true;
    const bool isOwn = forcePosition == -1;
    m_RankText->SetText(std::to_string(isOwn ? UndergroundLeague::m_UGLeagueLeaderboardPosition : forcePosition));
    m_LeaderboardPoints->Node().SetActive(isOwn);
    if (isOwn) {
      m_LeaderboardPoints->SetText(PointsText(m_IsInternalLerpLeaderboardText ? m_InternalLeaderboardStartLerpAmount
                                                                              : UndergroundLeague::m_UGLeaguePoints));
    }
    m_RankIconImage->SetPicture(ColorSet_ScriptableObject::m_UGRankSpriteList[kRankPictureCount - 1]);
    DisableAllGroup();
    return;
  }
  m_IsLeaderboardRankShowing = false;
  m_RankText->SetText(std::to_string(UGSubRank(rank)));
  m_RankIconImage->SetPicture(ColorSet_ScriptableObject::m_UGRankSpriteList[UGRankPicture(rank)]);
  m_LeaderboardPoints->Node().SetActive(false);
  m_UGStarProtect->SetActive(false);
}

void UGRankingUI::DisableAllGroup() {
  Bind();
  for (const Ref<UGStarGroupUI>& group : m_UGStarGroups) {
    group->Node().SetLocalScale({1, 1, 1});
    group->Node().SetActive(false);
  }
}

void UGRankingUI::UpdateUGRankingStarUI(int currentStarAmount, int maxStarAmount) {
  if (UndergroundLeague::m_UGLeagueRank > league::kLastNumberedRank) return;
  DisableAllGroup();
  if (Ref<UGStarGroupUI> group = GroupOf(maxStarAmount)) group->DisplayStar(currentStarAmount);
}

void UGRankingUI::AddUGRankingStarUI(int currentStarAmount, int maxStarAmount, int addStarAmount, int /*UGRanking*/) {
  if (UndergroundLeague::m_UGLeagueRank <= league::kLastNumberedRank) {
    DisableAllGroup();
    if (Ref<UGStarGroupUI> group = GroupOf(maxStarAmount)) group->DisplayNextStar(currentStarAmount, addStarAmount);
    if (currentStarAmount + addStarAmount == maxStarAmount) StartStep(DelayUpdateRankAndStar(1));
    return;
  }
  if (m_IsLeaderboardRankShowing) {
    UpdateRankText(UndergroundLeague::m_UGLeagueRank, -1);
    return;
  }
  StartStep(DelayUpdateRankAndStar(0));
}

void UGRankingUI::RemoveUGRankingStarUI(int currentStarAmount, int maxStarAmount, int removeStarAmount, int UGRanking) {
  Bind();
  if (UndergroundLeague::HasUGRankProtection(UGRanking)) {
    m_UGStarProtect->SetActive(true);
    UpdateUGRankingStarUI(currentStarAmount, maxStarAmount);
    return;
  }
  if (m_IsLeaderboardRankShowing) {
    if (UndergroundLeague::m_UGLeagueRank > league::kLastNumberedRank) {
      UpdateRankText(UndergroundLeague::m_UGLeagueRank, -1);
      return;
    }
    UpdateRankText(UndergroundLeague::GetLeagueRanking(), -1);
    StartStep(DelayUpdateRankAndStar(0));
  }
  DisableAllGroup();
  if (Ref<UGStarGroupUI> group = GroupOf(maxStarAmount)) group->RemoveStar(currentStarAmount, removeStarAmount);
  if (removeStarAmount == currentStarAmount + 1 && UndergroundLeague::CanReduceUGLeaguePoint(UGRanking)) {
    StartStep(DelayUpdateRankAndStar(-1));
  }
}

TimedStep UGRankingUI::DelayUpdateRankAndStar(int rankChange) {
  co_await Wait(kRankChangeDelay);
  const int rank = UndergroundLeague::GetLeagueRanking();
  UpdateRankText(rank, -1);
  m_RankIconSlamIn->Play();
  if (rankChange != 0) {
    const int stars = UndergroundLeague::GetUGMaxStarAmount(0);
    SwapStarUIGroup(stars, stars);
  }
  co_await Wait(kGlowDelay);
  if (rankChange > 0) {
    m_RankIconBackGlow->SetActive(true);
    m_RankIconBackGlow->GetComponent<UiClip>()->Play();
  }
}

void UGRankingUI::SwapStarUIGroup(int currenMaxtStarAmount, int newMaxtStarAmount) {
  DisableAllGroup();
  if (Ref<UGStarGroupUI> old = GroupOf(currenMaxtStarAmount)) old->SwapGroup(false);
  if (Ref<UGStarGroupUI> next = GroupOf(newMaxtStarAmount)) next->SwapGroup(true);
}

void UGRankingUI::Update() {
  if (!m_IsInternalLerpLeaderboardText) return;
  m_LegendLeaderboardPointLerpTimer += Time::kDeltaTime;
  if (m_LegendLeaderboardPointLerpTimer <= kCountStartDelay) return;
  for (int step = 0; step < kCountStepsPerFrame && m_IsInternalLerpLeaderboardText; ++step) {
    LerpLegendLeaderboardPointText();
  }
}

void UGRankingUI::LerpLegendLeaderboardPointText() {
  Bind();
  m_InternalLeaderboardStartLerpAmount += m_IsWin ? 1 : -1;
  m_LeaderboardPoints->SetText(PointsText(m_InternalLeaderboardStartLerpAmount));
  if (--m_InternalLeaderboardLerpAmountLeft <= 0) m_IsInternalLerpLeaderboardText = false;
}

}  // namespace clank
