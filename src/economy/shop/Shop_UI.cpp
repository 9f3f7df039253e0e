/*
 * Runs the shop screen for both game modes: it finds and wires the controls, opens and closes
 * panels, and starts purchases with gems, coins, ads or the store. Two numberings meet here: a
 * panel index, whose meaning depends on the mode, opens a confirm panel, and a buy index, shared
 * by both modes, tells OnPressBuyButton what to sell. Timers and ownership live in CPlayerData,
 * while flags in the screen remember which countdowns have run out. Nothing moves or counts until
 * the game data has loaded, and OpenScreen has to set the mode before anything that depends on it.
 */
#include "economy/shop/Shop_UI.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "backend/gateway/Session.h"
#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/ads/AppodelAdManager.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "economy/notifications/PushNotificationManager.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/OfferScreen.h"
#include "economy/store/Purchaser.h"
#include "engine/base/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UiElement.h"
#include "frontend/menu/MainMenuMasterUI.h"
#include "frontend/sound/SoundManager.h"
#include "garage/cards/TuningInfo.h"
#include "platform/settings/Settings.h"

namespace clank {
namespace {

using Spend = EAnalyticLogSpendingEvent;

/// Before the tutorial ends the free crate is always ready.
constexpr double kTutorialFreeCrateTime = 999999;
constexpr float kSliderEase = 5;
/// The strip moves by the pointer's travel times the screen's width over this.
constexpr float kDragScale = 1100;
constexpr float kFreeCrateUpgradeDelay = 0.02f;
// An ad number, unrelated to buy index 4 even though both belong to the free crate.
constexpr int kFreeCrateAdIndex = 4;
/// The underground shop would take the upgrade for this ad, which none of its controls asks for.
constexpr int kUGFreeCrateAdIndex = 5;
constexpr int kRobotRewardCoins = 100000;
constexpr int kCoinsForGems = 1000000;
constexpr int kCoinsPriceInGems = 300;
// Shop button indices that open the licensed robots' details, underground panels 5 and 6.
constexpr int kSkyWardenDetails = 101;
// These two numbers lie beyond the end of both panel lists, so no card's panel index can be
// mistaken for them.
constexpr int kBronzeOathDetails = 102;
constexpr std::size_t kSkyWardenPanel = 5;
constexpr std::size_t kBronzeOathPanel = 6;

/// A crate kind names its rack: the underground ones fill the underground's.
struct GemCrate {
  // `index` is the buy index given to OnPressBuyButton, and `price` is in gems.
  int index;
  int price;
  ECrateType crate;
  Spend spending;
};

// OnPressBuyButton searches this table before its switch, so an index listed here never reaches
// the cases there. A new crate for gems needs only a line here and a card that presses its index.
constexpr GemCrate kGemCrates[] = {
    {0, 300, ECrateType::NormalJumbo, Spend::GemABuyBaseGiant},
    {1, 1200, ECrateType::MegaJumbo, Spend::GemABuyBaseSuperGiant},
    {2, 600, ECrateType::Weapon, Spend::GemABuyBaseWeapon},
    {3, 600, ECrateType::Chip, Spend::GemABuyBaseChip},
    {7, 450, ECrateType::UGNormalJumbo, Spend::GemABuyUGGiant},
    {8, 1800, ECrateType::UGMegaJumbo, Spend::GemABuyUGSuperGiant},
};

// The panels behind each button index, by mode. The lists are indexed by that number, with gaps.
constexpr std::pair<int, std::string_view> kBaseConfirms[] = {
    {0, "confirmGiant"},        {1, "confirmSuperGiant"}, {2, "confirmWeapon"},    {3, "confirmChip"},
    {5, "confirmInstantCrate"}, {6, "confirmCoins"},      {11, "confirmRemoveAds"}};
// The same number means another panel in each mode: 2 is the weapon crate in the base shop and the
// vendor's part here.
constexpr std::pair<int, std::string_view> kUGConfirms[] = {
    {0, "confirmUGGiant"},     {1, "confirmUGSuperGiant"}, {2, "confirmVendor"},    {3, "confirmInstantCrateUG"},
    {4, "confirmRemoveAdsUG"}, {5, "skyWardenDetails"},    {6, "bronzeOathDetails"}};
// Which strip card opens which panel, and which button index the panel's buy button presses.
struct Card {
  // The panel index counts within one mode, while the buy index is common to both. The underground
  // giant crate therefore opens panel 0 but presses 7, since 0 would sell the base crate.
  std::string_view card;
  int panel;
  std::string_view confirm;
  int buyIndex;
};
constexpr Card kBaseCards[] = {{"giant", 0, "confirmGiant", 0},
                               {"superGiant", 1, "confirmSuperGiant", 1},
                               {"weaponCrate", 2, "confirmWeapon", 2},
                               {"chipCrate", 3, "confirmChip", 3},
                               {"instantCrate", 5, "confirmInstantCrate", 5},
                               {"coins", 6, "confirmCoins", 6},
                               {"removeAds", 11, "confirmRemoveAds", 11}};
// The vendor's panel and the two robots' are missing because WireControls connects them
// separately.
constexpr Card kUGCards[] = {{"ugGiant", 0, "confirmUGGiant", 7},
                             {"ugSuperGiant", 1, "confirmUGSuperGiant", 8},
                             {"instantCrateUG", 3, "confirmInstantCrateUG", 5},
                             {"removeAdsUG", 4, "confirmRemoveAdsUG", 11}};

// The list is as long as the highest index plus one, and unnamed indices hold null. The base table
// gives 12 entries with nulls at 4 and 7 to 10, so whoever walks the list has to allow for null.
std::vector<Ref<GameObject>> PanelList(const GameObject& root,
                                       std::span<const std::pair<int, std::string_view>> panels) {
  std::vector<Ref<GameObject>> list;
  for (const auto& [index, name] : panels) {
    // The list only ever grows, so the table's entries may stand in any order.
    if (list.size() <= static_cast<std::size_t>(index)) list.resize(index + 1);
    list[index] = root.Find(name);
  }
  return list;
}

// Null is accepted, which lets callers pass gaps in the panel lists and controls that were not
// found.
void Show(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

// `hourModulo` is the count at which the hours wrap. 90000 seconds are 25 hours, shown as 1 with a
// modulo of 24 and as 25 with 72. Callers turn negative times away beforehand.
std::string Shop_UI::CountdownText(double secondsLeft, int hourModulo) {
  // Fractions are cut off, not rounded: 3725.9 becomes 3725, shown with hour 1, minutes 02 and
  // seconds 05.
  const auto seconds = static_cast<long long>(static_cast<float>(secondsLeft));
  return Localization::Format("%1h %2m %3s",
                              {std::to_string(seconds / 3600 % hourModulo), fmt::format("{:02}", seconds / 60 % 60),
                               fmt::format("{:02}", seconds % 60)});
}

void Shop_UI::Awake() {
  // Comes before the wiring, which uses the buttons and panel lists stored here.
  FindControls();
  WireControls();
  ListenWhileEnabled(&Shop_UI::CPlayer_OnGameDataFinishLoaded);
  ListenWhileEnabled(&Shop_UI::Playfab_OnGetPlayerTagsSuccess);
  ListenWhileEnabled(&Shop_UI::CPlayer_OnPurchasedSpecialOfferIAPSuccess);
  ListenWhileEnabled(&Shop_UI::CPlayer_OnActivateFreeInstantCrate);
  ListenWhileEnabled(&Shop_UI::CPlayer_OnFreeInstantCrateExpired);
  ListenWhileEnabled(&Shop_UI::CPlayer_OnFinishedNimbusWatchAd);
  ListenWhileEnabled(&Shop_UI::CPlayer_OnPurchasedWarhulk);
}

// The strings are the names of nodes in the layout, so renaming a node there means renaming it
// here. Several of the results are used without a null check, among them the gem amounts and the
// vendor's sheet.
void Shop_UI::FindControls() {
  m_ScreenGroup = Find("screenGroup");
  m_SliderGrp = Find("slider");
  m_SliderGrpBASE = Find("sliderBase");
  m_SliderGrpUG = Find("sliderUG");
  m_WorkshopText = Find("workshopTitle");
  m_BlackmarketText = Find("blackmarketTitle");
  m_InstantCrateShopGrp = Find("instantCrateGroup");
  m_InstantCrateShopGrpUG = Find("instantCrateGroupUG");
  m_RemoveAdsShopGrp = Find("removeAdsGroup");
  m_RemoveAdsShopGrpUG = Find("removeAdsGroupUG");
  m_FreeCrateNormalGrp = Find("freeCrateNormal");
  m_FreeCrateUpgradeGrp = Find("freeCrateUpgrade");
  m_FreeCrateUpgradeScreenGrp = Find("freeCrateUpgradeScreen");
  m_ShopConfirmUIList = PanelList(Node(), kBaseConfirms);
  m_UGShopConfirmUIList = PanelList(Node(), kUGConfirms);
  m_TimerReachedShopImage = Find("freeCrateReady");
  m_FreeCrateButton = Find<Button>("freeCrate");
  m_InstantCrateButton = Find<Button>("instantCrate");
  m_InstantCrateButtonUG = Find<Button>("instantCrateUG");
  m_RemoveAdsButton = Find<Button>("removeAds");
  m_RemoveAdsButtonUG = Find<Button>("removeAdsUG");
  m_WarhulkSkyWardenBuyButtonBase = Find<Button>("skyWardenBase");
  m_WarhulkSkyWardenBuyButton = Find<Button>("skyWardenDetails/buy");
  m_WarhulkBronzeOathBuyButtonBase = Find<Button>("bronzeOathBase");
  m_WarhulkBronzeOathBuyButton = Find<Button>("bronzeOathDetails/buy");
  m_InstantCratePriceText = Find<Label>("instantCrate/price");
  m_InstantCratePriceTextUG = Find<Label>("instantCrateUG/price");
  m_RemoveAdsPriceText = Find<Label>("removeAds/price");
  m_RemoveAdsPriceTextUG = Find<Label>("removeAdsUG/price");
  m_WarhulkSkyWardenPriceText = Find<Label>("skyWardenDetails/price");
  m_WarhulkBronzeOathPriceText = Find<Label>("bronzeOathDetails/price");
  for (int pack = 0; pack < 7; ++pack) {
    m_GemSetPriceText.push_back(Find<Label>(fmt::format("gemSet{}/price", pack)));
    m_GemSetPriceTextUG.push_back(Find<Label>(fmt::format("gemSetUG{}/price", pack)));
    // This relies on the seven gem sets following one another in EStoreProduct, starting at
    // GemSet0.
    const auto product = static_cast<EStoreProduct>(static_cast<int>(EStoreProduct::GemSet0) + pack);
    const std::string gems = FormatThousands(Purchaser::GemsOf(product));
    Find<Label>(fmt::format("gemSet{}/amount", pack))->SetText(gems);
    Find<Label>(fmt::format("gemSetUG{}/amount", pack))->SetText(gems);
  }
  m_TimerText = Find<Label>("freeCrateTimer");
  m_SpecialOfferButton = Find("specialOffer");
  m_SpecialOfferTimerText = Find<Label>("offerTimer");
  m_SpecialOfferRemoveTimeImg = Find("offerRemoveTime");
  m_SpecialOfferCrateImg = Find("offerCrate");
  m_SpecialOfferGemImg = Find("offerGem");
  m_InstantCrateActivatedScreen = Find("instantCrateActivated");
  m_InstantCrateExpiredScreen = Find("instantCrateExpired");
  m_InstantCrateArrow = Find("instantCrateArrow");
  m_UGInstantCrateArrow = Find("instantCrateArrowUG");

  // Five parallel lists are filled in slot order, so that one slot number addresses the picture,
  // both buttons, the price and the glow of the same part.
  for (int slot = 0; slot < 2; ++slot) {
    m_UGSpecialItemShopButtonImageList.push_back(Find<Image>(fmt::format("vendorPicture{}", slot)));
    m_UGSpecialItemShopButtonList.push_back(Find<Button>(fmt::format("vendorBuy{}", slot)));
    m_UGSpecialItemShopInfoButtonList.push_back(Find<Button>(fmt::format("vendorInfo{}", slot)));
    m_UGSpecialItemShopButtonPriceTextList.push_back(Find<Label>(fmt::format("vendorPrice{}", slot)));
    m_UGSpecialItemShopButtonTuneRarityGlowImageList.push_back(Find<Image>(fmt::format("vendorGlow{}", slot)));
  }
  m_UGSpecialItemShop_ItemPrice = Find<Label>("vendorPartPrice");
  GameObject& sheet = *Find("vendorPart");
  // The sheet gets its TuningInfo here, and UpdateUGSpecialItemUIScreen fills it with the selected
  // part.
  m_UGSpecialItemShop_TuningInfo = sheet.AddComponent<TuningInfo>(sheet);
  m_VendorItemTimerText = Find<Label>("vendorTimer");
  m_VendorItemTimerText2 = Find<Label>("vendorTimer2");
}

void Shop_UI::WireControls() {
  Find<Button>("back")->OnClick(this, &Shop_UI::CloseScreen);
  Find<Button>("specialOffer")->OnClick(this, &Shop_UI::OnPressSpecialOfferButton);
  // Each card needs two connections: the card itself opens its panel, and the buy button within
  // that panel sells.
  for (const auto& cards : {std::span<const Card>(kBaseCards), std::span<const Card>(kUGCards)}) {
    for (const Card& card : cards) {
      Find<Button>(card.card)->OnClick(this, &Shop_UI::OnPressShopUIButton, card.panel);
      Find<Button>(std::string(card.confirm) + "/buy")->OnClick(this, &Shop_UI::OnPressBuyButton, card.buyIndex);
    }
  }
  // Each robot has a card on both strips, and both open the same details panel.
  for (const std::string_view name : {"skyWardenBase", "skyWardenUG"}) {
    Find<Button>(name)->OnClick(this, &Shop_UI::OnPressShopUIButton, kSkyWardenDetails);
  }
  for (const std::string_view name : {"bronzeOathBase", "bronzeOathUG"}) {
    Find<Button>(name)->OnClick(this, &Shop_UI::OnPressShopUIButton, kBronzeOathDetails);
  }
  // Buy indices 9 and 10 are the robots', which OnPressBuyButton turns into store numbers 0 and 1.
  m_WarhulkSkyWardenBuyButton->OnClick(this, &Shop_UI::OnPressBuyButton, 9);
  m_WarhulkBronzeOathBuyButton->OnClick(this, &Shop_UI::OnPressBuyButton, 10);
  for (const auto& panels : {m_ShopConfirmUIList, m_UGShopConfirmUIList}) {
    for (const Ref<GameObject>& panel : panels) {
      // The check skips the gaps in the base list. A close button passes false so that the closing
      // sound is heard.
      if (panel) panel->Find<Button>("close")->OnClick(this, &Shop_UI::CloseAllConfirmScreen, false);
    }
  }
  for (int pack = 0; pack < 7; ++pack) {
    Find<Button>(fmt::format("gemSet{}", pack))->OnClick(this, &Shop_UI::BuyGemSet, pack);
    Find<Button>(fmt::format("gemSetUG{}", pack))->OnClick(this, &Shop_UI::BuyGemSet, pack);
  }
  // Both looks of the free crate lie behind its one button, which is live only when the crate is ready.
  m_FreeCrateButton->OnClick(
      this, [this] { m_FreeCrateNormalGrp->IsActive() ? OnPressBuyButton(4) : OpenFreeCrateUpgradeScreen(); });
  Find<Button>("freeCrateUpgradeScreen/close")->OnClick(this, &Shop_UI::CloseFreeCrateUpgradeScreen);
  // The upgrade flag is still down on this path, so buy index 4 gives the normal crate.
  Find<Button>("takeNormal")->OnClick(this, [this] {
    Show(m_FreeCrateUpgradeScreenGrp, false);
    OnPressBuyButton(4);
  });
  Find<Button>("watchAd")->OnClick(this, &Shop_UI::OnPressWatchAdForFreeCrateUpgrade);
  Find<Button>("instantCrateActivated/confirm")->OnClick(this, &Shop_UI::CloseInstantCrateActivatedScreen);
  Find<Button>("instantCrateExpired/cancel")->OnClick(this, &Shop_UI::CloseInstantCrateExpiredScreen);
  Find<Button>("instantCrateExpired/confirm")->OnClick(this, &Shop_UI::WantToGetPermanentInstantCrate);
  Find<Button>("jumpStart")->OnClick(this, &Shop_UI::SliderJumpToStart);
  Find<Button>("jumpEnd")->OnClick(this, &Shop_UI::SliderJumpToEnd);
  m_Strip = Find("strip");
  TouchArea& strip = *m_Strip->GetComponent<TouchArea>();
  strip.OnBeginDrag(this, &Shop_UI::OnBeginDrag);
  strip.OnDrag(this, &Shop_UI::OnDrag);

  for (int slot = 0; slot < 2; ++slot) {
    // The panel is opened first and then filled with the slot's part. In the underground, panel 2
    // is the vendor's.
    m_UGSpecialItemShopInfoButtonList[slot]->OnClick(this, [this, slot] {
      OnPressShopUIButton(2);
      UpdateUGSpecialItemUIScreen(slot);
    });
    // The slot has to be selected first, because the purchase acts on the current selection and
    // takes no index.
    m_UGSpecialItemShopButtonList[slot]->OnClick(this, [this, slot] {
      UpdateUGSpecialItemUIScreen(slot);
      OnPressBuyUGSpecialVendorItem();
    });
  }
  for (const std::string_view details : {"skyWardenDetails", "bronzeOathDetails"}) {
    Button& learnMore = *Find<Button>(std::string(details) + "/learnMore");
    // With no page configured the button is hidden. The setting is read once, at wiring time.
    learnMore.Node().SetActive(!Settings::Get("licensorPage").empty());
    learnMore.OnClick(this, &Shop_UI::OnPressLearnMoreWarhulkLink);
  }
  // Buys whichever part was selected when the panel was opened through its info button.
  Find<Button>("vendorPartBuy")->OnClick(this, &Shop_UI::OnPressBuyUGSpecialVendorItem);
}

void Shop_UI::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  Show(m_ScreenGroup, false);
  // Update returns early until this is set, so no countdown runs on player data that is not there
  // yet.
  m_FinishLoading = true;
  // Derived again from the saved time, as the button and markers start off.
  m_HasReachedTime = false;
  m_FreeCrateButton->SetInteractable(false);
  ShowMenuMarkers(false);
  Show(m_TimerReachedShopImage, false);
  ShowArrows(false);
  // The arrows point at the permanent product for a player whose free trial is over and who has
  // not bought it.
  if (CPlayerData::m_InstantCrateFreeDoneBefore && !CPlayerData::m_InstantCratePurchased &&
      !CPlayerData::m_InstantCrateFreeActivated) {
    ShowArrows(true);
  }
  // Has to follow the hiding of the markers above, or a running offer would lose its marker.
  if (CPlayerData::m_IsEnableSpecialOffer) {
    m_EnableSpecialOffer = true;
    GameInstance::m_PromoTriggered = true;
    ShowMenuMarkers(true);
  }
}

// Only the countdown of the current mode runs. The special offer's runs in both modes, and also
// while the screen is hidden.
void Shop_UI::Update() {
  if (!m_FinishLoading) return;
  m_Slider.Ease(kSliderEase);
  PlaceStrip(m_Slider.m_Shown);
  m_GameMode == EGameMode::UG ? VendorCountdown() : FreeCrateCountdown();
  SpecialOfferCountdown();
}

void Shop_UI::PlaceStrip(float x) {
  // The layout puts the strip's start; code moves it from there. In a right-to-left language the cards run from the
  // right, so the start is the strip's right end, as far along as the left end is otherwise.
  const Vec3 at = m_SliderGrp->LocalPosition();
  // The origin is taken once, before the first move. Read again later, it would include the shift
  // already applied, and the strip would drift.
  if (!m_StripOriginX) m_StripOriginX = at.x;
  // With a lowest position of -1000, a mirrored strip stands at origin - 1000 for x = 0 and at the
  // origin for x = -1000, the reverse of the usual direction.
  m_SliderGrp->SetLocalPosition({*m_StripOriginX + (IsMirrored() ? LowestPosX() - x : x), at.y, 0});
}

void Shop_UI::FreeCrateCountdown() {
  const double left = kFreeCrateWaitTime - CPlayerData::FreeCrateTimePassed;
  if (m_HasReachedTime || left < 0) {
    // The button, markers and picture are switched on once, when the time runs out; later frames
    // only renew the text. The flag stays up until the crate is taken.
    if (!m_HasReachedTime) {
      m_FreeCrateButton->SetInteractable(true);
      ShowMenuMarkers(true);
      Show(m_TimerReachedShopImage, true);
      m_HasReachedTime = true;
    }
    // Looked up in every frame, so that a change of language reaches the waiting crate too.
    m_TimerText->SetText(Localization::Translate("Collect"));
    return;
  }
  m_TimerText->SetText(CountdownText(left, 24));
}

void Shop_UI::SpecialOfferCountdown() {
  if (!m_EnableSpecialOffer) return;
  const double left = kSpecialOfferWaitTime - CPlayerData::SpecialOfferTimePassed;
  if (left < 0) {
    StopSpecialOffer();
    return;
  }
  // The offer may show up to 71 hours before the count wraps, where the crates use 24.
  m_SpecialOfferTimerText->SetText(CountdownText(left, 72));
}

// Ends the offer both in the player data and in the screen's own flag; the latter is what stops
// SpecialOfferCountdown. The time goes back to 0 so that a later offer starts with its full wait.
void Shop_UI::StopSpecialOffer() {
  CPlayerData::m_IsEnableSpecialOffer = false;
  CPlayerData::SpecialOfferTimePassed = 0;
  GameInstance::m_PromoTriggered = false;
  m_EnableSpecialOffer = false;
  Show(m_SpecialOfferButton, false);
}

void Shop_UI::OpenScreen() {
  Show(m_InstantCrateShopGrp, true);
  Show(m_InstantCrateShopGrpUG, true);
  Show(m_RemoveAdsShopGrp, false);
  Show(m_RemoveAdsShopGrpUG, false);

  // The vendor, the strip's limits and the choice of menu to close all depend on this mode, so it
  // is set before them.
  m_GameMode = CPlayerData::m_CurrentGameMode;
  const bool isUnderground = m_GameMode == EGameMode::UG;
  // Done on each underground opening; this is the point at which an expired pair of parts is
  // replaced.
  if (isUnderground) RefreshVendor();
  Show(m_SliderGrpUG, isUnderground);
  Show(m_SliderGrpBASE, !isUnderground);
  Show(m_BlackmarketText, isUnderground);
  Show(m_WorkshopText, !isUnderground);

  GameInstance::m_MainMenuIsActive = false;
  SoundManager::PlayAudio("SFX_UIChime4");
  Show(m_ScreenGroup, true);
  // Needs the new mode, since in a mirrored layout the start position is worked out from the width
  // of that mode's row.
  EvaluateSliderStartPos();
  CGameMode::SetMainMenuDisplayRobotVisibility(false);
  for (const Ref<MainMenuMasterUI>& menu : m_MainMenus) {
    if (menu->m_GameMode == m_GameMode && menu->Node().IsActiveInHierarchy()) menu->CloseScreen();
  }

  // Each robot's price shows on its details and on both strips' cards.
  const auto showRobot = [this](bool isBought, const std::vector<Ref<Button>>& buttons, const Ref<Label>& price,
                                std::string_view card, const std::string& storePrice) {
    std::vector<Ref<Label>> prices{price};
    for (const char* strip : {"Base", "UG"}) prices.push_back(Find<Label>(fmt::format("{}{}/price", card, strip)));
    for (const Ref<Label>& label : prices) {
      // While the store has not supplied a price, the label keeps the text it has.
      if (isBought) {
        label->SetTerm("Bought");
      } else if (!storePrice.empty()) {
        label->SetText(storePrice);
      }
    }
    // A bought robot's buttons are not switched off here. OnPressBuyButton turns the purchase away
    // by itself, so the details stay viewable.
    if (!isBought) {
      for (const Ref<Button>& button : buttons) button->SetInteractable(true);
    }
  };
  showRobot(CPlayerData::m_Warhulk1Purchased, {m_WarhulkSkyWardenBuyButtonBase, m_WarhulkSkyWardenBuyButton},
            m_WarhulkSkyWardenPriceText, "skyWarden", Purchaser::m_GoogleWarhulk1Price);
  showRobot(CPlayerData::m_Warhulk2Purchased, {m_WarhulkBronzeOathBuyButtonBase, m_WarhulkBronzeOathBuyButton},
            m_WarhulkBronzeOathPriceText, "bronzeOath", Purchaser::m_GoogleWarhulk2Price);
  // Unlike the robots, these products have their buttons switched off once owned.
  ShowStoreProduct(CPlayerData::m_InstantCratePurchased, {m_InstantCrateButton, m_InstantCrateButtonUG},
                   {m_InstantCratePriceText, m_InstantCratePriceTextUG}, Purchaser::m_GoogleInstantCratePrice);
  ShowStoreProduct(CPlayerData::m_RemoveAdsSubscribed, {m_RemoveAdsButton, m_RemoveAdsButtonUG},
                   {m_RemoveAdsPriceText, m_RemoveAdsPriceTextUG}, Purchaser::m_GoogleRemoveAdsPrice);
  // The order must follow the gem set numbers, because the position picks the labels of the same
  // pack.
  const std::string* gemPrices[] = {&Purchaser::m_GoogleGemSet0Price, &Purchaser::m_GoogleGemSet1Price,
                                    &Purchaser::m_GoogleGemSet2Price, &Purchaser::m_GoogleGemSet3Price,
                                    &Purchaser::m_GoogleGemSet4Price, &Purchaser::m_GoogleGemSet5Price,
                                    &Purchaser::m_GoogleGemSet6Price};
  for (std::size_t pack = 0; pack < std::size(gemPrices); ++pack) {
    if (gemPrices[pack]->empty()) continue;
    m_GemSetPriceText[pack]->SetText(*gemPrices[pack]);
    m_GemSetPriceTextUG[pack]->SetText(*gemPrices[pack]);
  }

  const bool isInTutorial = !CPlayerData::m_HasFinishedTutorial;
  // Setting the time on each opening makes the crate ready again even if it was taken earlier in
  // the tutorial.
  if (isInTutorial) CPlayerData::FreeCrateTimePassed = kTutorialFreeCrateTime;
  // The look that is active also decides what the crate's button does: the normal one gives the
  // crate at once, the upgrade one first asks about watching an ad.
  Show(m_FreeCrateNormalGrp, isInTutorial);
  Show(m_FreeCrateUpgradeGrp, !isInTutorial);

  // All offer pictures are cleared first, so that one left from an earlier opening cannot show
  // beside the current one.
  for (const Ref<GameObject>& object :
       {m_SpecialOfferButton, m_SpecialOfferRemoveTimeImg, m_SpecialOfferCrateImg, m_SpecialOfferGemImg}) {
    Show(object, false);
  }
  if (CPlayerData::m_IsEnableSpecialOffer) {
    Show(m_SpecialOfferButton, true);
    m_EnableSpecialOffer = true;
    // Which of the three pictures below stands for each offer.
    static constexpr int kPictureOfOffer[] = {0, 1, 2, 2, 0, 1, 0, 2};
    // Offer 4, for example, maps to 0 and shows the remove-time picture, and offer 5 maps to 1 and
    // shows the gem. An index outside 0 to 7 shows the button without a picture.
    const int index = CPlayerData::m_SpecialOfferIndex;
    if (index >= 0 && index < static_cast<int>(std::size(kPictureOfOffer))) {
      const Ref<GameObject> pictures[] = {m_SpecialOfferRemoveTimeImg, m_SpecialOfferGemImg, m_SpecialOfferCrateImg};
      Show(pictures[kPictureOfOffer[index]], true);
    }
  }
}

void Shop_UI::OnPressSpecialOfferButton() {
  const int index = CPlayerData::m_SpecialOfferIndex;
  NimbusAnalytic::OnPressSpecialOfferButton(index, GameInstance::m_PlayerAge);
  SoundManager::PlayAudio("SFX_UIChime4");
  OfferManager& offers = *OfferManager::Instance();
  // The offer manager's own screen is opened before the panel for this offer within it.
  offers.OpenScreen();
  using P = Purchaser;
  // The position in the table is the offer index. Offers 1 and 3 share one panel and its prices.
  // The second price is that of a regular product, which the panel receives along with the
  // discounted one.
  const struct {
    Ref<OfferScreen> OfferManager::*screen;
    const std::string* discountPrice;
    const std::string* regularPrice;
  } kPanels[] = {
      {&OfferManager::m_CrateTimerRemovePromoScreen, &P::m_GoogleInstantCrateHalfDiscountPrice,
       &P::m_GoogleInstantCratePrice},
      {&OfferManager::m_GemDiscountScreen, &P::m_GoogleGemDiscountPrice, &P::m_GoogleGemSet2Price},
      {&OfferManager::m_GemDiscountLegendBundleScreen, &P::m_GoogleGemDiscountLegendBundlePrice,
       &P::m_GoogleGemSet2Price},
      {&OfferManager::m_GemDiscountScreen, &P::m_GoogleGemDiscountPrice, &P::m_GoogleGemSet2Price},
      {&OfferManager::m_CrateTimerRemoveLegendBundleScreen, &P::m_GoogleInstantCrateLegendBundlePrice,
       &P::m_GoogleInstantCratePrice},
      {&OfferManager::m_MassiveGemDiscountScreen, &P::m_GoogleMassiveGemDiscountLegendBundlePrice,
       &P::m_GoogleGemSet5Price},
  };
  if (index >= 0 && index < static_cast<int>(std::size(kPanels))) {
    const auto& panel = kPanels[index];
    // The member pointer is resolved on the live manager, and an offer whose panel is null opens
    // nothing more.
    if (const Ref<OfferScreen>& screen = offers.*panel.screen)
      screen->OpenScreen(*panel.discountPrice, *panel.regularPrice);
  } else if (index == OfferManager::kFreeTrialOfferIndex) {
    offers.OpenFreeInstantCrateScreen();
  } else if (index == OfferManager::kWatchAdOfferIndex) {
    offers.OpenWatchAdForCrateScreen();
  }
}

// Sets the buttons in both directions, so it can be called again whenever ownership changes. An
// empty store price leaves the label's text in place.
void Shop_UI::ShowStoreProduct(bool isOwned, const std::vector<Ref<Button>>& buttons,
                               const std::vector<Ref<Label>>& prices, const std::string& storePrice) {
  for (const Ref<Button>& button : buttons) button->SetInteractable(!isOwned);
  for (const Ref<Label>& price : prices) {
    if (isOwned) {
      price->SetTerm("Bought");
    } else if (!storePrice.empty()) {
      price->SetText(storePrice);
    }
  }
}

// Leaves the shop by the back button and also after a crate purchase or a robot purchase. It
// restores what OpenScreen took away: the menu, the display robot and the markers.
void Shop_UI::CloseScreen() {
  GameInstance::m_MainMenuIsActive = true;
  SoundManager::PlayAudio("SFX_Collect");
  // A menu that is being switched to opens itself once the switch is done.
  for (const Ref<MainMenuMasterUI>& menu : m_MainMenus) {
    if (menu->Node().IsActiveInHierarchy()) menu->OpenScreen();
  }
  CGameMode::SetMainMenuDisplayRobotVisibility(true);
  Show(m_ScreenGroup, false);
  CloseAllConfirmScreen(true);
  ShowMenuMarkers(false);
  // The markers serve two causes, the special offer and the free crate, so they come back if
  // either still holds.
  if (CPlayerData::m_IsEnableSpecialOffer || m_HasReachedTime) ShowMenuMarkers(true);
  // Reading and clearing the flag in one step makes a vendor purchase trigger the popup check on
  // one closing only.
  if (std::exchange(m_PurchasedPartsThatUnlock, false)) CGameMode::CheckUnlockedPartUIPopup();
  // Raised when a robot purchase goes to the store; leaving the shop ends that state whatever the
  // outcome.
  GameInstance::m_IsPurchasingWarhulk = false;
}

void Shop_UI::CloseAllConfirmScreen(bool noSFX) {
  if (!noSFX) SoundManager::PlayAudio("SFX_Collect");
  // Both lists are hidden whatever the mode, because the robots' details belong to the underground
  // list but also open in the base shop.
  for (const auto& panels : {m_ShopConfirmUIList, m_UGShopConfirmUIList}) {
    for (const Ref<GameObject>& panel : panels) Show(panel, false);
  }
}

void Shop_UI::OnPressShopUIButton(int index) {
  SoundManager::PlayAudio("SFX_UIChime4");
  // Closing everything first keeps to one open panel at a time. It is silent because the opening
  // sound has just played.
  CloseAllConfirmScreen(true);
  // The robots' details are underground panels, and open in both modes.
  if (index == kSkyWardenDetails || index == kBronzeOathDetails) {
    Show(m_UGShopConfirmUIList.at(index == kSkyWardenDetails ? kSkyWardenPanel : kBronzeOathPanel), true);
    NimbusAnalytic::LogSpendingEvent(Spend::IAPAPressWarhulkDetail);
    return;
  }
  const std::vector<Ref<GameObject>>& panels =
      m_GameMode == EGameMode::UG ? m_UGShopConfirmUIList : m_ShopConfirmUIList;
  // An index past the end is ignored here, and a gap within the list is ignored by Show.
  if (index >= 0 && index < static_cast<int>(panels.size())) Show(panels[index], true);
}

// Sells one crate for gems. A balance equal to the price is enough. The event number arrives as an
// int and is cast back to the analytics enum.
void Shop_UI::BuyCrateForGems(int price, ECrateType crate, int spendingEvent) {
  if (CPlayerData::m_GemAmount < price) {
    CEventManager::QueueEvent(CEventPlayer_OpenNotEnoughGemScreen{});
  } else {
    // The charge is a queued event with a negative amount, placed before the crate is opened.
    CEventManager::QueueEvent(CEventPlayer_AddGem{-price});
    CrateBox::GetCrateContent(crate, 0, 0, 1);
    CloseScreen();
    NimbusAnalytic::LogSpendingEvent(static_cast<Spend>(spendingEvent));
  }
  // On the failing path this is what removes the confirm panel. After a sale CloseScreen has
  // already done so, and the repeat changes nothing.
  CloseAllConfirmScreen(true);
}

// Takes a buy index, not a panel index. Gem crates return early through the table, and the cases
// that break end by closing the confirm panels.
void Shop_UI::OnPressBuyButton(int index) {
  SoundManager::PlayAudio("SFX_UIChime3");
  for (const GemCrate& crate : kGemCrates) {
    if (crate.index == index) {
      return BuyCrateForGems(crate.price, crate.crate, static_cast<int>(crate.spending));
    }
  }
  switch (index) {
    case 4:
      m_FreeCrateButton->SetInteractable(false);
      Show(m_TimerReachedShopImage, false);
      // The flag and the time have to be reset together. With the flag still up,
      // FreeCrateCountdown would go on showing the crate as ready.
      m_HasReachedTime = false;
      CPlayerData::FreeCrateTimePassed = 0;
      // The upgrade is used up as it is read, so the next free crate is a normal one unless
      // another ad is watched.
      CrateBox::GetCrateContent(std::exchange(m_IsUpgradeFreeCrate, false) ? ECrateType::Super : ECrateType::Normal, 0,
                                0, 1);
      // The pending reminder is cancelled before a new one is set for the full waiting time, so
      // that reminders do not pile up.
      PushNotificationManager::CancelFreeCratePush();
      PushNotificationManager::PushNotiFreeCrate(static_cast<std::int64_t>(kFreeCrateWaitTime));
      break;
    case 5:
      // Catches a press on a product that became owned after the screen was opened, for instance
      // through the player tags.
      if (CPlayerData::m_InstantCratePurchased) {
        m_InstantCrateButton->SetInteractable(false);
      } else {
        ShowArrows(false);
        Purchaser::BuyInstantCrate();
      }
      break;
    case 6:
      // A balance of exactly 300 gems is enough. The gems and coins change through two queued
      // events.
      if (CPlayerData::m_GemAmount < kCoinsPriceInGems) {
        CEventManager::QueueEvent(CEventPlayer_OpenNotEnoughGemScreen{});
      } else {
        CEventManager::QueueEvent(CEventPlayer_AddGem{-kCoinsPriceInGems});
        CEventManager::QueueEvent(CEventPlayer_AddCoin{kCoinsForGems});
        NimbusAnalytic::LogSpendingEvent(Spend::GemABuyGold);
      }
      break;
    case 9:
    case 10: {
      const bool isBought = index == 9 ? CPlayerData::m_Warhulk1Purchased : CPlayerData::m_Warhulk2Purchased;
      // A robot already owned only closes the panel, and the store is not asked.
      if (isBought) break;
      GameInstance::m_IsPurchasingWarhulk = true;
      // Index 9 becomes 0 and index 10 becomes 1, the same numbers that CPlayer_OnPurchasedWarhulk
      // expects back.
      Purchaser::BuyWarhulk(index - 9);
      return;  // The details stay open while the store asks.
    }
    case 11:
      if (CPlayerData::m_RemoveAdsSubscribed) {
        m_RemoveAdsButton->SetInteractable(false);
      } else {
        Purchaser::BuyRemoveAds();
      }
      break;
    default:
      break;
  }
  CloseAllConfirmScreen(true);
}

// Both strips use this with packs 0 to 6. The confirm panels are not involved, and the purchase
// goes straight to the store.
void Shop_UI::BuyGemSet(int index) {
  SoundManager::PlayAudio("SFX_UIChime3");
  NimbusAnalytic::OnPressBuyGemSet(index);
  Purchaser::BuyGemSet(index);
}

void Shop_UI::OpenFreeCrateUpgradeScreen() {
  SoundManager::PlayAudio("SFX_UIChime4");
  Show(m_FreeCrateUpgradeScreenGrp, true);
}

void Shop_UI::CloseFreeCrateUpgradeScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  Show(m_FreeCrateUpgradeScreenGrp, false);
}

void Shop_UI::OnPressWatchAdForFreeCrateUpgrade() {
  SoundManager::PlayAudio("SFX_UIChime");
  // Only starts the ad. The upgrade follows in CPlayer_OnFinishedNimbusWatchAd when the finished
  // event carries the same ad number.
  AppodelAdManager::ShowAd(kFreeCrateAdIndex);
}

void Shop_UI::CPlayer_OnFinishedNimbusWatchAd(const CEventPlayer_FinishedNimbusWatchAd& event) {
  const bool isBase = m_GameMode != EGameMode::UG;
  const int wanted = isBase ? kFreeCrateAdIndex : kUGFreeCrateAdIndex;
  // The event also arrives for ads started elsewhere, so any other number is ignored.
  if (event.m_AdIndex != wanted) return;
  Show(m_FreeCrateUpgradeScreenGrp, false);
  NimbusAnalytic::AddCustomEvent("Nimbus Ad Video finished");
  NimbusAnalytic::DebugLog("Nimbus Ad Finished");
  StartStep(UpgradeFreeCrate());
}

TimedStep Shop_UI::UpgradeFreeCrate() {
  // Raised before the wait and lowered by buy index 4, which reads it to give the Super crate in
  // place of the normal one.
  m_IsUpgradeFreeCrate = true;
  co_await Wait(kFreeCrateUpgradeDelay);
  Show(m_FreeCrateUpgradeScreenGrp, false);
  // Goes through the same path as a press, so the timer, the button and the reminder are reset
  // just as for a normal free crate.
  OnPressBuyButton(4);
}

void Shop_UI::CPlayer_OnActivateFreeInstantCrate(const CEventPlayer_ActivateFreeInstantCrate& /*event*/) {
  if (!CPlayerData::m_HasFinishedTutorial) return;
  // Only the free trial offer ends here, as it has just been taken up. Any other running offer is
  // left alone.
  if (CPlayerData::m_SpecialOfferIndex == OfferManager::kFreeTrialOfferIndex) StopSpecialOffer();
  SoundManager::PlayAudio("SFX_UIChime4");
  Show(m_InstantCrateActivatedScreen, true);
}

void Shop_UI::CloseInstantCrateActivatedScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  Show(m_InstantCrateActivatedScreen, false);
}

