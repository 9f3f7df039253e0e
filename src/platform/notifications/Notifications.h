#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace clank {

/// One reminder that the device shows the player at a set time, whether or not the game runs.
struct LocalNotification {
  /// Scheduling another with the same id replaces it.
  std::string id;
  std::string title;
  std::string body;
  /// Seconds since 1970-01-01 00:00 UTC.
  double dueAt = 0;
};

enum class ENotificationPermission { NotAsked, Allowed, Denied };

/// The device's notification centre. Every answer comes in a later frame, never inside the call; an empty error means
/// success.
class NotificationService {
 public:
  using ListAnswer = std::function<void(std::vector<LocalNotification> notifications, std::string error)>;

  virtual ~NotificationService() = default;

  /// Asks the player once, with the device's own prompt; later calls get the remembered answer.
  virtual void RequestPermission(std::function<void(ENotificationPermission)> answered) = 0;
  virtual ENotificationPermission Permission() const = 0;

  virtual void Schedule(const LocalNotification& notification, std::function<void(std::string error)> done) = 0;
  /// Only notifications that are still to come; nothing when there is none with that id.
  virtual void Cancel(std::string_view id) = 0;
  virtual void CancelAll() = 0;

  virtual void ListScheduled(ListAnswer answer) = 0;
  /// The notifications shown and not yet removed, as they are at the time of the call.
  virtual void ListDelivered(ListAnswer answer) = 0;
  virtual void RemoveAllDelivered() = 0;
};

/// The service in use: the stand-in below unless another was set.
NotificationService& Notifications();
void UseNotificationService(std::unique_ptr<NotificationService> service);

/// A notification centre of our own, for a desktop that has none that the game can reach. It keeps its lists in
/// "notifications.json" in the data directory, apart from the profile. Once due, a notification moves to the delivered
/// list, or is dropped when the player has not allowed notifications: at launch and at each resume before the game
/// hears of it, and while the game runs, with a banner that opens the list.
class NotificationCentre final : public NotificationService {
 public:
  /// Delivers what fell due while the game was closed, and follows pauses and frames from now on. For hosts, before
  /// the first level is loaded.
  static void Install();
  /// Opens the list of delivered notifications, where the player can dismiss them. Needs a Host.
  static void OpenViewer();
  /// The player's answer to the permission prompt.
  static void Answer(bool allowed);

  void RequestPermission(std::function<void(ENotificationPermission)> answered) override;
  ENotificationPermission Permission() const override;
  void Schedule(const LocalNotification& notification, std::function<void(std::string error)> done) override;
  void Cancel(std::string_view id) override;
  void CancelAll() override;
  void ListScheduled(ListAnswer answer) override;
  void ListDelivered(ListAnswer answer) override;
  void RemoveAllDelivered() override;

  /// Moves what is due now; a banner tells of it when `announce` is set.
  static void DeliverDue(bool announce);
  static const std::vector<LocalNotification>& Delivered();
  /// The player swiped it away.
  static void Dismiss(std::string_view id);
};

}  // namespace clank
