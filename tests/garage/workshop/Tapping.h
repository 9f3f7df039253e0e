#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/UiInspector.h"
#include "fixtures/Profiles.h"
#include "support/Launch.h"
#include "support/Pointing.h"

namespace clank::test {

/// Only the managers, for a test that loads its own screen.
inline void LaunchVeteran() {
  StartHost();
  InstallProfile("veteran");
  Launch();
}

/// Fails the test unless a player could tap it.
inline void TapOn(const Component& screen, std::string_view name) {
  RunFrames(1);
  const std::optional<VisibleElement> element = UiInspector::Inspect(*screen.Find(name));
  ASSERT_TRUE(element && element->IsTappable()) << name;
  ClickAt(element->tapPoint.value_or(Vec2{0}));
}

inline std::string TextOf(const Component& screen, std::string_view name) {
  return screen.Find<Label>(name)->Text();
}

inline bool Shows(const Component& screen, std::string_view name) {
  return screen.Find(name)->IsActiveInHierarchy();
}

}  // namespace clank::test