void Shop_UI::CPlayer_OnFreeInstantCrateExpired(const CEventPlayer_FreeInstantCrateExpired& /*event*/) {
  NimbusAnalytic::FreeInstantCrateExpired();
  SoundManager::PlayAudio("SFX_UIChime4");
  Show(m_InstantCrateExpiredScreen, true);
}

// Closing this screen is logged as declining the permanent product; WantToGetPermanentInstantCrate
// logs the opposite answer.
void Shop_UI::CloseInstantCrateExpiredScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  Show(m_InstantCrateExpiredScreen, false);
  NimbusAnalytic::DontWantToGetPermanentInstantCrate();
}

// Leads the player from the expiry notice into the shop, with the arrows marking the product.
void Shop_UI::WantToGetPermanentInstantCrate() {
  OpenScreen();
  ShowArrows(true);
  Show(m_InstantCrateExpiredScreen, false);
  NimbusAnalytic::WantToGetPermanentInstantCrate();
}

// The free crate and the special offer share these markers. Whoever hides them has to consider
// whether the other cause still needs them, as CloseScreen does.
void Shop_UI::ShowMenuMarkers(bool isShown) {
  Show(m_TimerReachedMainMenuImage, isShown);
  Show(m_TimerReachedMainMenuImageUG, isShown);
}

