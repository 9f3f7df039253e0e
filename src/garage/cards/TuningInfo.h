#pragma once

#include "engine/scene/Component.h"
#include "garage/cards/PartFace.h"

namespace clank {

/// Shows a part that the player does not own, such as one on offer. Its layout is "garage/cards/PartSheet".
class TuningInfo final : public Component {
 public:
  explicit TuningInfo(const GameObject& layout) : m_Face(layout) {}

  void EvaluateStats(const PartPtr& partData);
  void EvaluateTuning(const PartPtr& partData) { m_Face.ShowTuning(*partData, false); }

 private:
  PartFace m_Face;
};

}  // namespace clank
