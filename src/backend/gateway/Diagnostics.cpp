/*
 * Sends one line to a server function through SendRequest, which also logs a failure.
 */
#include "backend/gateway/Diagnostics.h"

#include "backend/gateway/Requests.h"

namespace clank {

void Diagnostics::UpdateOnlineDebugText(const std::string& debugText) {
  SendRequest(protocol::ExecuteCloudScript{"UpdateOnlineDebugText", {{"addText", debugText}, {"canDebug", "1"}}});
}

}  // namespace clank
