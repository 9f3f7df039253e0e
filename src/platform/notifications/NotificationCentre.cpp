/*
 * Holds scheduled and delivered notifications, and the player's permission, in one state that all
 * NotificationCentre objects and static methods share. Loaded reads it from disk at first use, and
 * methods that change the lists write it back with Save. DeliverDue takes entries whose time has
 * come off the scheduled list; Install runs it once without a banner, then at each resume and
 * input phase. Callbacks go through AnswerNextFrame, and permission requests wait in the state
 * until Answer releases them.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/Layout.h"
#include "platform/notifications/NotificationScreens.h"
#include "platform/notifications/Notifications.h"
#include "platform/services/ServiceQueue.h"
#include "platform/settings/Settings.h"

namespace clank {

// In the namespace of the type, where the library looks for them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, title, body, dueAt)
NLOHMANN_JSON_SERIALIZE_ENUM(ENotificationPermission, {{ENotificationPermission::NotAsked, "notAsked"},
                                                       {ENotificationPermission::Allowed, "allowed"},
                                                       {ENotificationPermission::Denied, "denied"}})

namespace {

constexpr std::string_view kFile = "notifications.json";

struct CentreState {
  ENotificationPermission permission = ENotificationPermission::NotAsked;
  std::vector<LocalNotification> scheduled;
  std::vector<LocalNotification> delivered;
  // Not written to the file. Requests made before the player has answered gather here, and a
  // single Answer serves them all.
  std::vector<std::function<void(ENotificationPermission)>> waitingForAnswer;
  bool isLoaded = false;
};

CentreState state;
std::unique_ptr<NotificationService> service;

void Save() {
  const nlohmann::json json = {
      {"permission", state.permission}, {"scheduled", state.scheduled}, {"delivered", state.delivered}};
  (void)DataDirectory::Write(kFile, json.dump(2));
}

// A settings value can give the answer beforehand, as on a device where the player was asked long ago.
ENotificationPermission PresetAnswer() {
  const std::string& preset = Settings::Get("notificationPermission");
  if (preset == "allow") return ENotificationPermission::Allowed;
  if (preset == "deny") return ENotificationPermission::Denied;
  return ENotificationPermission::NotAsked;
}

CentreState& Loaded() {
  if (state.isLoaded) return state;
  // Set before reading, so a missing file is looked for only once and the defaults stand.
  state.isLoaded = true;
  if (const auto text = DataDirectory::Read(kFile)) {
    try {
      const nlohmann::json json = nlohmann::json::parse(*text);
      json.at("permission").get_to(state.permission);
      json.at("scheduled").get_to(state.scheduled);
      json.at("delivered").get_to(state.delivered);
    } catch (const nlohmann::json::exception&) {
      DataDirectory::SetAside(kFile);
      // A bad field can throw after earlier ones were already filled in, so the whole state starts
      // afresh. The flag stays set, or the next call would read again.
      state = {.isLoaded = true};
    }
  }
  // A stored answer wins over the preset. The preset itself reaches the file only with the next
  // Save.
  if (state.permission == ENotificationPermission::NotAsked) state.permission = PresetAnswer();
  return state;
}

// Tells whether anything was removed, which lets Cancel skip the write when the id was not there.
bool RemoveId(std::vector<LocalNotification>& list, std::string_view id) {
  return std::erase_if(list, [id](const LocalNotification& entry) { return entry.id == id; }) > 0;
}

}  // namespace

NotificationService& Notifications() {
  if (!service) service = std::make_unique<NotificationCentre>();
  return *service;
}

// Null brings back a new NotificationCentre at the next Notifications call, with the same lists,
// since these live outside the object. References obtained earlier do not outlive the change.
void UseNotificationService(std::unique_ptr<NotificationService> replacement) {
  service = std::move(replacement);
}

void NotificationCentre::Install() {
  DeliverDue(false);
  Application::AddPauseListener([](bool paused) {
    if (!paused) DeliverDue(true);
  });
  Scene::Attach(FramePhase::Input, [] { DeliverDue(true); });
}

void NotificationCentre::DeliverDue(bool announce) {
  CentreState& centre = Loaded();
  const double now = WallClock::UtcNow();
  const auto isDue = [now](const LocalNotification& entry) { return entry.dueAt <= now; };
  // This runs in every input phase, so the usual case ends here without copying or writing.
  if (std::none_of(centre.scheduled.begin(), centre.scheduled.end(), isDue)) return;

  std::vector<LocalNotification> due;
  for (const LocalNotification& entry : centre.scheduled) {
    if (isDue(entry)) due.push_back(entry);
  }
  std::erase_if(centre.scheduled, isDue);
  // Earliest first, because the banner reads the last entry as the newest and the viewer walks the
  // delivered list from its end. With times 30, 10 and 20 and now at 25, 10 and 20 move in that
  // order and 30 stays scheduled.
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.dueAt < b.dueAt; });
  const bool isAllowed = centre.permission == ENotificationPermission::Allowed;
  if (isAllowed) {
    for (const LocalNotification& entry : due) {
      // A repeated id replaces its older entry and moves to the end, instead of being listed
      // twice.
      RemoveId(centre.delivered, entry.id);
      centre.delivered.push_back(entry);
    }
  }
  // Needed without permission too: the due entries have left the scheduled list, and unsaved they
  // would be due again at the next launch.
  Save();
  if (isAllowed && announce && Layout::IsAvailable()) NotificationBanner::Show(due);
}

// Refers to the live list, not a copy, so it changes with the next delivery or dismissal.
const std::vector<LocalNotification>& NotificationCentre::Delivered() {
  return Loaded().delivered;
}

void NotificationCentre::Dismiss(std::string_view id) {
  RemoveId(Loaded().delivered, id);
  Save();
}

void NotificationCentre::OpenViewer() {
  NotificationViewer::Open();
}

void NotificationCentre::Answer(bool allowed) {
  CentreState& centre = Loaded();
  // Only the first answer is kept. A later one still releases waiting requests, but with the
  // stored permission.
  if (centre.permission == ENotificationPermission::NotAsked) {
    centre.permission = allowed ? ENotificationPermission::Allowed : ENotificationPermission::Denied;
    Save();
  }
  // The exchange empties the list first, so each request is answered once.
  for (auto& answered : std::exchange(centre.waitingForAnswer, {})) {
    AnswerNextFrame([answered = std::move(answered), permission = centre.permission] { answered(permission); });
  }
}

void NotificationCentre::RequestPermission(std::function<void(ENotificationPermission)> answered) {
  CentreState& centre = Loaded();
  if (centre.permission != ENotificationPermission::NotAsked) {
    AnswerNextFrame([answered = std::move(answered), permission = centre.permission] { answered(permission); });
    return;
  }
  // Queued before the prompt opens, so its answer finds the request. Where no layout is available,
  // the request waits until Answer is called some other way.
  centre.waitingForAnswer.push_back(std::move(answered));
  if (Layout::IsAvailable()) PermissionPrompt::Open();
}

ENotificationPermission NotificationCentre::Permission() const {
  return Loaded().permission;
}

void NotificationCentre::Schedule(const LocalNotification& notification, std::function<void(std::string error)> done) {
  CentreState& centre = Loaded();
  RemoveId(centre.scheduled, notification.id);
  // Permission is judged when the entry falls due, not here, so one scheduled before the player
  // agrees can still be delivered.
  centre.scheduled.push_back(notification);
  Save();
  // During the quit save no frame follows, and the answer is simply not heard.
  if (done) AnswerNextFrame([done = std::move(done)] { done(""); });
}

void NotificationCentre::Cancel(std::string_view id) {
  // The game cancels at every resume and scene load, mostly what is not there.
  if (RemoveId(Loaded().scheduled, id)) Save();
}

void NotificationCentre::CancelAll() {
  Loaded().scheduled.clear();
  Save();
}

void NotificationCentre::ListScheduled(ListAnswer answer) {
  // The list is copied now, so changes made before the next frame do not show in the answer.
  AnswerNextFrame([answer = std::move(answer), list = Loaded().scheduled] { answer(list, ""); });
}

void NotificationCentre::ListDelivered(ListAnswer answer) {
  AnswerNextFrame([answer = std::move(answer), list = Loaded().delivered] { answer(list, ""); });
}

void NotificationCentre::RemoveAllDelivered() {
  Loaded().delivered.clear();
  Save();
}

}  // namespace clank
