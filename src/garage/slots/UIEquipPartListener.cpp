/*
 * Switches a tile between the picture of its part and the prompt of an empty slot.
 */
#include "garage/slots/UIEquipPartListener.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/cards/PartFace.h"
#include "garage/slots/EquipSlots.h"

namespace clank {

void UIEquipPartListener::EvaluatePartImage(const PartPtr& partData, EPartSlot slot) {
  if (slot != EPartSlot::Weapon && slot != EPartSlot::Chip) return;
  const bool isFilled = IsRealPart(partData);
  Find("prompt")->SetActive(!isFilled);
  Find("picture")->SetActive(isFilled);
  if (isFilled) {
    Find<Image>("picture")->SetPicture(PictureOf(*partData));
    Find<Label>("caption")->SetText(partData->GetName());
    ShowRarityGlow(Find<Image>("glow"), *partData);
  } else {
    // The glow must be put out here, since ShowRarityGlow runs only for a real part and a removed
    // part would leave its own behind.
    Find<Label>("caption")->SetTerm(m_DefaultTextBtm);
    Find("glow")->SetActive(false);
  }
}

}  // namespace clank
