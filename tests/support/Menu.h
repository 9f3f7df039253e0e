#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInspector.h"
#include "fixtures/Profiles.h"
#include "levels/catalogue/Levels.h"
#include "platform/settings/Settings.h"
#include "support/Launch.h"
#include "support/Pointing.h"
#include "support/Server.h"

// For tests that use the main menu as a player does. A path is as for GameObject::Find, from the top of the level.

namespace clank::test {

inline bool Shows(std::string_view path) {
  return Scene::Level().Find(path)->IsActiveInHierarchy();
}

inline std::string TextOf(std::string_view path) {
  return Scene::Level().Find<Label>(path)->Text();
}

/// Fails the test when the item is hidden, covered or disabled.
inline void Tap(std::string_view path) {
  RunFrames(1);
  const std::optional<VisibleElement> element = UiInspector::Inspect(*Scene::Level().Find(path));
  ASSERT_TRUE(element && element->IsTappable()) << path;
  ClickAt(*element->tapPoint);
  RunFrames(2);
}

/// Launches the game on the built-in server. An empty name is a first launch.
inline void LaunchMenu(std::string_view profile) {
  StartHost();
  Settings::Set("notificationPermission", "allow");  // The device's question would cover the menu.
  Settings::Set("gameServiceSignIn", "accept");
  if (!profile.empty()) InstallProfile(profile);
  StartServer();
  if (!profile.empty()) InstallAccount(profile);
  RegisterLevels();
  Scene::LoadLevel("Start");
  RunFrames(1);
}

inline void WaitForCurtain() {
  ASSERT_TRUE(RunUntil([] { return !Shows("LoadingScreen/screenGroup"); }, 15));
}

inline void OpenMenu(std::string_view profile = "starter") {
  LaunchMenu(profile);
  WaitForCurtain();
}

/// Every address that the game hands to the desktop from now on.
inline const std::vector<std::string>& OpenedUrls() {
  static std::vector<std::string> urls;
  Application::SetUrlOpener([](const std::string& url) {
    urls.push_back(url);
    return true;
  });
  return urls;
}

}  // namespace clank::test
