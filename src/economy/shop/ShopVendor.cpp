// The underground shop's secret vendor: two generated parts for coins, rolled again every hour, and now and then the
// next piece of the Spectre set.

#include <fmt/core.h>

#include <charconv>

#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/parts/CrateGradeStar.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "economy/shop/Shop_UI.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/scene/Random.h"
#include "engine/storage/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "garage/cards/PartFace.h"
#include "garage/cards/TuningInfo.h"

namespace clank {
namespace {

// Shop_UI builds and wires its vendor controls with a literal 2, so a change here has to be made
// there too.
constexpr int kSlotCount = 2;
constexpr int kSetPieceCount = 4;
/// The mark that a vendor part is a piece of the special set.
constexpr int kSetPieceMark = 1;
constexpr int kVendorTier = 5;

// The fixed price, in coins, replaces the formula in VendorPriceOf for a marked part.
struct SetPiece {
  EPartSlot kind;
  int price;
};
/// In the order in which they are collected.
constexpr SetPiece kSetPieces[kSetPieceCount] = {
    {EPartSlot::Leg, 200000}, {EPartSlot::Arm, 400000}, {EPartSlot::Head, 600000}, {EPartSlot::Core, 800000}};

/// A value that the vendor's two draws choose: that of the first line they meet, or else `otherwise`.
template <class Value>
struct DrawLadder {
  // A line matches when first < firstBelow and secondFrom <= second < secondBelow. With firstBelow
  // 10, secondFrom 50 and secondBelow 100, the draws 9 and 50 match, while 10 and 50 or 9 and 49
  // go on to the next line.
  struct Line {
    Value value;
    int firstBelow, secondBelow, secondFrom;
  };
  std::vector<Line> lines;
  Value otherwise;

