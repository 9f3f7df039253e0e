/*
 * Keeps the picked cards and their marks in step: a card enters or leaves the list in the same
 * call that flips its mark. Open resets the total, but the caller adds up the prices after each
 * successful Toggle.
 */
#include "garage/screen/PartSelection.h"

#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "garage/cards/PartUI.h"

namespace clank {

bool PartSelection::IsOpen() const {
  return panel->IsActive();
}

void PartSelection::Open() {
  panel->SetActive(true);
  totalGold = 0;
  ShowTotal("");
  ShowAllSelected(false);
}

void PartSelection::Close() {
  // The toggle flips a mark instead of clearing it, so the list may hold only marked cards. Cards
  // that a sale has destroyed are passed over.
  for (const Ref<PartUI>& card : std::exchange(cards, {})) {
    if (card) (*card.*toggleMark)();
  }
  panel->SetActive(false);
}

bool PartSelection::Toggle(PartUI& card, bool ignoreMarked, bool ignoreUnmarked, bool ignoreSFX) {
  const bool isLocked = card.m_PartData->m_IsLocked;
  if (!ignoreSFX) SoundManager::PlayAudio(isLocked ? "SFX_Collect" : "SFX_UIChime3");
  // Selecting all sets ignoreMarked, so cards already picked stay picked.
  if (isLocked || (card.*isMarked ? ignoreMarked : ignoreUnmarked)) return false;

  if (card.*isMarked) {
    std::erase(cards, Ref<PartUI>(card));
    if (cards.empty()) ShowAllSelected(false);
  } else {
    cards.emplace_back(card);
  }
  (card.*toggleMark)();
  return true;
}

void PartSelection::ShowAllSelected(bool isAllSelected) const {
  panel->Find("selectAll")->SetActive(!isAllSelected);
  panel->Find("deselectAll")->SetActive(isAllSelected);
}

void PartSelection::ShowTotal(const char* sign) const {
  panel->Find<Label>("total")->SetText((totalGold == 0 ? "" : sign) + FormatThousands(totalGold));
}

}  // namespace clank
