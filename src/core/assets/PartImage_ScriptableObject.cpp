/*
 * Builds the lists of picture paths and unlock texts for part cards, and finds a part's picture
 * from its kind and model. The paths are formed from enum member names, so renaming a member means
 * renaming its picture file. The unlock texts are copied from the part tables row by row. Each
 * list is handed a function that builds it, not a finished vector.
 */
#include "core/assets/PartImage_ScriptableObject.h"

#include <fmt/format.h>

#include "core/parts/PartTables.h"
#include "engine/base/Enum.h"

namespace clank {
namespace {

using Images = PartImage_ScriptableObject;

template <class E>
std::vector<std::string> FilesNamedFor(std::string_view folder, std::string_view extension) {
  std::vector<std::string> files;
  // No name is skipped, so each path has the same position as its name in kEnumNames.
  for (const std::string_view name : kEnumNames<E>)
    files.push_back(fmt::format("pictures/{}/{}.{}", folder, name, extension));
  return files;
}

template <class E, EPartSlot Kind>
std::vector<std::string> PartPictures() {
  // KnightSword becomes pictures/parts/Weapon/KnightSword.png. The formatted folder lives until
  // the call has returned, and the paths hold copies of it.
  return FilesNamedFor<E>(fmt::format("parts/{}", EnumName(Kind)), "png");
}

// The table is a template argument so that each instance takes no parameters and can be given to a
// List as its builder.
template <auto& Table>
std::vector<std::string> UnlockTexts() {
  std::vector<std::string> texts;
  for (const PartRow& row : Table.Rows()) texts.push_back(row.m_UnlockDescription);
  return texts;
}

}  // namespace

Images::List Images::m_WeaponImageList(PartPictures<EWeapon, EPartSlot::Weapon>);
Images::List Images::m_ChipImageList(PartPictures<EChip, EPartSlot::Chip>);
Images::List Images::m_CoreImageList(PartPictures<ECore, EPartSlot::Core>);
Images::List Images::m_HeadImageList(PartPictures<EHead, EPartSlot::Head>);
Images::List Images::m_ArmImageList(PartPictures<EArm, EPartSlot::Arm>);
Images::List Images::m_LegImageList(PartPictures<ELeg, EPartSlot::Leg>);

Images::List Images::m_WeaponUnlockDescriptionList(UnlockTexts<PartTables::m_Data>);
Images::List Images::m_ChipUnlockDescriptioneList(UnlockTexts<PartTables::m_ChipData>);
Images::List Images::m_CoreUnlockDescriptioneList(UnlockTexts<PartTables::m_CoreData>);
Images::List Images::m_HeadUnlockDescriptioneList(UnlockTexts<PartTables::m_HeadData>);
Images::List Images::m_ArmIUnlockDescriptionList(UnlockTexts<PartTables::m_ArmData>);
Images::List Images::m_LegIUnlockDescriptionList(UnlockTexts<PartTables::m_LegData>);

// A tune for a type of damage has that type's name, and so its icon.
Images::List Images::m_DamageTypeImageList([] { return FilesNamedFor<EDamageType>("stats", "svg"); });
Images::List Images::m_TuneTypeImageList([] { return FilesNamedFor<ETuneType>("stats", "svg"); });
Images::List Images::m_ElementTypeImageList([] { return FilesNamedFor<EElementType>("elements", "svg"); });

std::string Images::PictureOf(EPartSlot kind, int model) {
  constexpr std::pair<EPartSlot, List*> kLists[] = {
      {EPartSlot::Weapon, &m_WeaponImageList}, {EPartSlot::Chip, &m_ChipImageList}, {EPartSlot::Core, &m_CoreImageList},
      {EPartSlot::Head, &m_HeadImageList},     {EPartSlot::Arm, &m_ArmImageList},   {EPartSlot::Leg, &m_LegImageList}};
  for (const auto& [listKind, list] : kLists) {
    // The model is used directly as the index into its own kind's list, and no range check is made
    // here.
    if (listKind == kind) return (*list)[model];
  }
  return {};
}

}  // namespace clank
