// Coins, gems and the purchase tally.

#include <algorithm>

#include "core/framework/CEventManager.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "core/services/AnalyticsReports.h"
#include "core/services/ServerAccount.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"

namespace clank {
namespace {

constexpr const char* kInitialTally = "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_";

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
  Service<AnalyticsReports>::Get().CoinsChanged(event.m_CoinValue);
  CPlayer_OnSetCoin({SaturatingSum(m_CoinAmount, event.m_CoinValue, extra)});
  AnnounceExtra(false, extra);
}

void CPlayerData::CPlayer_OnAddGem(const CEventPlayer_AddGem& event) {
  const int extra = TallyGain(event.m_GemValue, GetSkillMultiplier_Gem(), EIAPDataType::PermaGemCount);
  AnnounceExtra(true, extra);
  CPlayer_OnSetGem({SaturatingSum(m_GemAmount, event.m_GemValue, extra)});
}

void CPlayerData::CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event) {
  m_CoinAmount = std::clamp(event.m_CoinValue, 0, kMaxCoins);
  CEventManager::QueueEvent(CEventPlayer_UpdateText{ETextType::Coin, std::to_string(m_CoinAmount)});
}

void CPlayerData::CPlayer_OnSetGem(const CEventPlayer_SetGem& event) {
  m_GemAmount = std::clamp(event.m_GemValue, 0, kMaxGems);
  CEventManager::QueueEvent(CEventPlayer_UpdateText{ETextType::Gem, std::to_string(m_GemAmount)});
}

void CPlayerData::UpdateIAPData(EIAPDataType dataEnum, int amountAdd, bool /*isSet*/, bool sendToPF) {
  if (m_CurrentGoldGemIAP.empty()) {
    m_CurrentGoldGemIAP = kInitialTally;
    Service<ServerAccount>::Get().UpdateIAPData(m_CurrentGoldGemIAP);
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

  if (sendToPF) Service<ServerAccount>::Get().UpdateIAPData(m_CurrentGoldGemIAP);
}

}  // namespace clank
