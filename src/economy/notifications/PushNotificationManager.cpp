/*
 * Schedules local notifications that call the player back, and settles what became of them when
 * the game data has loaded. All scheduling passes through one helper, which checks the player's
 * setting and turns a wait into a due time. On loading, the championship and long-absence
 * reminders are withdrawn, and on the main menu a delivered long-absence reminder is paid with a
 * crate. Core code reaches these functions through the Reminders service at the end.
 */
#include "economy/notifications/PushNotificationManager.h"

#include <cmath>
#include <string>

#include "core/app/LevelName.h"
#include "core/events/AppEvents.h"
#include "core/profile/CPlayerData.h"
#include "core/services/Reminders.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBox.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "platform/notifications/Notifications.h"

namespace clank {
namespace {

// The ids serve for scheduling, cancelling and recognising a delivered reminder. With a changed
// id, the cancel methods would no longer reach a reminder scheduled under the old one.
constexpr std::string_view kCrateId = "notif_crate";
constexpr std::string_view kUGCrateId = "notif_ugcrate";
constexpr std::string_view kFreeCrateId = "notif_freecrate";
constexpr std::string_view kChampionshipResetId = "notif_champReset";
constexpr std::string_view kLongTimeOfflineId = "notif_longtimeOffline";
constexpr std::string_view kCrateBody = "Time to upgrade your robot with new parts!";

/// A reminder comes a little after the thing it tells of, so the player never finds it not quite ready.
constexpr std::int64_t kGraceSeconds = 180;
/// The long-absence reward is paid five times at most.
constexpr int kMostLongTimeOfflineRewards = 4;

// The long-absence reward: a Super crate with extra coins and gems.
constexpr int kRewardLowestCoins = 3000;
constexpr int kRewardCoinsEnd = 5000;
constexpr int kRewardGems = 3;
constexpr int kRewardTier = 1;

void Schedule(std::string_view id, std::string title, std::string_view body, std::int64_t seconds) {
  // Read at the moment of scheduling: switching the setting off does not by itself withdraw a
  // reminder already handed over.
  if (!CPlayerData::m_EnablePushNotification) return;
  const LocalNotification notification{.id = std::string(id),
                                       .title = std::move(title),
                                       .body = std::string(body),
                                       .dueAt = WallClock::UtcNow() + static_cast<double>(seconds)};
  // The outcome is only logged, so callers cannot tell whether the reminder was accepted.
  Notifications().Schedule(notification, [](const std::string& error) {
    if (error.empty()) {
      Log::Info("Request to schedule notification finished successfully.");
    } else {
      Log::Info("Request to schedule notification failed with error. Error: {}", error);
    }
  });
}

// Receives the list of pending reminders. On an error it returns before the cancelling, so the
// reminders stay. Crate reminders are left alone here, since a crate may still be on its way to
// opening.
void CancelScheduled(const std::vector<LocalNotification>& scheduled, const std::string& error) {
  if (!error.empty()) {
    Log::Info("Request for fetch scheduled notifications failed with error. Error: {}", error);
    return;
  }
  // What is still to come from earlier, not scheduled anew.
  for (const LocalNotification& entry : scheduled) Log::Info("Notification still to come: {}", entry.id);
  PushNotificationManager::CancelChampionshipResetPush();
  PushNotificationManager::CancelLongTimeOfflinePush();
}

// Delivery alone earns the reward; whether the player tapped the notification plays no part.
void RewardLongTimeOffline(const std::vector<LocalNotification>& delivered, const std::string& error) {
  if (!error.empty()) return;
  for (const LocalNotification& entry : delivered) {
    if (entry.id != kLongTimeOfflineId) continue;
    // PushLongTimeOffline reads this count. At 4 it still schedules, and the fifth payment makes
    // it 5, after which it schedules no more.
    ++CPlayerData::m_LongTimeOfflineRewardCount;
    CrateBox::GetCrateContent(ECrateType::Super, Random::IntBelow(kRewardLowestCoins, kRewardCoinsEnd), kRewardGems,
                              kRewardTier);
  }
}

}  // namespace

void PushNotificationManager::Awake() {
  // Only the instance that is kept listens, so a duplicate cannot answer the load event a second
  // time.
  if (KeepFirstInstance()) ListenWhileEnabled(&PushNotificationManager::CPlayer_OnGameDataFinishLoaded);
}

void PushNotificationManager::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  if (CPlayerData::m_EnablePushNotification) RegisterNotification();
  Notifications().ListScheduled(CancelScheduled);
  // The reward is a crate for the reveal, which only the main menu has: elsewhere its coins and gems would be lost.
  if (Scene::LevelName() != EnumName(ELevelName::Start)) return;
  // Asked for before the removal below, which takes away the entries the reward is read from.
  Notifications().ListDelivered(RewardLongTimeOffline);
  // Keeps a reminder that was already paid from being found again at the next load.
  Notifications().RemoveAllDelivered();
}

