#pragma once

#include "engine/base/Math.h"

namespace clank {

/// content/ui/theme/Theme.qml, for code that colours things. Needs a Host.
class Theme {
 public:
  /// A colour by its name there, such as "good", "danger" or "legendary".
  static Color ColorOf(const char* name);
  /// Swaps every screen to the underground's palette, or back.
  static void SetUnderground(bool isUnderground);
};

}  // namespace clank
