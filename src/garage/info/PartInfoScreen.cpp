#include "garage/info/PartInfoScreen.h"

#include "core/assets/PartImage_ScriptableObject.h"
#include "engine/base/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "garage/cards/PartFace.h"

namespace clank {

void PartInfoScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  Find<Button>("close")->OnClick(this, &PartInfoScreen::CloseScreen);
  CloseScreen();
}

void PartInfoScreen::OpenScreen(const PartPtr& partData) {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  Find<Label>("title")->SetText(partData->GetName());
  Find<Label>("description")->SetText(partData->GetDescription());
  Find<Image>("picture")->SetPicture(PictureOf(*partData));

  const EDamageType damage = partData->GetDamageType();
  Find<Label>("type")->SetTerm(
      std::string(damage != EDamageType::None ? EnumName(damage) : EnumName(partData->m_PartType)));
  Find<Image>("element")->SetPicture(PartImage_ScriptableObject::m_ElementTypeImageList[partData->GetElementType()]);
  for (const EElementType element : EnumValues<EElementType>())
    Find(EnumName(element))->SetActive(element == partData->GetElementType());
}

}  // namespace clank
