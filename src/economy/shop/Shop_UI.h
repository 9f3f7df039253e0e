#pragma once

#include <optional>
#include <vector>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/events/ShopEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/ECrateType.h"
#include "core/parts/GameMode.h"
#include "frontend/input/DragStrip.h"

namespace clank {

class Button;
class CGameMode;
class Image;
class Label;
class MainMenuMasterUI;
class TuningInfo;

/// The shop of the main menu, for both game modes: crates and coins for gems, the store's products, the free crate on
/// its timer, the running special offer, the instant-crate trial's notices, the reward of a licensed robot and, in the
/// underground, the secret vendor. It stays enabled while hidden, so that its timers and markers run.
class Shop_UI final : public Behaviour {
 public:
  static constexpr double kFreeCrateWaitTime = 21600;
  static constexpr double kSpecialOfferWaitTime = 86400;
  static constexpr double kVendorItemResetWaitTime = 3600;

  // Controls
  void OpenScreen();
  void CloseScreen();
  void OnPressShopUIButton(int index);
  void OnPressBuyButton(int index);
  void BuyGemSet(int index);
  void CloseAllConfirmScreen(bool noSFX);
  void OpenFreeCrateUpgradeScreen();
  void CloseFreeCrateUpgradeScreen();
  void OnPressWatchAdForFreeCrateUpgrade();
  void CloseInstantCrateActivatedScreen();
  void CloseInstantCrateExpiredScreen();
  void WantToGetPermanentInstantCrate();
  void SliderJumpToStart();
  void SliderJumpToEnd();
  void EvaluateSliderStartPos();
  void OnBeginDrag();
  void OnDrag();
  void OnPressLearnMoreWarhulkLink();
  /// Opens the special offer that is running again.
  void OnPressSpecialOfferButton();

  // The vendor's controls
  void UpdateUGSpecialItemUIScreen(int index);
  void OnPressBuyUGSpecialVendorItem();

  /// The coin price of a vendor part.
  static int VendorPriceOf(const BasePartDataStruct& part);
  /// A countdown as the shop shows it, the hours taken modulo `hourModulo`.
  static std::string CountdownText(double secondsLeft, int hourModulo);

  // Set by the level
  /// Both modes' menus; only the current mode's answers.
  std::vector<Ref<MainMenuMasterUI>> m_MainMenus;
  /// The menus' markers that the free crate is ready or an offer runs.
  Ref<GameObject> m_TimerReachedMainMenuImage, m_TimerReachedMainMenuImageUG;
  Ref<CGameMode> m_GameModeController;
  /// How far the strip goes, when its layout cannot tell.
  float& m_MinPosX = m_Slider.m_Lowest;
  float& m_MaxPosX = m_Slider.m_Highest;

  // State, open to tests
  EGameMode m_GameMode = EGameMode::BASE;
  bool m_FinishLoading = false;
  bool m_HasReachedTime = false;
  bool m_IsUpgradeFreeCrate = false;
  bool m_EnableSpecialOffer = false;
  bool m_PurchasedPartsThatUnlock = false;
  /// The strip's target, where it is on the way there, and where the pointer was.
  float& m_PosX = m_Slider.m_Target;
  float& m_LerpPosX = m_Slider.m_Shown;
  float& m_LastPosX = m_Slider.m_LastPointer;

  // The vendor's state
  PartList m_UGSpecialItemList;
  std::vector<int> m_UGSpecialItemShopButtonPriceList;
  int m_UGSpecialItemShopCurrentIndex = 0;
  PartPtr m_UGSpecialItemShopCurrentItem;
  int m_UGSpecialItemShopCurrentPrice = 1000000;
  bool m_HasVendorItemResetReachedTime = false;

