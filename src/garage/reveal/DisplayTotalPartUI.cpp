/*
 * Fills one view with a gained item, either a part or a sum of coins or gems. Display switches
 * between the part's widgets and the amount, then hands a part to DisplayItemGained and
 * EvaluateTuning for its picture, stars and tuning badge. The big card is filled anew for each
 * item, so Display also switches off what does not apply.
 */
#include "garage/reveal/DisplayTotalPartUI.h"

#include <fmt/core.h>

#include "core/assets/ColorSet_ScriptableObject.h"
#include "core/assets/PartImage_ScriptableObject.h"
#include "core/assets/Text_ScriptableObject.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/widgets/StarUI.h"

namespace clank {
namespace {

constexpr int kPercentPerTuneLevel = 5;

}  // namespace

DisplayTotalPartUI& DisplayTotalPartUI::AddTo(GameObject& view, bool isLongForm) {
  // StarUI has to be there before the first part is displayed, because DisplayItemGained looks it
  // up.
  view.Find("stars")->AddComponent<StarUI>();
  auto& display = view.AddComponent<DisplayTotalPartUI>();
  display.m_IsLongForm = isLongForm;
  return display;
}

void DisplayTotalPartUI::Display(const GainedItem& item) const {
  Find("partGroup")->SetActive(item.part != nullptr);
  Find("amount")->SetActive(!item.part);
  Find("rarityGlow")->SetActive(item.part && item.part->m_PartRarity != EPartRarity::Common);
  if (item.part) {
    DisplayItemGained(*item.part);
  } else {
    Find<Image>("picture")->SetPicture(item.isGem ? "ui/icons/gem.svg" : "ui/icons/coin.svg");
    Find<Label>("amount")->SetText(FormatThousands(item.amount));
  }
}

void DisplayTotalPartUI::DisplayItemGained(const BasePartDataStruct& part) const {
  Find<Image>("picture")->SetPicture(PartImage_ScriptableObject::PictureOf(part.m_PartType, part.ModelIndex()));
  Find<StarUI>("stars")->ShowPart(part);
  // Blank for other kinds, so that a chip's name does not linger when the next part uses the same
  // view.
  Find<Label>("chipName")->SetText(part.m_PartType == EPartSlot::Chip ? part.GetName() : "");
  EvaluateTuning(part);
}

void DisplayTotalPartUI::EvaluateTuning(const BasePartDataStruct& part) const {
  const Color color = ColorSet_ScriptableObject::m_StarColorList[part.m_PartRarity];
  Find<Image>("rarityGlow")->SetTint(color);
  Find<Image>("tune")->SetTint(color);
  Find("tune")->SetActive(part.m_TuneType != ETuneType::None);
  Find<Image>("tuneIcon")->SetPicture(PartImage_ScriptableObject::m_TuneTypeImageList[part.m_TuneType]);

  // Untuned parts come through here too, so the text table must cover ETuneType::None.
  const char* term = Text_ScriptableObject::m_TuneTypeText.at(static_cast<std::size_t>(part.m_TuneType));
  // An Energy tuning gives the rarity's enum number as a flat bonus. The others give 5 percent per
  // level, so level 3 reads "15%".
  const std::string bonus = part.m_TuneType == ETuneType::Energy
                                ? std::to_string(static_cast<int>(part.m_PartRarity))
                                : fmt::format("{}%", part.m_TuneLevel * kPercentPerTuneLevel);
  // For that level 3 the short form is " + 15%", and the long form puts the translated term in
  // front.
  Find<Label>("tuneText")
      ->SetText(m_IsLongForm ? Localization::Format("%1 + %2", {Localization::Translate(term), bonus}) : " + " + bonus);
}

}  // namespace clank
