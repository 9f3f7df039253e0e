#pragma once

#include <cstdint>

#include "economy/crates/ECrateType.h"

namespace clank {

/// The reminders that call a player back. There is no notification service yet, so none is scheduled.
class PushNotificationManager {
 public:
  static void RegisterNotification() {}

  /// Both are in seconds from now.
  static void PushNotiChampionshipReset(float /*resetTime*/) {}
  static void PushLongTimeOffline(std::int64_t /*waitTime*/) {}
  static void PushNotiFreeCrate(std::int64_t /*waitTime*/) {}

  /// The rack's crate is ready in so many seconds.
  static void PushNotiCrate(int /*crateOpenTime*/, ECrateType /*crateType*/) {}
  static void PushNotiUGCrate(int /*crateOpenTime*/, ECrateType /*crateType*/) {}
  static void CancelCratePush() {}
  static void CancelUGCratePush() {}

  static void CancelChampionshipResetPush() {}
  static void CancelLongTimeOfflinePush() {}
  static void CancelFreeCratePush() {}
  static void CancelAllPush() {}
};

}  // namespace clank
