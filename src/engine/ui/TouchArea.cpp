/*
 * Lists a touch area for hit tests only while it is enabled.
 */
#include "engine/ui/TouchArea.h"

#include "engine/ui/Pointer.h"

namespace clank {

void TouchArea::OnEnable() {
  Pointer::Get().Add(*this);
}

void TouchArea::OnDisable() {
  Pointer::Get().Remove(*this);
}

}  // namespace clank