void PushNotificationManager::RegisterNotification() {
  // The exchange returns the old value and sets the flag in one go, so later calls stop here. The
  // flag records that the question was asked, not that permission was granted.
  if (std::exchange(m_RegisteredPush, true)) return;
  Notifications().RequestPermission([](ENotificationPermission permission) {
    Log::Info("Notification access status: {}", EnumName(permission));
    Log::Info("Permission status : {}", EnumName(Notifications().Permission()));
  });
}

// The time is what is left until the crate opens: 3600 s gives a reminder after 3780 s. Any type
// other than Super gets the normal title.
void PushNotificationManager::PushNotiCrate(std::int64_t crateOpenTime, ECrateType crateType) {
  Schedule(kCrateId, crateType == ECrateType::Super ? "Super Crate Unlocked" : "Normal Crate Unlocked", kCrateBody,
           crateOpenTime + kGraceSeconds);
}

void PushNotificationManager::PushNotiUGCrate(std::int64_t crateOpenTime, ECrateType crateType) {
  Schedule(kUGCrateId,
           crateType == ECrateType::UGSuper ? "Super Underground Crate Unlocked" : "Underground Crate Unlocked",
           kCrateBody, crateOpenTime + kGraceSeconds);
}

void PushNotificationManager::PushNotiFreeCrate(std::int64_t crateOpenTime) {
  Schedule(kFreeCrateId, "Free Crate Ready", "Claim the extra parts in workshop!", crateOpenTime + kGraceSeconds);
}

void PushNotificationManager::PushNotiChampionshipReset(float resetTime) {
  // The fraction is dropped after the addition: 59.9 s left becomes 239.9 and then 239.
  const auto seconds = static_cast<std::int64_t>(resetTime + static_cast<float>(kGraceSeconds));
  Schedule(kChampionshipResetId, "Warhulk Championship Reward", "Claim your reward and get ready for the new round!",
           seconds);
}

// Takes the wait as it is, with no grace added, because nothing has to become ready first.
void PushNotificationManager::PushLongTimeOffline(std::int64_t waitTime) {
  if (CPlayerData::m_LongTimeOfflineRewardCount > kMostLongTimeOfflineRewards) return;
  Schedule(kLongTimeOfflineId, "Ready For Another Round?", "Here's a Super Crate to get you going!", waitTime);
}

void PushNotificationManager::CancelCratePush() {
  Notifications().Cancel(kCrateId);
}

void PushNotificationManager::CancelUGCratePush() {
  Notifications().Cancel(kUGCrateId);
}

void PushNotificationManager::CancelFreeCratePush() {
  Notifications().Cancel(kFreeCrateId);
}

void PushNotificationManager::CancelChampionshipResetPush() {
  Notifications().Cancel(kChampionshipResetId);
}

void PushNotificationManager::CancelLongTimeOfflinePush() {
  Notifications().Cancel(kLongTimeOfflineId);
}

void PushNotificationManager::CancelAllPush() {
  // Also clears the flag, so RegisterNotification can ask again later in the run.
  if (!std::exchange(m_RegisteredPush, false)) return;
  Notifications().CancelAll();
  NimbusAnalytic::DebugLog("CancelAllPush");
}

namespace {

struct CoreReminders final : Reminders {
  void RemindOfChampionshipReset(float secondsLeft) override {
    PushNotificationManager::PushNotiChampionshipReset(secondsLeft);
  }
  void RemindOfLongAbsence(std::int64_t seconds) override { PushNotificationManager::PushLongTimeOffline(seconds); }
  // Withdraws just the two kinds this interface can schedule; crate reminders stay.
  void CancelReminders() override {
    PushNotificationManager::CancelChampionshipResetPush();
    PushNotificationManager::CancelLongTimeOfflinePush();
  }
  void CancelAllReminders() override { PushNotificationManager::CancelAllPush(); }
};

// An object at namespace scope, so the service is provided without a call from the manager.
Service<Reminders>::Provider<CoreReminders> providedReminders;

}  // namespace
}  // namespace clank