void Shop_UI::ShowArrows(bool isShown) {
  Show(m_InstantCrateArrow, isShown);
  Show(m_UGInstantCrateArrow, isShown);
}

void Shop_UI::CPlayer_OnPurchasedSpecialOfferIAPSuccess(const CEventPlayer_PurchasedSpecialOfferIAPSuccess& /*event*/) {
  StopSpecialOffer();
}

void Shop_UI::CPlayer_OnPurchasedWarhulk(const CEventPlayer_PurchasedWarhulk& event) {
  // A robot bought from the base shop also opens the underground mode and switches to it. The
  // unlock is recorded only if the player did not have it yet.
  if (m_GameMode != EGameMode::UG) {
    if (!CPlayerData::m_HasUnlockedUGMode) {
      CPlayerData::m_HasUnlockedUGMode = true;
      GameInstance::m_EarlyUnlockWarhulk = true;
    }
    if (m_GameModeController) m_GameModeController->SetUGGameMode();
  }
  // The switch of mode above happens for any index, but only robots 0 and 1 have a reward crate.
  if (event.m_Index != 0 && event.m_Index != 1) return;
  const ECrateType crate = event.m_Index == 0 ? ECrateType::SkyWardenIAP : ECrateType::BronzeOathIAP;
  CGameMode::CheckUnlockedPartUIPopup();
  // The crate comes with 100000 coins.
  CrateBox::GetCrateContent(crate, kRobotRewardCoins, 0, 1);
  CloseAllConfirmScreen(true);
  // Also clears m_IsPurchasingWarhulk, which OnPressBuyButton raised before asking the store.
  CloseScreen();
}

