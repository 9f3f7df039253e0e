/*
 * Queues announced parts and shows one for each press of the continue button. Closing a card
 * either brings up the next or, once the queue is empty, sends the finish event.
 */
#include "garage/collection/PartUnlockedScreen.h"

#include "core/app/GameInstance.h"
#include "core/assets/PartImage_ScriptableObject.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/widgets/Popups.h"

namespace clank {

void PartUnlockedScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  Find<Button>("continue")->OnClick(this, &PartUnlockedScreen::CloseScreen);
  ListenWhileEnabled(&PartUnlockedScreen::CPlayer_ShowUnlockedPartScreen);
}

void PartUnlockedScreen::CPlayer_ShowUnlockedPartScreen(const CEventPlayer_ShowUnlockedPartScreen& event) {
  // A body is announced again only while its head is locked, so leaving after the first card would lose the rest.
  for (const PartPtr& part : event.m_PartsUnlocked) {
    CPlayerData::AddPartsUnlocked(part->m_PartType, part->ModelIndex());
    m_PartsUnlocked.push_back(part);
  }
  // While a card is open, new parts just wait in the queue for CloseScreen to reach them. An empty
  // announcement with nothing waiting opens nothing and sends no finish event.
  if (m_PartsUnlocked.empty() || m_ScreenGroup->IsActive()) return;
  OpenPopup(m_ScreenGroup);
  ShowNextPart();
}

void PartUnlockedScreen::ShowNextPart() {
  GameInstance::m_MainMenuIsActive = false;
  const BasePartDataStruct& part = *m_PartsUnlocked.front();
  Find<Image>("picture")->SetPicture(PartImage_ScriptableObject::PictureOf(part.m_PartType, part.ModelIndex()));
  Find<Label>("partName")->SetText(part.GetName());
  // Removed last, because `part` refers to what the front entry points at. The queue must not be
  // empty on entry.
  m_PartsUnlocked.pop_front();
}

void PartUnlockedScreen::CloseScreen() {
  GameInstance::m_MainMenuIsActive = true;
  ClosePopup(m_ScreenGroup);
  if (m_PartsUnlocked.empty()) {
    CEventManager::QueueEvent(CEventPlayer_ShowUnlockedPartScreenFinish{});
  } else {
    // Activated directly and not through OpenPopup, so only the closing sound is heard between two
    // cards.
    m_ScreenGroup->SetActive(true);
    ShowNextPart();
  }
}

}  // namespace clank
