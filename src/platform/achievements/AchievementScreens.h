#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace clank {

// What the stand-in game service shows. Each lies above every scene and outlives level changes.

/// A banner that tells of an achievement the moment it is completed.
class AchievementBanner final : public Component {
 public:
  static void Show(const std::string& title);

 private:
  void Update() override;

  int m_FramesLeft = 0;
};

/// Every achievement, a page at a time, with those completed marked.
class AchievementList final : public Component {
 public:
  static void Open(std::function<void()> closed);

 private:
  void Awake() override;
  void ShowPage(int page);
  void Close();

  std::function<void()> m_Closed;
  int m_Page = 0;
};

}  // namespace clank
