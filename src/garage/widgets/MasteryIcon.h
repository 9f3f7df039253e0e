#pragma once

#include "engine/scene/Component.h"

namespace clank {

/// The badge of a pilot who has reincarnated. Goes on the object of a MasteryIcon item.
class MasteryIcon final : public Component {
 public:
  /// Shows another player's level from now on, in place of this player's.
  void SetMastery(int level);
  void ReloadMastery();

  /// Added to the level shown.
  int m_MasteryLevelOffset = 0;

 private:
  void OnEnable() override { ReloadMastery(); }

  bool m_IsNotPlayer = false;
};

}  // namespace clank
