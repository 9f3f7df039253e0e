/*
 * Opens links through a fake opener whose answer the test picks, and checks that a notice with the
 * address appears only when the opener refuses. Desktop plays the platform: its constructor
 * installs the notice and the opener, and its destructor clears both handlers so that they do not
 * reach into the next test.
 */
#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInspector.h"
#include "platform/links/LinkNotice.h"
#include "support/Frames.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

struct Desktop {
  bool takesLinks = false;
  int asked = 0;

  Desktop() {
    LinkNotice::Install();
    // The opener holds a pointer to this object, so the destructor has to take it out again.
    Application::SetUrlOpener([this](const std::string& /*url*/) {
      ++asked;
      return takesLinks;
    });
  }
  ~Desktop() {
    Application::SetUrlOpener(nullptr);
    Application::SetUnopenedUrlHandler(nullptr);
  }
};

Ref<GameObject> Notice() {
  return Scene::Persistent().TryFind("LinkNotice");
}

TEST(LinkNotice, ALinkThatNothingCanOpenIsShownToThePlayerUntilClosed) {
  StartHost();
  Desktop desktop;
  desktop.takesLinks = true;
  Application::OpenUrl("https://example.test/privacy");
  RunFrames(1);
  EXPECT_FALSE(Notice());

  desktop.takesLinks = false;
  Application::OpenUrl("https://example.test/privacy");
  RunFrames(1);
  ASSERT_TRUE(Notice());
  EXPECT_EQ(Notice()->Find<Label>("address")->Text(), "https://example.test/privacy");
  EXPECT_EQ(Notice()->Find<Label>("title")->Text(), "No browser");
  const Ref<TouchArea> front = UiInspector::HitTest({200, 200});
  ASSERT_TRUE(front);
  EXPECT_TRUE(UiInspector::Inspect(front->Node())->path.starts_with("LinkNotice"));

  const std::optional<VisibleElement> ok = UiInspector::Inspect(*Notice()->Find("ok"));
  ASSERT_TRUE(ok && ok->IsTappable());
  ClickAt(*ok->tapPoint);
  RunFrames(2);
  EXPECT_FALSE(Notice());
  // The opener is asked for both links, the one it took and the one it refused.
  EXPECT_EQ(desktop.asked, 2);
}

TEST(LinkNotice, AMailShowsOnlyItsAddress) {
  StartHost();
  Desktop desktop;
  // The opener refuses by default. Everything from the question mark on is left out of the notice,
  // while the scheme stays.
  Application::OpenUrl("mailto:help@example.test?subject=Report&body=My%20details");
  RunFrames(1);
  ASSERT_TRUE(Notice());
  EXPECT_EQ(Notice()->Find<Label>("address")->Text(), "mailto:help@example.test");
  EXPECT_EQ(Notice()->Find<Label>("title")->Text(), "No mail program");
}

}  // namespace
}  // namespace clank::test
