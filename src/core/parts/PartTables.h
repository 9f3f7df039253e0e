#pragma once

#include "core/parts/ContentTable.h"
#include "core/parts/PartRows.h"

namespace clank {

struct BasePartDataStruct;

/// Every part model, from content/tables/parts. Row i is model i, and row 0 stands for an empty slot.
struct PartTables {
  /// The weapons. Row 0 is the bare fist.
  static ContentTable<WeaponDataStruct> m_Data;
  static ContentTable<CoreDataStruct> m_CoreData;
  static ContentTable<HeadDataStruct> m_HeadData;
  static ContentTable<ArmDataStruct> m_ArmData;
  static ContentTable<LegDataStruct> m_LegData;
  static ContentTable<ChipDataStruct> m_ChipData;

  /// The row of a part's model, or null when its kind has no table.
  static const PartRow* RowOf(const BasePartDataStruct& part);
  /// The same, and null for a weapon too.
  static const ArmourRow* ArmourRowOf(const BasePartDataStruct& part);

  /// Reads every table now, so that a mistake shows at launch. Throws a ContentError.
  static void LoadPartTables();
};

}  // namespace clank