  // The first match wins, so a narrow line must stand before a wider one that contains it.
  Value Pick(int first, int second) const {
    for (const Line& line : lines) {
      if (first < line.firstBelow && second < line.secondBelow && second >= line.secondFrom) return line.value;
    }
    return otherwise;
  }
};

/// What the draws of one place decide.
struct VendorPlace {
  // Both ladders are asked with the same pair of draws, so a part's star raise and rarity are
  // linked, not independent.
  DrawLadder<int> starRaise;
  DrawLadder<EPartRarity> rarity;
};

struct VendorRules {
  int setPieceChance;
  std::vector<VendorPlace> places;
};

template <class Value>
DrawLadder<Value> ReadLadder(const ContentValue& table) {
  // Upper bounds are exclusive, so 100 lets the draws 0 to 99 through, and a line that names no
  // bounds matches them all.
  constexpr int kEveryDraw = 100;
  table.AllowOnly({"lines", "otherwise"});
  DrawLadder<Value> ladder{.otherwise = table["otherwise"].As<Value>()};
  for (const ContentValue& line : table["lines"].Items()) {
    line.AllowOnly({"value", "firstBelow", "secondBelow", "secondFrom"});
    ladder.lines.push_back({.value = line["value"].As<Value>(),
                            .firstBelow = line.Get("firstBelow", kEveryDraw),
                            .secondBelow = line.Get("secondBelow", kEveryDraw),
                            .secondFrom = line.Get("secondFrom", 0)});
  }
  return ladder;
}

const VendorRules& Rules() {
  // The table is read on the first call and kept for the rest of the run.
  static const VendorRules rules = [] {
    const ContentValue table = Content::Load("tables/UndergroundVendor.json");
    table.AllowOnly({"setPieceChance", "places"});
    VendorRules read{.setPieceChance = table["setPieceChance"].InRange(0, 100)};
    for (const ContentValue& place : table["places"].Items(kSlotCount)) {
      place.AllowOnly({"starRaise", "rarity"});
      read.places.push_back({ReadLadder<int>(place["starRaise"]), ReadLadder<EPartRarity>(place["rarity"])});
    }
    return read;
  }();
  return rules;
}

bool IsSetPiece(const BasePartDataStruct& part) {
  // The mark borrows the experience field, so an unsold vendor part must not hold the value 1
  // there for another reason.
  return part.m_CurrentExp == kSetPieceMark;
}

/// The campaign's rarity and stars for a slot, when the backend sets both.
std::optional<std::pair<int, int>> CampaignOf(int slot) {
  // The fields run rarity, stars, rarity, stars. From "2_4_3_5" slot 0 takes rarity 2 with 4
  // stars, and slot 1 takes rarity 3 with 5 stars.
  const std::string& value = GameInstance::m_UGVendorRarityStar;
  if (value.empty()) return std::nullopt;
  std::vector<std::string_view> fields;
  std::string_view rest = value;
  for (std::size_t cut; (cut = rest.find('_')) != std::string_view::npos; rest.remove_prefix(cut + 1)) {
    fields.push_back(rest.substr(0, cut));
  }
  // The last field has no underscore behind it, so the loop leaves it in `rest`.
  fields.push_back(rest);
  const auto parse = [&](std::size_t at) {
    int number = 0;
    if (at >= fields.size()) return 0;
    const std::string_view field = fields[at];
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    // The whole field has to be a number that fits an int. A missing, empty, overflowing or partly
    // numeric field such as "3x" counts as 0, and a 0 in either field drops the campaign for that
    // slot.
    return error == std::errc() && end == field.data() + field.size() ? number : 0;
  };
  const int rarity = parse(slot * 2);
  const int stars = parse(slot * 2 + 1);
  if (rarity == 0 || stars == 0) return std::nullopt;
  // The clamp keeps RollVendorSlot's cast to EPartRarity within 1 to 3. A pair of 7 and 9 becomes
  // 3 and 5, and negative numbers become 1.
  return std::pair{std::clamp(rarity, 1, 3), std::clamp(stars, 1, 5)};
}

// `collected` counts the pieces already bought and so is the index of the next one. It is not
// checked here and must lie in 0 to 3, which RollVendorSlot ensures.
PartPtr MakeSetPiece(int collected) {
  const PartQuality quality{.stars = 3, .grade = 1, .rarity = EPartRarity::Common};
  PartPtr part;
  switch (kSetPieces[collected].kind) {
    case EPartSlot::Leg:
      part = CrateBox::GetLeg(EGameMode::UG, quality, false);
      part->m_LegIndex = ELeg::Spectre;
      break;
    case EPartSlot::Arm:
      part = CrateBox::GetArm(EGameMode::UG, quality, false);
      part->m_ArmIndex = EArm::Spectre;
      break;
    case EPartSlot::Head:
      part = CrateBox::GetHead(EGameMode::UG, quality, false);
      part->m_HeadIndex = EHead::Spectre;
      break;
    default:
      part = CrateBox::GetCore(EGameMode::UG, quality, false);
      part->m_CoreIndex = ECore::Spectre;
      break;
  }
  // Without the mark the piece would get a formula price, and buying it would not advance the set.
  part->m_CurrentExp = kSetPieceMark;
  return part;
}

std::string Thousands(int value) {
  return FormatThousands(value);
}

}  // namespace

int Shop_UI::VendorPriceOf(const BasePartDataStruct& part) {
  // The purchase clears the mark, so a bought piece falls through to the formula. That price is
  // never written on its label, which reads "Bought".
  if (IsSetPiece(part)) {
    for (const SetPiece& piece : kSetPieces) {
      if (piece.kind == part.m_PartType) return piece.price;
    }
  }
  // The factors multiply. With a fuse cost of 1000, tune level 2 gives 2000, Rare makes it 3000,
  // an HP tuning 9000, and 4 stars 13500.
  const auto fuse = static_cast<float>(part.GetCoinAmountRequiredToFuse(0));
  float value = fuse + fuse * static_cast<float>(part.m_TuneLevel) * 0.5f;
  if (part.m_PartRarity == EPartRarity::Legendary) value *= 3;
  if (part.m_PartRarity == EPartRarity::Rare) value *= 1.5f;
  switch (part.m_TuneType) {
    case ETuneType::AllDamage:
    case ETuneType::HP:
      value *= 3;
      break;
    case ETuneType::Energy:
      value *= 6;
      break;
    case ETuneType::CoreHP:
    case ETuneType::Elemental:
      value *= 2.5f;
      break;
    default:
      break;
  }
  // Indexed by stars, 0 to 5; the clamp keeps any other count from reading outside the array.
  constexpr float kStarFactor[] = {1, 1, 1.1f, 1.25f, 1.5f, 2};
  value *= kStarFactor[std::clamp(part.m_StarsAmount, 0, 5)];
  return RoundToInt(value);
}

// This only raises the flag when the time is up. The new roll waits for RefreshVendor, so the
// parts on show do not change while the shop is open.
void Shop_UI::VendorCountdown() {
  if (m_HasVendorItemResetReachedTime) return;
  const auto left = static_cast<float>(kVendorItemResetWaitTime - CPlayerData::VendorItemResetTimePassed);
  if (left < 0) {
    m_HasVendorItemResetReachedTime = true;
    return;
  }
  const std::string text = CountdownText(left, 24);
  m_VendorItemTimerText->SetText(text);
  m_VendorItemTimerText2->SetText(text);
}

void Shop_UI::RefreshVendor() {
  // Run first because the flag it sets decides below whether to roll, and the time may have run
  // out while the shop was closed.
  VendorCountdown();
  m_UGSpecialItemList = CPlayerData::m_UGSpecialItemList;
  // The size is tested before the elements are touched. One null or typeless part is enough to
  // have both slots rolled again.
  const bool isStoredPairGood = m_UGSpecialItemList.size() >= kSlotCount && m_UGSpecialItemList[0] &&
                                m_UGSpecialItemList[1] && m_UGSpecialItemList[0]->m_PartType != EPartSlot::None &&
                                m_UGSpecialItemList[1]->m_PartType != EPartSlot::None;
  if (m_HasVendorItemResetReachedTime || !isStoredPairGood) {
    // RollVendorSlot appends, so the list must start empty and be filled in slot order for index
    // and slot to agree.
    m_UGSpecialItemList.clear();
    for (int slot = 0; slot < kSlotCount; ++slot) RollVendorSlot(slot);
    CPlayerData::m_UGSpecialItemList = m_UGSpecialItemList;
    CPlayerData::VendorItemResetTimePassed = 0;
    // The flag must be down before the second countdown, which would otherwise return at once and
    // leave the old time on the labels.
    m_HasVendorItemResetReachedTime = false;
    VendorCountdown();
  }
  m_UGSpecialItemShopButtonPriceList.clear();
  // This goes before the drawing because it switches on the glow of each unsold part, and
  // DrawVendorSlot then switches it off again for common ones.
  EvaluateVendorAvailability();
  for (int slot = 0; slot < kSlotCount; ++slot) DrawVendorSlot(slot);
}

void Shop_UI::RollVendorSlot(int slot) {
  const int collected = CPlayerData::m_CollectedSpectrePartsAmount;
  // Only the first slot can hold a set piece, and none is offered once the count reaches 4. A set
  // piece also takes precedence over the campaign.
  if (slot == 0 && collected >= 0 && collected < kSetPieceCount && Random::IntBelow(0, 100) < Rules().setPieceChance) {
    m_UGSpecialItemList.push_back(MakeSetPiece(collected));
    return;
  }
  const std::optional<std::pair<int, int>> campaign = CampaignOf(slot);
  const int first = Random::IntBelow(0, 100);
  const int second = Random::IntBelow(0, 100);
  const VendorPlace& place = Rules().places[static_cast<std::size_t>(slot)];
  CrateGradeStar tier;
  tier.RandomizeGradeStar(EGameMode::UG, kVendorTier, false, 1, place.starRaise.Pick(first, second));
  PartQuality quality{.stars = tier.m_Stars, .grade = tier.m_Grade, .rarity = place.rarity.Pick(first, second)};
  // The campaign replaces rarity and stars only; the grade still comes from the roll above.
  if (campaign) {
    quality.rarity = static_cast<EPartRarity>(campaign->first);
    quality.stars = campaign->second;
  }
  m_UGSpecialItemList.push_back(CrateBox::GetRandomGeneratedPart(EGameMode::UG, quality));
}

void Shop_UI::EvaluateVendorAvailability() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    m_UGSpecialItemShopButtonList[slot]->SetInteractable(true);
    m_UGSpecialItemShopInfoButtonList[slot]->SetInteractable(true);
    if (const Ref<Image>& glow = m_UGSpecialItemShopButtonTuneRarityGlowImageList[slot]) glow->SetEnabled(true);
    // m_IsNew stands for "not yet bought" here. A bought part stays in its slot, greyed out, until
    // the next roll.
    if (slot >= static_cast<int>(m_UGSpecialItemList.size()) || m_UGSpecialItemList[slot]->m_IsNew) continue;
    m_UGSpecialItemShopButtonList[slot]->SetInteractable(false);
    m_UGSpecialItemShopInfoButtonList[slot]->SetInteractable(false);
    if (const Ref<Image>& glow = m_UGSpecialItemShopButtonTuneRarityGlowImageList[slot]) glow->SetEnabled(false);
    m_UGSpecialItemShopButtonPriceTextList[slot]->SetTerm("Bought");
  }
}

