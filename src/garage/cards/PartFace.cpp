/*
 * Looks up a layout's items once, in the constructor, and rewrites them from a part's data on each
 * Show call. The value rows are the exception: they are found by name each time, below a group
 * that a layout may leave out. Rarity picks the tint of both the glow and the tuning badge.
 */
#include "garage/cards/PartFace.h"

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

// A tune level of 3 reads as 15%.
constexpr int kPercentPerTuneLevel = 5;

Color RarityColor(const BasePartDataStruct& part) {
  return ColorSet_ScriptableObject::m_StarColorList[part.m_PartRarity];
}

}  // namespace

void ShowIfPresent(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

// The tint is set even when the glow is hidden, so a glow reused for another part never keeps the
// old colour.
void ShowRarityGlow(const Ref<Image>& glow, const BasePartDataStruct& part) {
  glow->Node().SetActive(part.m_PartRarity != EPartRarity::Common);
  glow->SetTint(RarityColor(part));
}

std::string PictureOf(const BasePartDataStruct& part) {
  return PartImage_ScriptableObject::PictureOf(part.m_PartType, part.ModelIndex());
}

PartFace::PartFace(const GameObject& root)
    : m_NameText(root.Find<Label>("name")),
      m_PartImage(root.Find<Image>("picture")),
      m_StarUI(root.Find("stars")->AddComponent<StarUI>()),
      m_TuneBG(root.Find<Image>("tune")),
      m_TuneImage(root.Find<Image>("tuneIcon")),
      m_TuneText(root.Find<Label>("tuneText")),
      m_TuneRarityGlowImage(root.Find<Image>("glow")),
      m_Values(root.TryFind("values")) {}

// An empty picture name leaves the picture that was there before. The star count passed on
// includes the grade: 2 stars at grade 1 make 2 + kStarsPerGrade.
void PartFace::ShowIdentity(const BasePartDataStruct& part, int stars) const {
  m_NameText->SetText(part.GetName());
  if (const std::string picture = PictureOf(part); !picture.empty()) m_PartImage->SetPicture(picture);
  m_StarUI->SetStarUIAmount(part.m_GameMode, stars + kStarsPerGrade * part.m_PartGrade, part.m_PartGrade,
                            part.m_IsExtraStarSkill);
}

// The glow comes first because it depends on rarity alone, so an untuned part can still have one.
// Everything after the early return needs a real tuning type.
void PartFace::ShowTuning(const BasePartDataStruct& part, bool isShort) const {
  ShowRarityGlow(m_TuneRarityGlowImage, part);
  m_TuneBG->Node().SetActive(part.m_TuneType != ETuneType::None);
  if (part.m_TuneType == ETuneType::None) return;

  m_TuneBG->SetTint(RarityColor(part));
  m_TuneImage->SetPicture(PartImage_ScriptableObject::m_TuneTypeImageList[part.m_TuneType]);
  // Energy tuning gives the rarity's number as it is, while the other types give a percentage from
  // the tune level.
  const std::string amount = part.m_TuneType == ETuneType::Energy
                                 ? std::to_string(static_cast<int>(part.m_PartRarity))
                                 : std::to_string(part.m_TuneLevel * kPercentPerTuneLevel) + "%";
  const char* term = Text_ScriptableObject::m_TuneTypeText.at(static_cast<std::size_t>(part.m_TuneType));
  // At 15%, the short badge reads "15%" and the long one the translated tuning name, then " +
  // 15%".
  m_TuneText->SetText(isShort ? amount : Localization::Format("%1 + %2", {Localization::Translate(term), amount}));
}

void PartFace::ShowValues(const BasePartDataStruct& part, bool isEnergySigned) const {
  if (!m_Values) return;
  // Each row's text is worked out and set even if the row is then hidden, so a layout with a
  // "values" group must have all the rows.
  const auto show = [this](const char* row, bool isShown, std::string text) {
    const Ref<Label> label = m_Values->Find<Label>(row);
    label->Node().SetActive(isShown);
    label->SetText(std::move(text));
  };
  const EPartSlot kind = part.m_PartType;
  const bool isWeapon = kind == EPartSlot::Weapon;
  const bool isShield = part.GetWeaponType() == EWeaponType::Shield || part.GetWeaponType() == EWeaponType::ENShield;
  // A weapon that draws 40 reads "-40" when signed. A core gets no sign, and a head's energy row
  // is hidden below.
  const std::string sign = isEnergySigned && kind != EPartSlot::Core ? "-" : "";
  show("hp", !isWeapon, FormatThousands(part.GetHPTotal()));
  show("damage", isWeapon && !isShield, FormatThousands(part.GetAtkPowerTotalBasedOnWeight(0)));
  show("shield", isWeapon && isShield, FormatThousands(part.GetShieldPowerTotalBasedOnWeight()));
  show("energy", kind != EPartSlot::Head, sign + std::to_string(part.GetEnergyTotal(true)));
  show("chipSlots", kind == EPartSlot::Head, std::to_string(part.GetChipSlotAmount()));
}

}  // namespace clank
