#pragma once

#include "core/parts/BasePartDataStruct.h"
#include "engine/scene/Component.h"

namespace clank {

/// One thing from a crate: a part, or else an amount of coins or gems.
struct GainedItem {
  PartPtr part;
  int amount = 0;
  bool isGem = false;
};

/// The picture, stars and tuning of a gained item, on a tile of the summary or on the big card.
class DisplayTotalPartUI final : public Component {
 public:
  /// Goes on the object of a GainedItemView. The long form of the tuning badge also names what is tuned.
  static DisplayTotalPartUI& AddTo(GameObject& view, bool isLongForm);

  void Display(const GainedItem& item) const;

 private:
  void DisplayItemGained(const BasePartDataStruct& part) const;
  void EvaluateTuning(const BasePartDataStruct& part) const;

  bool m_IsLongForm = false;
};

}  // namespace clank
