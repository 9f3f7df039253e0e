#pragma once

#include <array>

#include "core/parts/PartEnums.h"
#include "engine/base/Enum.h"

namespace clank {

/// Terms that several screens share. Each is its own English text.
struct Text_ScriptableObject {
  /// By ETuneType.
  static constexpr std::array m_TuneTypeText{"No Tuning",        "Energy",         "HP",
                                             "Knockback",        "Spinner Damage", "Blunt Damage",
                                             "Slash Damage",     "Missile Damage", "All Damage",
                                             "Elemental Damage", "Head HP",        "Core HP",
                                             "Arm HP",           "Leg HP",         "Pierce Damage",
                                             "Energy Damage"};
  static_assert(m_TuneTypeText.size() == kEnumCount<ETuneType>);

  /// By the fight club's match index.
  static constexpr std::array m_UGFightClubMatchTypesName{"Duel", "3 vs 3", "Tag Team", "Giant Robot"};
};

}  // namespace clank