void Shop_UI::Playfab_OnGetPlayerTagsSuccess(const CFabEvent_GetPlayerTagsSuccess& event) {
  // An answer about another player must not grant anything to this one.
  if (event.m_PlayfabID != Session::m_PlayerPlayFabID) return;
  for (const std::string& tag : event.m_Result.Tags) {
    const std::size_t dot = tag.rfind('.');
    // Only the part after the last dot counts, so "a.b.RemoveAds" gives "RemoveAds". A tag without
    // a dot is taken whole.
    const std::string name = dot == std::string::npos ? tag : tag.substr(dot + 1);
    if (name == "InstantCratePurchased") {
      NimbusAnalytic::DebugLog("InstantCratePurchased Confirmed From PlayFab");
      // The tags come with each successful answer, so the change and the dirty mark are made only
      // the first time. A tag that is absent takes nothing away from the player.
      if (!CPlayerData::m_InstantCratePurchased) {
        CPlayerData::SpecialOfferTimePassed = 0;
        CPlayerData::m_InstantCratePurchased = true;
        CPlayerData::m_InstantCrateFreeActivated = false;
        GameInstance::SetDataDirty(DataDirty::m_InstantCratePurchased);
      }
    } else if (name == "RemoveAds") {
      NimbusAnalytic::DebugLog("RemoveAds Confirmed From PlayFab");
      if (!CPlayerData::m_RemoveAdsSubscribed) {
        CPlayerData::SpecialOfferTimePassed = 0;
        CPlayerData::m_RemoveAdsSubscribed = true;
        // Owning either product ends the free trial, just as in the branch above.
        CPlayerData::m_InstantCrateFreeActivated = false;
        GameInstance::SetDataDirty(DataDirty::m_RemoveAdsSubscribed);
      }
    }
  }
}

