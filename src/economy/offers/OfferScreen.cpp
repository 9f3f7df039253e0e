/*
 * Shows or hides one offer's panel; opening it also records that offer as the running one in the
 * player's data and flags the main menu as inactive.
 */
#include "economy/offers/OfferScreen.h"

#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Label.h"

namespace clank {

void OfferScreen::OpenScreen(const std::string& discountPrice, const std::string& originalPrice) {
  CPlayerData::m_IsEnableSpecialOffer = true;
  CPlayerData::m_SpecialOfferIndex = m_OfferScreenIndex;
  GameInstance::m_MainMenuIsActive = false;
  if (!discountPrice.empty()) m_DiscountedPrice_Text->SetText(discountPrice);
  if (!originalPrice.empty()) m_OriginalPrice_Text->SetText(originalPrice);
  m_ScreenGrp->SetActive(true);
}

void OfferScreen::CloseScreen() {
  // The running offer stays set, so closing ends only the display.
  GameInstance::m_MainMenuIsActive = true;
  m_ScreenGrp->SetActive(false);
}

}  // namespace clank
