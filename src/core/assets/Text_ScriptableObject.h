/*
 * Holds display terms in arrays that are read by number, so an entry's position decides which
 * value it describes. A new entry belongs at the position of its value, not simply at the end.
 */
#pragma once

#include <array>

#include "core/parts/PartEnums.h"
#include "engine/base/Enum.h"
#include "engine/text/Localization.h"

namespace clank {

/// Terms that several screens share. Each is its own English text.
struct Text_ScriptableObject {
  /// By ETuneType.
  static constexpr std::array m_TuneTypeText{Term("No Tuning"),        Term("Energy"),         Term("HP"),
                                             Term("Knockback"),        Term("Spinner Damage"), Term("Blunt Damage"),
                                             Term("Slash Damage"),     Term("Missile Damage"), Term("All Damage"),
                                             Term("Elemental Damage"), Term("Head HP"),        Term("Core HP"),
                                             Term("Arm HP"),           Term("Leg HP"),         Term("Pierce Damage"),
                                             Term("Energy Damage")};
  // Stops the build when a tuning type is added without its text. It compares only the lengths, so
  // two swapped entries would still compile.
  static_assert(m_TuneTypeText.size() == kEnumCount<ETuneType>);

  /// By the fight club's match index.
  static constexpr std::array m_UGFightClubMatchTypesName{Term("Duel"), Term("3 vs 3"), Term("Tag Team"),
                                                          Term("Giant Robot")};
};

}  // namespace clank
