/*
 * Asks the server how long the player was away, and whether the championship or the title shot is
 * due for a reset. One time-away question runs at a time, and SetGameStartTimestamp sends nothing
 * during it or before the first answer. The reset checks act only on an answer of true.
 */
#include "backend/gateway/ServerTime.h"

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Requests.h"
#include "core/events/AppEvents.h"
#include "core/framework/CEventManager.h"
#include "core/services/Service.h"
#include "engine/base/Format.h"

namespace clank {
namespace {

constexpr int kRetriesPerRun = 5;

bool isAskingForTimeAway = false;
int retries = 0;

void OnTimeAway(const FunctionResult& result) {
  // Cleared first, as SetGameStartTimestamp below sends nothing while it is set.
  isAskingForTimeAway = false;
  if (result.Logs.empty()) return;
  CEventManager::QueueEvent(CFabEvent_EvaluateTimePassed{ParseInt(result.Logs.front().Message).value_or(0)});
  // The first answer moves nothing, so that a run which never saves does not lose the time.
  ServerTime::SetGameStartTimestamp();
  ServerTime::m_SuccessGetServerTime = true;
}

void OnTimeAwayFailed(const protocol::Error& /*error*/) {
  isAskingForTimeAway = false;
  // The count is never put back, so a run gets five retries in all: a first request that keeps
  // failing is sent six times.
  if (retries >= kRetriesPerRun) return;
  ++retries;
  ServerTime::GetGameStartTimestamp();
}

}  // namespace

void ServerTime::GetGameStartTimestamp() {
  // The sign-in test comes first: signed out, no callback would come to clear the flag, and later
  // calls would all return here.
  if (!Session::PlayerLoginIsValid() || std::exchange(isAskingForTimeAway, true)) return;
  CallServerFunction("GetGameStartTimestamp", {}, OnTimeAway, OnTimeAwayFailed);
}

void ServerTime::SetGameStartTimestamp() {
  if (!isAskingForTimeAway && m_SuccessGetServerTime) CallServerFunction("SetGameStartTimestamp");
}

void ServerTime::GetServerTimestamp() {
  CallServerFunction("GetServerTimestamp", {}, [](const FunctionResult& result) {
    if (!result.ReturnedTrue()) return;
    m_IsChampionshipReset = true;
    Service<NewServerDay>::Get().ChampionshipReset();
  });
}

void ServerTime::SetServerTimestamp() {
  CallServerFunction("SetServerTimestamp");
}

void ServerTime::GetServerTimestampTitleShot() {
  CallServerFunction("GetServerTimestampTitleShot", {}, [](const FunctionResult& result) {
    if (!result.ReturnedTrue()) return;
    m_IsTitleShotReset = true;
    Service<NewServerDay>::Get().TitleShotReset();
  });
}

void ServerTime::SetServerTimestampTitleShot() {
  CallServerFunction("SetServerTimestampTitleShot");
}

}  // namespace clank
