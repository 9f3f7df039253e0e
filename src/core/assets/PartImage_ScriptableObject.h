#pragma once

#include <string>

#include "core/parts/ContentTable.h"
#include "core/parts/PartEnums.h"

namespace clank {

/// The pictures, icons and unlock texts on part cards. A picture is its path below content/.
struct PartImage_ScriptableObject {
  using List = ContentTable<std::string>;

  // By model. `clankfray-art pictures` draws these from the models themselves.
  static List m_WeaponImageList;
  static List m_ChipImageList;
  static List m_CoreImageList;
  static List m_HeadImageList;
  static List m_ArmImageList;
  static List m_LegImageList;

  // By model: each row's PartRow::m_UnlockDescription.
  static List m_WeaponUnlockDescriptionList;
  static List m_ChipUnlockDescriptioneList;
  static List m_CoreUnlockDescriptioneList;
  static List m_HeadUnlockDescriptioneList;
  static List m_ArmIUnlockDescriptionList;
  static List m_LegIUnlockDescriptionList;

  // By EDamageType, EElementType and ETuneType.
  static List m_DamageTypeImageList;
  static List m_ElementTypeImageList;
  static List m_TuneTypeImageList;

  /// The picture of a model of one of the six kinds, or "" for any other kind.
  static std::string PictureOf(EPartSlot kind, int model);
};

}  // namespace clank