void Shop_UI::SliderJumpToStart() {
  SoundManager::PlayAudio("SFX_UIChime3");
  // Only the target changes; Update eases the strip towards it. Dragging and opening use Jump and
  // then place the strip themselves.
  m_Slider.m_Target = 0;
}

void Shop_UI::SliderJumpToEnd() {
  SoundManager::PlayAudio("SFX_UIChime3");
  m_Slider.m_Target = LowestPosX();
}

float Shop_UI::LowestPosX() const {
  // The strip ends with its last card just inside the view, whatever the screen's shape.
  constexpr float kEndMargin = 80;
  const Ref<GameObject>& row = m_GameMode == EGameMode::UG ? m_SliderGrpUG : m_SliderGrpBASE;
  const float content = row->GetComponent<UiElement>()->Size().x;
  const float view = m_Strip->GetComponent<UiElement>()->Size().x;
  // Before the layout has given the row and the view a size, the slider's own lower limit stands
  // in.
  if (content <= 0 || view <= 0) return m_Slider.m_Lowest;
  // A view of 1000 and a row of 3000 give -2080. A row shorter than the view would give a positive
  // number, such as 420 for a row of 500, so the result is capped at the upper limit.
  return std::min(m_Slider.m_Highest, view - content - kEndMargin);
}

