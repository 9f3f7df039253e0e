#pragma once

#include "core/parts/BasePartDataStruct.h"
#include "engine/scene/Component.h"

namespace clank {

/// The tile of a weapon or chip slot.
class UIEquipPartListener final : public Component {
 public:
  /// The term is shown under the tile while its slot is empty.
  explicit UIEquipPartListener(std::string defaultTextBtm) : m_DefaultTextBtm(std::move(defaultTextBtm)) {}

  /// `slot` is Weapon or Chip. Any other kind changes nothing.
  void EvaluatePartImage(const PartPtr& partData, EPartSlot slot);

 private:
  std::string m_DefaultTextBtm;
};

}  // namespace clank
