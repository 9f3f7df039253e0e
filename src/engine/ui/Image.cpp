/*
 * Limits the fill and switches touches through a TouchArea on the same object, which is added if
 * absent even to switch touches off.
 */
#include "engine/ui/Image.h"

#include "engine/ui/TouchArea.h"

namespace clank {

void Image::SetFill(float fill) {
  m_Item.Set("fill", fill > 0 ? Clamp01(fill) : 0.0f);  // 0 of 0 is empty too.
}

void Image::SetTakesTouches(bool takesTouches) {
  Ref<TouchArea> area = Node().GetComponent<TouchArea>();
  if (!area) area = Node().AddComponent<TouchArea>(*m_Element);
  area->SetEnabled(takesTouches);
}

}  // namespace clank