bool Shop_UI::IsMirrored() {
  return Localization::CurrentLanguage().isRightToLeft;
}

// Where the strip is mirrored, the pointer's way along it is too, so that the cards follow the finger.
float Shop_UI::DragPointer() {
  const float x = Input::PointerPosition().x;
  return IsMirrored() ? -x : x;
}

// Puts the strip at its start without easing, so that the shop does not open with the strip
// sliding back from where it was left.
void Shop_UI::EvaluateSliderStartPos() {
  m_Slider.Jump(0);
  PlaceStrip(0);
}

void Shop_UI::OnBeginDrag() {
  // Uses the same mirrored pointer as OnDrag, since the travel is measured between the two.
  m_Slider.BeginDrag(DragPointer());
}

void Shop_UI::OnDrag() {
  // The strip cannot be dragged during the tutorial, though the jump buttons still work.
  if (!CPlayerData::m_HasFinishedTutorial) return;
  const float x = DragPointer();
  // On a screen 2200 wide the factor is 2, on one 1100 wide it is 1. The limit is worked out anew
  // each time, as it depends on the mode and the layout.
  m_Slider.Jump(m_Slider.DragWithin(x, Screen::Width() / kDragScale, LowestPosX(), m_Slider.m_Highest));
  PlaceStrip(m_Slider.m_Target);
}

void Shop_UI::OnPressLearnMoreWarhulkLink() {
  const std::string& page = Settings::Get("licensorPage");
  // Checked again here because the button's visibility was settled only once, when it was wired.
  if (!page.empty()) Application::OpenUrl(page);
}

}  // namespace clank
