// Coins, gems and the purchase tally.

#include <algorithm>

#include "backend/gateway/PlayFabLogin.h"
#include "core/framework/CEventManager.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"

namespace clank {
namespace {

constexpr const char* kInitialTally = "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_";

void LogCoinSpending(int change) {
  using enum EAnalyticLogSpendingEvent;
  struct Band {
    int mostSpent;
    EAnalyticLogSpendingEvent event;
  };
  static constexpr Band kBands[] = {
      {20'000, GoldSpend10To20K},     {40'000, GoldSpend20To40K},    {60'000, GoldSpend40To60K},
      {80'000, GoldSpend60To80K},     {100'000, GoldSpend80To100K},  {200'000, GoldSpend100To200K},
      {400'000, GoldSpend200To400K},  {600'000, GoldSpend400T0600K}, {1'000'000, GoldSpend600To1Mil},
      {2'000'000, GoldSpend1To2Mil},  {4'000'000, GoldSpend2To4Mil}, {6'000'000, GoldSpend4To6Mil},
      {10'000'000, GoldSpend6To10Mil}};
  constexpr int kLeastReported = 10'000;

  if (change > -kLeastReported) return;
  const auto* band = std::find_if(std::begin(kBands), std::end(kBands),
                                  [change](const Band& candidate) { return change >= -candidate.mostSpent; });
  NimbusAnalytic::LogSpendingEvent(band == std::end(kBands) ? GoldSpendMore10Mil : band->event);
}

/// Enters a gain in its lifetime tally, and gives what the pilot's skill adds to it. Spending earns nothing.
int TallyGain(int change, float skillShare, EIAPDataType lifetimeTally) {
  if (change <= 0) return 0;
  const int extra = RoundToInt(skillShare * static_cast<float>(change));
  CPlayerData::UpdateIAPData(lifetimeTally, SaturatingSum(change, extra), false, false);
  return extra;
}

void AnnounceExtra(bool isGem, int extra) {
  if (extra > 0) CEventManager::QueueEvent(CEventPlayer_ExtraCoinGemAdded{isGem, extra});
}

}  // namespace

void CPlayerData::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event) {
  const int extra = TallyGain(event.m_CoinValue, GetSkillMultiplier_Coin(), EIAPDataType::PermaGoldCount);
  LogCoinSpending(event.m_CoinValue);
  CPlayer_OnSetCoin({SaturatingSum(m_CoinAmount, event.m_CoinValue, extra)});
  AnnounceExtra(false, extra);
}

void CPlayerData::CPlayer_OnAddGem(const CEventPlayer_AddGem& event) {
  const int extra = TallyGain(event.m_GemValue, GetSkillMultiplier_Gem(), EIAPDataType::PermaGemCount);
  AnnounceExtra(true, extra);
  CPlayer_OnSetGem({SaturatingSum(m_GemAmount, event.m_GemValue, extra)});
}

void CPlayerData::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event) {
  m_CoinAmount = std::min(event.m_CoinValue, kMaxCoins);
  CEventManager::QueueEvent(CEventPlayer_UpdateText{ETextType::Coin, std::to_string(m_CoinAmount)});
}

void CPlayerData::CPlayer_OnSetGem(const CEventPlayer_SetGem& event) {
  m_GemAmount = std::min(event.m_GemValue, kMaxGems);
  CEventManager::QueueEvent(CEventPlayer_UpdateText{ETextType::Gem, std::to_string(m_GemAmount)});
}

void CPlayerData::UpdateIAPData(EIAPDataType dataEnum, int amountAdd, bool /*isSet*/, bool sendToPF) {
  if (m_CurrentGoldGemIAP.empty()) {
    m_CurrentGoldGemIAP = kInitialTally;
    PlayFabLogin::UpdateIAPData(m_CurrentGoldGemIAP);
  }

  const std::vector<std::string_view> pieces = Split(m_CurrentGoldGemIAP, '_');
  const bool isBalance = dataEnum == EIAPDataType::GoldCount || dataEnum == EIAPDataType::GemCount;
  std::string tally;
  for (const EIAPDataType kind : EnumValues<EIAPDataType>()) {
    if (kind == EIAPDataType::RemoveAds) continue;
    const auto position = static_cast<std::size_t>(kind);
    int count = position < pieces.size() ? ParseInt(pieces[position]).value_or(0) : 0;
    if (kind == dataEnum) count = isBalance ? amountAdd : SaturatingSum(count, amountAdd);
    tally += std::to_string(count) + '_';
  }
  m_CurrentGoldGemIAP = std::move(tally);

  if (sendToPF) PlayFabLogin::UpdateIAPData(m_CurrentGoldGemIAP);
}

}  // namespace clank