void Shop_UI::DrawVendorSlot(int slot) {
  if (slot >= static_cast<int>(m_UGSpecialItemList.size())) return;
  const BasePartDataStruct& part = *m_UGSpecialItemList[slot];
  const int price = VendorPriceOf(part);
  // Appended, so the slots must be drawn in order after RefreshVendor has cleared the list.
  m_UGSpecialItemShopButtonPriceList.push_back(price);
  if (part.m_PartType != EPartSlot::None) m_UGSpecialItemShopButtonImageList[slot]->SetPicture(PictureOf(part));
  Find<Label>(fmt::format("vendorName{}", slot))->SetText(part.GetName());
  if (part.m_IsNew) m_UGSpecialItemShopButtonPriceTextList[slot]->SetText(Thousands(price));
  if (const Ref<Image>& glow = m_UGSpecialItemShopButtonTuneRarityGlowImageList[slot]) {
    if (part.m_PartRarity == EPartRarity::Common || !part.m_IsNew) {
      glow->SetEnabled(false);
    } else {
      glow->SetEnabled(true);
      ShowRarityGlow(glow, part);
    }
  }
}

// Selects the part that OnPressBuyUGSpecialVendorItem will sell, together with its price. An index
// outside either list leaves the earlier selection as it was.
void Shop_UI::UpdateUGSpecialItemUIScreen(int index) {
  if (index < 0 || index >= static_cast<int>(m_UGSpecialItemList.size()) ||
      index >= static_cast<int>(m_UGSpecialItemShopButtonPriceList.size())) {
    return;
  }
  m_UGSpecialItemShopCurrentIndex = index;
  m_UGSpecialItemShopCurrentItem = m_UGSpecialItemList[index];
  m_UGSpecialItemShopCurrentPrice = m_UGSpecialItemShopButtonPriceList[index];
  m_UGSpecialItemShop_ItemPrice->SetText(Thousands(m_UGSpecialItemShopCurrentPrice));
  m_UGSpecialItemShop_TuningInfo->EvaluateStats(m_UGSpecialItemShopCurrentItem);
}

