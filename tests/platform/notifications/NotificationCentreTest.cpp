/*
 * Schedules local notifications against a clock that the tests control, and checks when they are
 * delivered, listed, cancelled and dismissed. The fixture makes the wall clock the sum of clock
 * and the engine's time: RunSeconds moves it frame by frame, while adding to clock makes it jump,
 * as if time had passed during a pause. Each test answers the permission prompt first, since a
 * refusal means that nothing is delivered.
 */
#include "platform/notifications/Notifications.h"

#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/UiInspector.h"
#include "support/Frames.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

using testing::ElementsAre;

constexpr double kLaunch = 1'780'315'200;

// Keeps what a test adds to it, so due times are built from its current value and not from
// kLaunch.
double clock = kLaunch;

std::vector<std::string> Ids(const std::vector<LocalNotification>& list) {
  std::vector<std::string> ids;
  for (const LocalNotification& entry : list) ids.push_back(entry.id);
  return ids;
}

// Leaves out the time the engine has already run, so after some frames an entry falls due a little
// sooner than the given seconds from the call.
LocalNotification Due(std::string id, double seconds) {
  return {.id = std::move(id), .title = "Title", .body = "Body", .dueAt = clock + seconds};
}

// The answer has to outlast this local centre, because the tests carry on with the service from
// Notifications().
void Answer(bool allowed) {
  NotificationCentre centre;
  centre.RequestPermission([](ENotificationPermission) {});
  RunFrames(1);
  const auto prompt = Scene::Persistent().Find(allowed ? "PermissionPrompt/confirm" : "PermissionPrompt/cancel");
  ClickAt(prompt->Position());
}

// Whatever the game's components see first when they hear of the resume.
struct ResumeWitness final : Component {
  // Copies the ids at the very moment of the resume; anything delivered later would be missing
  // from the copy.
  void OnApplicationPause(bool paused) override {
    if (!paused) deliveredAtResume = Ids(NotificationCentre::Delivered());
  }
  std::vector<std::string> deliveredAtResume;
};

class NotificationCentreTest : public testing::Test {
 protected:
  void SetUp() override {
    WallClock::SetSource([] { return clock + Time::Now(); });
    StartHost();
    NotificationCentre::Install();
  }
  NotificationService& centre = Notifications();
};

TEST_F(NotificationCentreTest, DeliversWhatFellDueBeforeTheGameHearsOfTheResume) {
  Answer(true);
  auto& witness = Scene::Persistent().CreateChild("witness").AddComponent<ResumeWitness>();
  centre.Schedule(Due("a", 100), {});
  centre.Schedule(Due("b", 50), {});
  centre.Schedule(Due("a", 400), {});  // Replaces the first.
  centre.Schedule(Due("c", 1000), {});
  centre.Cancel("c");

  Application::SetPaused(true);
  clock += 500;
  Application::SetPaused(false);
  // After the jump of 500, b (due at 50) and the second a (due at 400) have passed, and c was
  // cancelled. The first a, due at 100, must not turn up as a third entry.
  EXPECT_THAT(witness.deliveredAtResume, ElementsAre("b", "a"));

  // Cancelling touches only what is still to come.
  centre.Cancel("a");
  centre.Schedule(Due("d", 60), {});
  RunSeconds(61);
  EXPECT_THAT(Ids(NotificationCentre::Delivered()), ElementsAre("b", "a", "d"));
  EXPECT_TRUE(UiInspector::Inspect(*Scene::Persistent().Find("banner")));
  EXPECT_NE(DataDirectory::Read("notifications.json").value_or("").find("\"d\""), std::string::npos);
}

TEST_F(NotificationCentreTest, ListsAreTakenAtTheCallAndAnsweredInALaterFrame) {
  Answer(true);
  centre.Schedule(Due("a", 10), {});
  RunSeconds(11);
  std::vector<std::string> listed;
  bool isAnswered = false;
  centre.ListDelivered([&](std::vector<LocalNotification> list, const std::string& error) {
    EXPECT_EQ(error, "");
    listed = Ids(list);
    isAnswered = true;
  });
  // Empties the list between the call and its answer, which must still hold a.
  centre.RemoveAllDelivered();
  EXPECT_FALSE(isAnswered);
  RunFrames(1);
  EXPECT_THAT(listed, ElementsAre("a"));
  EXPECT_TRUE(NotificationCentre::Delivered().empty());
}

TEST_F(NotificationCentreTest, APlayerWhoSaysNoIsAskedOnceAndGetsNothing) {
  Answer(false);
  std::vector<ENotificationPermission> answers;
  centre.RequestPermission([&](ENotificationPermission permission) { answers.push_back(permission); });
  RunFrames(1);
  EXPECT_THAT(answers, ElementsAre(ENotificationPermission::Denied));
  EXPECT_FALSE(Scene::Persistent().TryFind("PermissionPrompt"));

  centre.Schedule(Due("a", 10), {});
  RunSeconds(11);
  EXPECT_TRUE(NotificationCentre::Delivered().empty());
  EXPECT_FALSE(Scene::Persistent().TryFind("banner"));
}

TEST_F(NotificationCentreTest, TheViewerDismissesOneAtATime) {
  Answer(true);
  centre.Schedule(Due("a", 10), {});
  centre.Schedule(Due("b", 20), {});
  RunSeconds(21);
  // A click on the banner opens the viewer, where each row is found by its notification's id.
  ClickAt(Scene::Persistent().Find("banner")->Position());
  RunFrames(2);
  ClickAt(Scene::Persistent().Find("NotificationViewer/rows/a/dismiss")->Position());
  RunFrames(2);
  EXPECT_THAT(Ids(NotificationCentre::Delivered()), ElementsAre("b"));
  EXPECT_THAT(DataDirectory::Read("notifications.json").value_or(""), testing::Not(testing::HasSubstr("\"a\"")));
}

}  // namespace
}  // namespace clank::test
