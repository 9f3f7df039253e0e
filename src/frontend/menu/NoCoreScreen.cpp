/*
 * Opens a popup when the event about a missing core arrives, and closes it from either button
 * through the same handler.
 */
#include "frontend/menu/NoCoreScreen.h"

#include "core/events/PartEvents.h"
#include "engine/ui/Button.h"
#include "frontend/widgets/Popups.h"

namespace clank {

void NoCoreScreen::Awake() {
  // Only this group is shown and hidden, so the object itself can stay enabled and hear the next
  // event.
  m_ScreenGroup = Find("screenGroup");
  Find<Button>("cancel")->OnClick(this, &NoCoreScreen::CloseScreen);
  Find<Button>("confirm")->OnClick(this, &NoCoreScreen::CloseScreen);
  ListenWhileEnabled(&NoCoreScreen::CPlayer_OnNoCoreEquipped);
}

void NoCoreScreen::OpenScreen() {
  OpenPopup(m_ScreenGroup);
}

void NoCoreScreen::CloseScreen() {
  ClosePopup(m_ScreenGroup);
}

void NoCoreScreen::CPlayer_OnNoCoreEquipped(const CEventPlayer_NoCoreEquipped& /*event*/) {
  OpenScreen();
}

}  // namespace clank
