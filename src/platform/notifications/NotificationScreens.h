#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/notifications/Notifications.h"

namespace clank {

// What the stand-in notification centre shows. Each lies above every scene and outlives level changes.

/// The device's question whether the game may notify, asked once.
class PermissionPrompt final : public Component {
 public:
  static void Open();

 private:
  void Awake() override;
  void Close(bool allowed);
};

/// A banner at the top that tells of notifications that came due; a tap opens the list.
class NotificationBanner final : public Component {
 public:
  static void Show(const std::vector<LocalNotification>& due);

 private:
  void Awake() override;
  void Update() override;
  void Fill(const std::vector<LocalNotification>& due);
  void OpenViewer();

  int m_FramesLeft = 0;
};

/// The list of delivered notifications, each of which the player can dismiss.
class NotificationViewer final : public Component {
 public:
  static void Open();

 private:
  void Awake() override;
  void Fill();
  void Dismiss(std::string id);
  void Close();
};

}  // namespace clank