 private:
  void Awake() override;
  void Update() override;

  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void Playfab_OnGetPlayerTagsSuccess(const CFabEvent_GetPlayerTagsSuccess& event);
  void CPlayer_OnPurchasedSpecialOfferIAPSuccess(const CEventPlayer_PurchasedSpecialOfferIAPSuccess& event);
  void CPlayer_OnActivateFreeInstantCrate(const CEventPlayer_ActivateFreeInstantCrate& event);
  void CPlayer_OnFreeInstantCrateExpired(const CEventPlayer_FreeInstantCrateExpired& event);
  void CPlayer_OnFinishedNimbusWatchAd(const CEventPlayer_FinishedNimbusWatchAd& event);
  void CPlayer_OnPurchasedWarhulk(const CEventPlayer_PurchasedWarhulk& event);

  void FindControls();
  void WireControls();
  void FreeCrateCountdown();
  void SpecialOfferCountdown();
  void StopSpecialOffer();
  void BuyCrateForGems(int price, ECrateType crate, int spendingEvent);
  void ShowStoreProduct(bool isOwned, const std::vector<Ref<Button>>& buttons, const std::vector<Ref<Label>>& prices,
                        const std::string& storePrice);
  void ShowArrows(bool isShown);
  void ShowMenuMarkers(bool isShown);
  void PlaceStrip(float x);
  float LowestPosX() const;
  static bool IsMirrored();
  static float DragPointer();
  TimedStep UpgradeFreeCrate();

  // The vendor (its own file)
  void RefreshVendor();
  void VendorCountdown();
  void RollVendorSlot(int slot);
  void EvaluateVendorAvailability();
  void DrawVendorSlot(int slot);

  Ref<GameObject> m_ScreenGroup, m_SliderGrp, m_SliderGrpBASE, m_SliderGrpUG;
  Ref<GameObject> m_InstantCrateShopGrp, m_InstantCrateShopGrpUG, m_RemoveAdsShopGrp, m_RemoveAdsShopGrpUG;
  Ref<GameObject> m_FreeCrateNormalGrp, m_FreeCrateUpgradeGrp, m_FreeCrateUpgradeScreenGrp;
  Ref<GameObject> m_WorkshopText, m_BlackmarketText;
  std::vector<Ref<GameObject>> m_ShopConfirmUIList, m_UGShopConfirmUIList;
  Ref<GameObject> m_TimerReachedShopImage;
  Ref<Button> m_FreeCrateButton, m_InstantCrateButton, m_InstantCrateButtonUG, m_RemoveAdsButton, m_RemoveAdsButtonUG;
  Ref<Button> m_WarhulkSkyWardenBuyButtonBase, m_WarhulkSkyWardenBuyButton, m_WarhulkBronzeOathBuyButtonBase,
      m_WarhulkBronzeOathBuyButton;
  Ref<Label> m_InstantCratePriceText, m_InstantCratePriceTextUG, m_RemoveAdsPriceText, m_RemoveAdsPriceTextUG,
      m_WarhulkSkyWardenPriceText, m_WarhulkBronzeOathPriceText;
  std::vector<Ref<Label>> m_GemSetPriceText, m_GemSetPriceTextUG;
  Ref<Label> m_TimerText, m_SpecialOfferTimerText;
  Ref<GameObject> m_SpecialOfferButton, m_SpecialOfferRemoveTimeImg, m_SpecialOfferCrateImg, m_SpecialOfferGemImg;
  Ref<GameObject> m_InstantCrateActivatedScreen, m_InstantCrateExpiredScreen, m_InstantCrateArrow,
      m_UGInstantCrateArrow;

  // The vendor's controls
  std::vector<Ref<Image>> m_UGSpecialItemShopButtonImageList;
  std::vector<Ref<Button>> m_UGSpecialItemShopButtonList, m_UGSpecialItemShopInfoButtonList;
  std::vector<Ref<Label>> m_UGSpecialItemShopButtonPriceTextList;
  std::vector<Ref<Image>> m_UGSpecialItemShopButtonTuneRarityGlowImageList;
  Ref<Label> m_UGSpecialItemShop_ItemPrice;
  Ref<TuningInfo> m_UGSpecialItemShop_TuningInfo;
  Ref<Label> m_VendorItemTimerText, m_VendorItemTimerText2;
  DragStrip m_Slider{.m_Lowest = -2850, .m_Highest = -785};
  std::optional<float> m_StripOriginX;
  Ref<GameObject> m_Strip;
};

}  // namespace clank
