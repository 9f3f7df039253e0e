/*
 * Waits in a coroutine before hiding or destroying an object, and switches a list of objects
 * together, skipping empty references.
 */
#include "battle/helpers/Lifetimes.h"

namespace clank {

TimedStep DeactivateAfterTime::DelayDeactivate() {
  co_await Wait(m_Timer);
  Node().SetActive(false);
}

TimedStep DestroyAfterTime::DelayDestroy() {
  co_await Wait(1);
  Node().Destroy();
}

void DampingActivateListener::SetChildrenActive(bool active) const {
  for (const Ref<GameObject>& child : m_ChildList) {
    if (child) child->SetActive(active);
  }
}

}  // namespace clank
