// What the device's services add to the menu: the achievements of the game service, and the special offers that
// are bought through the store.

#include "economy/achievements/AchievementManager.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/OfferScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/settings/Setting_UI.h"
#include "levels/menu/StartLevel.h"

namespace clank {
namespace {

using Handler = void (OfferManager::*)();

// One row holds what AddOffers needs for a panel with prices: the child's name, the offer's index,
// the OfferManager field to fill and the handler of its "take" button. Pointers to members let one
// loop fill a different field for each row.
struct PricedPanel {
  const char* name;
  int offerIndex;
  Ref<OfferScreen> OfferManager::*field;
  Handler take;
};

// The indices match the places in kTimerPanels: "instantLegendOffer" has 4 here and stands at
// place 4 there. 3 is left out because it is a second index for the gem deal, not a panel of its
// own. A changed index must be changed in both tables.
constexpr PricedPanel kPricedPanels[] = {
    {"halfPriceOffer", 0, &OfferManager::m_CrateTimerRemovePromoScreen,
     &OfferManager::OnPressPurchasePromoInstantCrate},
    {"gemDiscountOffer", 1, &OfferManager::m_GemDiscountScreen, &OfferManager::OnPressPurchaseGemDiscount},
    {"gemsLegendOffer", 2, &OfferManager::m_GemDiscountLegendBundleScreen,
     &OfferManager::OnPressPurchaseGemDiscountLegendBundle},
    {"instantLegendOffer", 4, &OfferManager::m_CrateTimerRemoveLegendBundleScreen,
     &OfferManager::OnPressPurchasePromoInstantCrateLegendBundle},
    {"massiveGemsOffer", 5, &OfferManager::m_MassiveGemDiscountScreen,
     &OfferManager::OnPressPurchaseMassiveGemDiscount},
};

// A panel without prices or an offer index. Its field refers to the group itself, where a priced
// panel's refers to an OfferScreen.
struct PlainPanel {
  const char* name;
  Ref<GameObject> OfferManager::*field;
  Handler take;
};

// The first two have their countdowns at places 6 and 7 of kTimerPanels; "discordOffer" is not in
// that table, so no timer is linked for it.
constexpr PlainPanel kPlainPanels[] = {
    {"freeTrialOffer", &OfferManager::m_FreeInstantCrateScreen, &OfferManager::ClaimFreeInstantCratePower},
    {"watchAdOffer", &OfferManager::m_WatchAdForCrateScreen, &OfferManager::OnPressWatchAdForCrate},
    {"discordOffer", &OfferManager::m_DiscordScreen, &OfferManager::OnPressGoToDiscord},
};

// The countdown label of each offer index. The shop reopens the gem deal as 3 too.
constexpr const char* kTimerPanels[OfferManager::kOfferIndexCount] = {
    "halfPriceOffer",     "gemDiscountOffer", "gemsLegendOffer", "gemDiscountOffer",
    "instantLegendOffer", "massiveGemsOffer", "freeTrialOffer",  "watchAdOffer"};

// Puts the OfferManager on the layout's root and links every panel from the tables above. The
// settings screen is found by its name, so it must have been loaded below the root before this.
void AddOffers(StartLevel& start) {
  GameObject& layout = Layout::Load(start.root, "economy/offers/OfferScreens");
  auto& offers = layout.AddComponent<OfferManager>();
  offers.m_AllGroup = layout.Find("allGroup");
  offers.m_OpenCloudSavePrompt.Add(start.root.Find<Setting_UI>("SettingsScreen"),
                                   &Setting_UI::OpenPromptCloudSaveScreen);
  for (const PricedPanel& panel : kPricedPanels) {
    const Ref<GameObject> group = layout.Find(panel.name);
    auto& screen = group->AddComponent<OfferScreen>();
    screen.m_ScreenGrp = group;
    screen.m_DiscountedPrice_Text = group->Find<Label>("discounted");
    screen.m_OriginalPrice_Text = group->Find<Label>("original");
    screen.m_OfferScreenIndex = panel.offerIndex;
    // The dot binds more tightly than the pointer-to-member operator, so panel.field is read first
    // and then picks the member of `offers` to set.
    offers.*panel.field = screen;
    group->Find<Button>("take")->OnClick(&offers, panel.take);
    group->Find<Button>("close")->OnClick(&offers, &OfferManager::CloseScreen);
  }
  for (const PlainPanel& panel : kPlainPanels) {
    const Ref<GameObject> group = layout.Find(panel.name);
    offers.*panel.field = group;
    group->Find<Button>("take")->OnClick(&offers, panel.take);
    group->Find<Button>("close")->OnClick(&offers, &OfferManager::CloseScreen);
  }
  // The place in the list is the offer index. Places 1 and 3 both name "gemDiscountOffer", so they
  // refer to the same label. The list must not be longer than kTimerPanels, which has
  // kOfferIndexCount names.
  for (std::size_t index = 0; index < offers.m_TimerUIList.size(); ++index) {
    offers.m_TimerUIList[index] = layout.Find(kTimerPanels[index])->Find<Label>("timer");
  }
}

}  // namespace

// Each menu gets its own achievements entry, tied to that menu and calling a function that needs
// no AchievementManager object. The offers are added once, for both modes together.
void AddServices(StartLevel& start) {
  for (const StartLevel::Mode& mode : {start.base, start.underground}) {
    mode.menu->Offer("achievements").OnClick(mode.menu.Get(), AchievementManager::ShowAchievementsUI);
  }
  AddOffers(start);
}

}  // namespace clank
