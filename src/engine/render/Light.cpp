/*
 * Point lights pile up in the list, while a key or rim light overwrites the one drawn before it.
 */
#include "engine/render/Light.h"

#include "engine/render/DrawList.h"

namespace clank {

void Light::Draw(DrawList& list) const {
  if (m_Kind == ELight::Point) {
    list.points.push_back({Node().Position(), m_Color, m_Intensity, m_Range});
  } else {
    DrawList::DirectionalLight& light = m_Kind == ELight::Key ? list.key : list.rim;
    light = {Node().Forward(), m_Color, m_Intensity};
  }
}

}  // namespace clank
