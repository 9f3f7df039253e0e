// Coins, gems and the purchase tally.

#include <algorithm>
#include <limits>

#include "core/framework/CEventManager.h"
#include "core/parts/Saturating.h"
#include "core/profile/CPlayerData.h"
#include "core/services/AnalyticsReports.h"
#include "core/services/ServerAccount.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"

namespace clank {
namespace {

// Applies changes to the coin and gem balances, keeps the underscore-separated purchase tally and
// records which grants have been applied. A gain first enters the lifetime tally together with its
// skill extra, then goes through the set handler, which clamps the balance and queues the new
// text. Grants use tickets: QueueGrantHeld numbers an event and queues it, and once
// CPlayer_OnGrantHeld has handled it, IsGrantHeld is true for that ticket and lower ones.
constexpr const char* kInitialTally = "0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_";

/// Enters a gain in its lifetime tally, and gives what the pilot's skill adds to it. Spending earns nothing.
int TallyGain(int change, float skillShare, EIAPDataType lifetimeTally) {
  if (change <= 0) return 0;
  // With a share of 0.15, a gain of 100 gives an extra of 15, and 115 enters the lifetime tally.
  const int extra = RoundToInt(skillShare * static_cast<float>(change));
  CPlayerData::UpdateIAPData(lifetimeTally, SaturatingSum(change, extra), false, false);
  return extra;
}

// The last number given out. The first ticket is 1, so 0 counts as held from the start.
std::uint64_t ticketsIssued = 0;
/// Tickets are heard in the order they were issued.
std::uint64_t ticketsHeld = 0;

void AnnounceExtra(bool isGem, int extra) {
  if (extra > 0) CEventManager::QueueEvent(CEventPlayer_ExtraCoinGemAdded{isGem, extra});
}

}  // namespace

void CPlayerData::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event) {
  const int extra = TallyGain(event.m_CoinValue, GetSkillMultiplier_Coin(), EIAPDataType::PermaGoldCount);
  // Analytics gets the plain change, negative for spending, without the skill extra.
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
  // Spending more than the balance ends at 0 instead of failing, so a caller that needs the full
  // price must check the balance first.
  m_CoinAmount = std::clamp(event.m_CoinValue, 0, kMaxCoins);
  CEventManager::QueueEvent(CEventPlayer_UpdateText{ETextType::Coin, std::to_string(m_CoinAmount)});
}

void CPlayerData::CPlayer_OnSetGem(const CEventPlayer_SetGem& event) {
  m_GemAmount = std::clamp(event.m_GemValue, 0, kMaxGems);
  CEventManager::QueueEvent(CEventPlayer_UpdateText{ETextType::Gem, std::to_string(m_GemAmount)});
}

std::uint64_t CPlayerData::QueueGrantHeld(EHeldGrant kind, std::string id, std::int64_t mark) {
  const std::uint64_t ticket = ++ticketsIssued;
  CEventManager::QueueEvent(CEventPlayer_GrantHeld{kind, std::move(id), mark, ticket});
  return ticket;
}

bool CPlayerData::IsGrantHeld(std::uint64_t ticket) {
  return ticket <= ticketsHeld;
}

bool CPlayerData::IsTransactionHeld(std::string_view transactionId) {
  return std::find(m_HeldTransactions.begin(), m_HeldTransactions.end(), transactionId) != m_HeldTransactions.end();
}

void CPlayerData::CPlayer_OnGrantHeld(const CEventPlayer_GrantHeld& event) {
  switch (event.m_Kind) {
    case EHeldGrant::Transaction:
      // A repeated id is not stored twice, but the break still reaches the ticket update below, so
      // whoever waits on the ticket is released.
      if (IsTransactionHeld(event.m_Id)) break;
      m_HeldTransactions.push_back(event.m_Id);
      // The oldest id is at the front and goes first; after that IsTransactionHeld no longer
      // recognises it.
      if (m_HeldTransactions.size() > kHeldTransactionCount) m_HeldTransactions.erase(m_HeldTransactions.begin());
      break;
    // For gifts the id names an account, and the mark replaces the earlier one instead of adding
    // to it.
    case EHeldGrant::GiftGems:
    case EHeldGrant::GiftCommand:
      // The marks count one account's gifts; another's start again from nothing.
      if (m_GiftAccount != event.m_Id) m_GiftGemsPaid = m_GiftCommandRun = 0;
      // Set only after the comparison above, or a change of account would go unnoticed and the old
      // marks would stay.
      m_GiftAccount = event.m_Id;
      (event.m_Kind == EHeldGrant::GiftGems ? m_GiftGemsPaid : m_GiftCommandRun) =
          static_cast<int>(std::clamp<std::int64_t>(event.m_Mark, 0, std::numeric_limits<int>::max()));
      break;
    case EHeldGrant::Unmarked:
      break;
  }
  ticketsHeld = std::max(ticketsHeld, event.m_Ticket);
}

void CPlayerData::UpdateIAPData(EIAPDataType dataEnum, int amountAdd, bool /*isSet*/, bool sendToPF) {
  if (m_CurrentGoldGemIAP.empty()) {
    m_CurrentGoldGemIAP = kInitialTally;
    Service<ServerAccount>::Get().UpdateIAPData(m_CurrentGoldGemIAP);
  }

  // The pieces are views into m_CurrentGoldGemIAP, so that string must stay unchanged until the
  // loop has built the new tally.
  const std::vector<std::string_view> pieces = Split(m_CurrentGoldGemIAP, '_');
  const bool isBalance = dataEnum == EIAPDataType::GoldCount || dataEnum == EIAPDataType::GemCount;
  std::string tally;
  for (const EIAPDataType kind : EnumValues<EIAPDataType>()) {
    if (kind == EIAPDataType::RemoveAds) continue;
    const auto position = static_cast<std::size_t>(kind);
    int count = position < pieces.size() ? ParseInt(pieces[position]).value_or(0) : 0;
    // The two balance kinds are overwritten, the others accumulate: with 40 stored and 10 passed,
    // a balance becomes 10 and a lifetime count 50.
    if (kind == dataEnum) count = isBalance ? amountAdd : SaturatingSum(count, amountAdd);
    tally += std::to_string(count) + '_';
  }
  m_CurrentGoldGemIAP = std::move(tally);

  if (sendToPF) Service<ServerAccount>::Get().UpdateIAPData(m_CurrentGoldGemIAP);
}

}  // namespace clank
