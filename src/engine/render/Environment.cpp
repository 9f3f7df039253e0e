/*
 * Replaces whatever atmosphere an earlier Visual left in the list.
 */
#include "engine/render/Environment.h"

#include "engine/render/DrawList.h"

namespace clank {

void Environment::Draw(DrawList& list) const {
  list.atmosphere = m_Atmosphere;
}

}  // namespace clank
