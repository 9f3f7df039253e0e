/*
 * Ties a listener's place on the event bus to the time its component is enabled.
 */
#include "core/framework/Behaviour.h"

#include "core/framework/CEventManager.h"

namespace clank {

void Behaviour::ListenWhileEnabled(const EventDelegate& listener) {
  WhileEnabled([listener] { CEventManager::AddListener(listener); },
               [listener] { CEventManager::RemoveListener(listener); });
}

}  // namespace clank
