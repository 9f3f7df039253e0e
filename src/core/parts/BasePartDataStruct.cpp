/*
 * Creates parts and answers what a part is: its model, name, stars and tier. A part has a separate
 * model field for each kind, and VisitModel picks the one that m_PartType names, so the kind must
 * be set before the model is written or read. Names and descriptions come from the part's row in
 * PartTables, with a translated fallback when there is no row.
 */
#include "core/parts/BasePartDataStruct.h"

#include "core/parts/PartTables.h"
#include "core/parts/Saturating.h"
#include "engine/base/Enum.h"
#include "engine/text/Localization.h"

namespace clank {
namespace {

/// Calls `visit` with the field that holds the model of the part's kind, and says whether there is one.
template <class Part, class Visit>
bool VisitModel(Part& part, Visit visit) {
  switch (part.m_PartType) {
    case EPartSlot::Head:
      visit(part.m_HeadIndex);
      return true;
    case EPartSlot::Core:
      visit(part.m_CoreIndex);
      return true;
    case EPartSlot::Arm:
      visit(part.m_ArmIndex);
      return true;
    case EPartSlot::Leg:
      visit(part.m_LegIndex);
      return true;
    case EPartSlot::Weapon:
      visit(part.m_WeaponIndex);
      return true;
    case EPartSlot::Chip:
      visit(part.m_ChipIndex);
      return true;
    default:
      return false;
  }
}

}  // namespace

PartPtr MakePart(EPartSlot kind, int model) {
  auto part = std::make_shared<BasePartDataStruct>();
  part->m_PartType = kind;
  // The visitor is a template because each field has its own enumeration, which also decides
  // whether the number is valid.
  VisitModel(*part, [model]<class E>(E& field) { field = EnumFromInt<E>(model).value_or(E::None); });
  return part;
}

int BasePartDataStruct::ModelIndex() const {
  int index = 0;
  VisitModel(*this, [&index](auto model) { index = static_cast<int>(model); });
  return index;
}

bool BasePartDataStruct::IsEmptyPart() const {
  bool isEmpty = m_PartType == EPartSlot::None;
  // Overwrites the first answer only for kinds with a model field. Another kind that is not None
  // counts as filled.
  VisitModel(*this, [&isEmpty]<class E>(E model) { isEmpty = model == E::None; });
  return isEmpty;
}

std::string BasePartDataStruct::GetName() const {
  const PartRow* row = PartTables::RowOf(*this);
  if (!row) return Localization::Translate("Unknown");
  // Chip names are shown as the table has them; other names are keys to translate.
  return m_PartType == EPartSlot::Chip ? row->m_Name : Localization::Translate(row->m_Name);
}

std::string BasePartDataStruct::GetDescription() const {
  const PartRow* row = PartTables::RowOf(*this);
  return Localization::Translate(row && !row->m_Description.empty() ? row->m_Description
                                                                    : Term("No description available"));
}

int BasePartDataStruct::GetStarsAmount() const {
  // A part fresh from MakePart has 0 stars and reads as 1.
  return Clamp(m_StarsAmount, 1, kStarsPerGrade);
}

int BasePartDataStruct::GetRarity() const {
  // Grade 2 with 3 stars gives 3 + 5 * 2 = 13.
  return SaturatingSum(GetStarsAmount(), SaturatingProduct(kStarsPerGrade, m_PartGrade));
}

}  // namespace clank
