/*
 * Hands the outcome of one probe to the event queue; since a failure prompts, PlayFabLogin does
 * not sign in on it.
 */
#include "backend/gateway/Session.h"

#include "backend/events/BackendEvents.h"
#include "core/framework/CEventManager.h"
#include "platform/web/WebApi.h"

namespace clank {

void Session::TestConnectionValid() {
  WebApi::Probe([](bool isReachable) {
    isReachable ? CEventManager::QueueEvent(CFabEvent_ReconnectSuccess{})
                : CEventManager::QueueEvent(CFabEvent_ReconnectLogin{true});
  });
}

}  // namespace clank