void Shop_UI::OnPressBuyUGSpecialVendorItem() {
  const PartPtr part = m_UGSpecialItemShopCurrentItem;
  // The flag falls with the purchase, so a second press on the same part ends here.
  if (!part || !part->m_IsNew) return;
  if (CPlayerData::m_CoinAmount < m_UGSpecialItemShopCurrentPrice) {
    CEventManager::QueueEvent(CEventPlayer_NotEnoughCoin{});
    return;
  }
  NimbusAnalytic::LogSpendingEvent(m_UGSpecialItemShopCurrentIndex == 0
                                       ? EAnalyticLogSpendingEvent::GoldABuySecretPartA
                                       : EAnalyticLogSpendingEvent::GoldABuySecretPartB);
  CEventManager::QueueEvent(CEventPlayer_AddCoin{-m_UGSpecialItemShopCurrentPrice});
  // The vendor's list and the inventory share the part, so the marks are cleared only once it is in.
  InventoryBase::AddPart(part->m_GameMode, part);
  part->m_IsNew = false;
  if (IsSetPiece(*part)) {
    part->m_CurrentExp = 0;
    // The count is set from the piece's place in the order, not incremented. Buying the Arm, at
    // index 1, gives 2, so the Head at 600000 comes next.
    for (int piece = 0; piece < kSetPieceCount; ++piece) {
      if (kSetPieces[piece].kind == part->m_PartType) CPlayerData::m_CollectedSpectrePartsAmount = piece + 1;
    }
    // Shop_UI::CloseScreen picks this flag up and checks for the unlock popup once the shop
    // closes.
    m_PurchasedPartsThatUnlock = true;
    GameInstance::EvaluatePartsToBeUnlocked();
  }
  EvaluateVendorAvailability();
  CloseAllConfirmScreen(false);
  CPlayerData::m_UGSpecialItemList = m_UGSpecialItemList;
}

}  // namespace clank
