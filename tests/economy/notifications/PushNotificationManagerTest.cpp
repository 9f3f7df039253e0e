/*
 * Checks when reminders are scheduled, replaced and cancelled, and when the reward for a long
 * absence is paid. A fake notification service takes the place of the device's and keeps its lists
 * in memory, while the wall clock is frozen, so due times can be compared exactly. Each test
 * installs the fake first, calls the manager or delivers its load event, then reads what the fake
 * holds.
 */
#include "economy/notifications/PushNotificationManager.h"

#include <gmock/gmock.h>

#include "core/profile/CPlayerData.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "platform/notifications/Notifications.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Serves as both the frozen clock and the zero point of Scheduled(), so expected times read as
// plain delays in seconds.
constexpr double kNow = 1'780'315'200;

// Records what the game asks of the device, and answers as the test says.
struct FakeCentre final : NotificationService {
  void RequestPermission(std::function<void(ENotificationPermission)> answered) override {
    // Counted so that a test can tell a repeated request from a single one; the answer comes back
    // before this call returns.
    ++permissionRequests;
    answered(ENotificationPermission::Allowed);
  }
  ENotificationPermission Permission() const override { return ENotificationPermission::Allowed; }
  void Schedule(const LocalNotification& notification, std::function<void(std::string)> /*done*/) override {
    // An entry with the same id is dropped before the new one is appended, so an id occurs once at
    // most and the latest reminder is at the back.
    std::erase_if(scheduled, [&](const auto& entry) { return entry.id == notification.id; });
    scheduled.push_back(notification);
  }
  void Cancel(std::string_view id) override {
    std::erase_if(scheduled, [&](const auto& entry) { return entry.id == id; });
  }
  void CancelAll() override { scheduled.clear(); }
  void ListScheduled(ListAnswer answer) override { answer(scheduled, ""); }
  void ListDelivered(ListAnswer answer) override { answer(delivered, ""); }
  void RemoveAllDelivered() override { delivered.clear(); }

  std::vector<std::pair<std::string, double>> Scheduled() const {
    std::vector<std::pair<std::string, double>> seen;
    for (const auto& entry : scheduled) seen.emplace_back(entry.title, entry.dueAt - kNow);
    return seen;
  }

  std::vector<LocalNotification> scheduled;
  std::vector<LocalNotification> delivered;
  int permissionRequests = 0;
};

FakeCentre& UseFake() {
  WallClock::SetSource([] { return kNow; });
  auto fake = std::make_unique<FakeCentre>();
  // Taken before ownership moves to the service slot; the reference is good only while this fake
  // stays installed.
  FakeCentre& centre = *fake;
  UseNotificationService(std::move(fake));
  return centre;
}

TEST(PushNotificationManager, SchedulesEachReminderByItsIdAndRules) {
  FakeCentre& centre = UseFake();
  // Crate, free crate and championship reminders come due 180 seconds after the given delay: 100
  // becomes 280. The championship's 59.9 loses its fraction and becomes 239. The long absence
  // reminder keeps its delay unchanged.
  PushNotificationManager::PushNotiCrate(3600, ECrateType::Super);
  PushNotificationManager::PushNotiCrate(100, ECrateType::Legendary);  // Replaces the first.
  PushNotificationManager::PushNotiUGCrate(200, ECrateType::UGSuper);
  PushNotificationManager::PushNotiFreeCrate(300);
  PushNotificationManager::PushNotiChampionshipReset(59.9f);
  PushNotificationManager::PushLongTimeOffline(345'600);
  EXPECT_THAT(centre.Scheduled(),
              ElementsAre(Pair("Normal Crate Unlocked", 280), Pair("Super Underground Crate Unlocked", 380),
                          Pair("Free Crate Ready", 480), Pair("Warhulk Championship Reward", 239),
                          Pair("Ready For Another Round?", 345'600)));
  // A delay of zero still schedules. It replaces the earlier crate reminder, so five entries
  // remain and cancelling the free crate leaves four.
  PushNotificationManager::PushNotiCrate(0, ECrateType::Super);
  EXPECT_EQ(centre.scheduled.back().title, "Super Crate Unlocked");

  // A second cancel finds nothing to cancel.
  PushNotificationManager::CancelFreeCratePush();
  PushNotificationManager::CancelFreeCratePush();
  EXPECT_EQ(centre.scheduled.size(), 4u);
}

TEST(PushNotificationManager, SchedulesNothingWhenSwitchedOffOrAfterFiveRewards) {
  FakeCentre& centre = UseFake();
  CPlayerData::m_LongTimeOfflineRewardCount = 5;
  PushNotificationManager::PushLongTimeOffline(345'600);
  // Back under the limit of five, so only the switch can hold back the next reminder.
  CPlayerData::m_LongTimeOfflineRewardCount = 4;
  CPlayerData::m_EnablePushNotification = false;
  PushNotificationManager::PushLongTimeOffline(345'600);
  PushNotificationManager::PushNotiCrate(10, ECrateType::Normal);
  EXPECT_THAT(centre.scheduled, IsEmpty());
}

TEST(PushNotificationManager, QuittingSwitchedOffCancelsOnlyOncePermissionWasAskedFor) {
  FakeCentre& centre = UseFake();
  PushNotificationManager::PushNotiCrate(10, ECrateType::Normal);
  // Nothing has been registered yet, so this call must leave the reminder in place.
  PushNotificationManager::CancelAllPush();
  EXPECT_EQ(centre.scheduled.size(), 1u);

  PushNotificationManager::RegisterNotification();
  PushNotificationManager::RegisterNotification();
  EXPECT_EQ(centre.permissionRequests, 1);
  // After registering, the same call empties the list and clears the registered flag.
  PushNotificationManager::CancelAllPush();
  EXPECT_THAT(centre.scheduled, IsEmpty());
  EXPECT_FALSE(PushNotificationManager::m_RegisteredPush);
}

TEST(PushNotificationManager, TheLongAbsenceRewardIsPaidInTheMainMenuOnly) {
  FakeCentre& centre = UseFake();
  Scene::RegisterLevel("Start", AddManagers);
  Scene::RegisterLevel("Robot", AddManagers);
  Scene::LoadLevel("Robot");
  Launch();
  // Title and body are empty, so the id alone has to identify the reward.
  const LocalNotification reward{.id = "notif_longtimeOffline", .title = "", .body = "", .dueAt = kNow};
  centre.delivered = {reward};
  PushNotificationManager::PushNotiChampionshipReset(100);
  PushNotificationManager::PushNotiCrate(100, ECrateType::Normal);
  Deliver(CEventPlayer_GameDataFinishLoaded{});
  // In a fight the reward waits, but the two that tell of an absence are cancelled.
  EXPECT_EQ(CPlayerData::m_LongTimeOfflineRewardCount, 0);
  EXPECT_EQ(centre.delivered.size(), 1u);
  EXPECT_EQ(centre.Scheduled().size(), 1u);

  Scene::LoadLevel("Start");
  RunFrames(1);
  Deliver(CEventPlayer_GameDataFinishLoaded{});
  // The first event pays the reward and clears the delivered list, so a second load must not pay
  // again.
  Deliver(CEventPlayer_GameDataFinishLoaded{});
  EXPECT_EQ(CPlayerData::m_LongTimeOfflineRewardCount, 1);
  EXPECT_THAT(centre.delivered, IsEmpty());
}

}  // namespace
}  // namespace clank::test
