#pragma once

#include <cstdint>

#include "core/framework/CSingleton.h"
#include "core/parts/ECrateType.h"

namespace clank {

struct CEventPlayer_GameDataFinishLoaded;

/// The reminders that call a player back, through the device's notification centre. Each has a fixed id, so scheduling
/// one again replaces it. None is scheduled while the player has notifications switched off.
class PushNotificationManager final : public CSingleton<PushNotificationManager> {
 public:
  /// Asks the device for permission, once a run.
  static void RegisterNotification();

  // All times are whole seconds from now.
  static void PushNotiCrate(std::int64_t crateOpenTime, ECrateType crateType);
  static void PushNotiUGCrate(std::int64_t crateOpenTime, ECrateType crateType);
  static void PushNotiFreeCrate(std::int64_t crateOpenTime);
  static void PushNotiChampionshipReset(float resetTime);
  /// Only while the long-absence reward has been paid at most four times.
  static void PushLongTimeOffline(std::int64_t waitTime);

  static void CancelCratePush();
  static void CancelUGCratePush();
  static void CancelFreeCratePush();
  static void CancelChampionshipResetPush();
  static void CancelLongTimeOfflinePush();
  /// Cancels everything scheduled, but only once permission was asked for in this run.
  static void CancelAllPush();

  /// Permission has been asked for in this run.
  static inline bool m_RegisteredPush = false;

 private:
  void Awake() override;
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
};

}  // namespace clank
