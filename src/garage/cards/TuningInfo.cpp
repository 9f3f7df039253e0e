/*
 * Uses the stored star count, unsigned energy and the long tuning badge.
 */
#include "garage/cards/TuningInfo.h"

namespace clank {

void TuningInfo::EvaluateStats(const PartPtr& partData) {
  m_Face.ShowIdentity(*partData, partData->m_StarsAmount);
  m_Face.ShowValues(*partData, false);
  EvaluateTuning(partData);
}

}  // namespace clank
