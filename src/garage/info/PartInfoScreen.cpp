/*
 * Fills and shows the pop-up for one part, from its name and picture to its type and element.
 * Awake hides the group and ties the close button to CloseScreen. Each OpenScreen call rewrites
 * the same widgets, so nothing of the part shown before remains.
 */
#include "garage/info/PartInfoScreen.h"

#include "core/assets/PartImage_ScriptableObject.h"
#include "engine/base/Enum.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "garage/cards/PartFace.h"

namespace clank {
namespace {

/// The kind of damage that a weapon deals, or else the kind of part.
std::string TypeTerm(const BasePartDataStruct& part) {
  // The damage type wins over the slot: a weapon that deals Slash reads "Slash", not "Weapon". A
  // weapon without a damage type that is no shield leaves the switch and gets the name of its
  // slot.
  switch (part.GetDamageType()) {
    case EDamageType::None:
      // A shield of energy only blocks.
      if (part.GetWeaponType() == EWeaponType::Shield || part.GetWeaponType() == EWeaponType::ENShield) {
        return Term("Shield");
      }
      break;
    case EDamageType::Slash:
      return Term("Slash");
    case EDamageType::Blunt:
      return Term("Blunt");
    case EDamageType::Spinner:
      return Term("Spinner");
    case EDamageType::Pierce:
      return Term("Pierce");
    // Keys of the garage's texts, which say how they read in English.
    case EDamageType::Missle:
    case EDamageType::EnergyWeapon:
      return std::string(EnumName(part.GetDamageType()));
  }
  if (part.m_PartType == EPartSlot::Chip) return Term("Chip");
  return std::string(EnumName(part.m_PartType));
}

}  // namespace

void PartInfoScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  Find<Button>("close")->OnClick(this, &PartInfoScreen::CloseScreen);
  // Needs m_ScreenGroup, so it comes after the Find above.
  CloseScreen();
}

void PartInfoScreen::OpenScreen(const PartPtr& partData) {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  Find<Label>("title")->SetText(partData->GetName());
  Find<Label>("description")->SetText(partData->GetDescription());
  Find<Image>("picture")->SetPicture(PictureOf(*partData));

  Find<Label>("type")->SetTerm(TypeTerm(*partData));
  Find<Image>("element")->SetPicture(PartImage_ScriptableObject::m_ElementTypeImageList[partData->GetElementType()]);
  // Each element has an object named after its enum value, and just the matching one stays on.
  for (const EElementType element : EnumValues<EElementType>())
    Find(EnumName(element))->SetActive(element == partData->GetElementType());
}

}  // namespace clank
