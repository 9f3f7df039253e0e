/*
 * Loads the sample layouts into the scene of a running host and reads back where things stand and
 * which texts they show. The tests resize the window, hide, move or destroy objects and switch the
 * language, then call host.Step() where the layout has to catch up before it is read. The closing
 * tests check which faults throw and which are logged, and load the layouts outside the theme
 * folder one after another.
 */
#include "engine/ui/Layout.h"

#include <gmock/gmock.h>

#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Content.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiInspector.h"
#include "support/ExpectedErrors.h"
#include "support/Frames.h"

namespace clank::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class LayoutTest : public testing::Test {
 protected:
  Vec2 PlaceOf(std::string_view name) { return board.Find(name)->Position(); }
  std::vector<std::string> TextsOf(std::string_view name) { return UiInspector::Inspect(*board.Find(name))->texts; }

  // Declared before board because members are initialised in this order: the host has to exist
  // when Layout::Load fills the scene.
  Host host;
  GameObject& board = Layout::Load(Scene::Level(), "samples/Board");
};

TEST_F(LayoutTest, ItemsFollowTheWindowAlongEachAxisThatCodeHasNotMoved) {
  const Ref<GameObject> corner = board.Find("corner");
  EXPECT_EQ(corner->Position(), Vec3(1820, 1030, 0));
  // Local positions count from the centre, here (960, 540): 1820 - 960 = 860 and 1030 - 540 = 490.
  EXPECT_EQ(corner->LocalPosition(), Vec3(860, 490, 0));

  host.Resize(2560, 1080);
  host.Step();
  // The distance of 100 to the right edge is kept: 1820 of 1920 becomes 2460 of 2560.
  EXPECT_EQ(PlaceOf("corner"), Vec2(2460, 1030));

  // Moves x alone; y goes back in unchanged, so that axis still counts as untouched and follows
  // the window.
  corner->SetLocalPosition({0, corner->LocalPosition().y, 0});
  host.Resize(1024, 768);
  host.Step();
  // A 4:3 window keeps the width of 1920 and grows in height to 1920 * 768 / 1024 = 1440, so y is
  // 1440 - 50 = 1390. The x set by code stays on the centre, 960.
  EXPECT_EQ(PlaceOf("corner"), Vec2(960, 1390));
}

TEST_F(LayoutTest, RowsAndColumnsRearrangeWithoutDrawing) {
  const float tail = PlaceOf("tail").x;
  board.Find("mark")->SetActive(false);
  host.Step();
  EXPECT_FLOAT_EQ(PlaceOf("tail").x, tail - 50);
  board.Find<Label>("name")->SetText("A much longer name");
  host.Step();
  // Measured from the first place of the tail, so the longer name has to make up the 50 lost with
  // the mark as well.
  EXPECT_GT(PlaceOf("tail").x, tail + 100);

  GameObject& first = Layout::Load(*board.Find("list"), "samples/Card");
  GameObject& second = Layout::Load(*board.Find("list"), "samples/Card");
  host.Step();
  EXPECT_EQ(first.Position(), Vec3(1530, 730, 0));
  EXPECT_EQ(second.Position(), Vec3(1530, 430, 0));
  first.Destroy();
  host.Step();
  // The second card moves into the place that the destroyed one had.
  EXPECT_EQ(second.Position(), Vec3(1530, 730, 0));
}

TEST_F(LayoutTest, ARowThatChangedInsideAHiddenLayoutIsRightWhenShown) {
  const Ref<GameObject> group = board.Find("group");
  GameObject& inner = Layout::Load(*group, "samples/Board");
  host.Step();
  // Read while the group is still hidden, so the row has to be laid out even then for the
  // difference of 50 to hold.
  const float tail = inner.Find("tail")->Position().x;
  inner.Find("mark")->SetActive(false);
  host.Step();
  group->SetActive(true);
  host.Step();
  EXPECT_FLOAT_EQ(inner.Find("tail")->Position().x, tail - 50);
}

TEST_F(LayoutTest, AnItemKeepsItsSizeInOtherLayoutsAndOutlivesThem) {
  GameObject& holder = board.Find("strip")->CreateChild("holder");
  GameObject& card = Layout::Load(holder, "samples/Card");
  const Ref<GameObject> visitor = board.Find("shrunk");
  const Ref<GameObject> name = card.Find("name");
  visitor->SetParent(card);
  name->SetParent(board);
  host.Step();

  holder.Destroy();
  // The visitor is still under the holder's card when Destroy is called; taking it out before the
  // next step has to be enough to save it.
  visitor->SetParent(board);
  host.Resize(2560, 1080);
  host.Step();
  EXPECT_EQ(visitor->GetComponent<UiElement>()->Size(), Vec2(400, 400));
  EXPECT_EQ(name->GetComponent<UiElement>()->Size().x, 260);
  EXPECT_THAT(UiInspector::Inspect(*name)->texts, ElementsAre("Part"));
}

TEST_F(LayoutTest, SwitchesThrownInAHiddenGroupHoldWhenItIsShown) {
  const Ref<Label> note = board.Find<Label>("note");
  EXPECT_FALSE(note->Node().IsActive());
  // IsActive tells an object's own switch: this one reads true although the group above it is
  // hidden.
  EXPECT_TRUE(board.Find("flash")->IsActive());

  note->Node().SetActive(true);
  note->SetEnabled(false);
  board.Find("group")->SetActive(true);
  host.Step();
  EXPECT_THAT(TextsOf("note"), IsEmpty());
  // The text is back at once, without a step in between.
  note->SetEnabled(true);
  EXPECT_THAT(TextsOf("note"), ElementsAre("Note"));
}

TEST_F(LayoutTest, ClipsRunOnGameTimeAndRestartWhenShownAgain) {
  const Ref<GameObject> group = board.Find("group");
  const Ref<UiClip> clip = board.Find<UiClip>("flash");
  group->SetActive(true);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(clip->Progress(), 0.5f);

  group->SetActive(false);
  group->SetActive(true);
  // At speed 0 the second that follows adds nothing. The result of 0.25 also proves the restart,
  // since going on from 0.5 would give 0.75.
  clip->SetSpeed(0);
  RunSeconds(1);
  clip->SetSpeed(1);
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(clip->Progress(), 0.25f);
  clip->Play("Shake");
  EXPECT_EQ(clip->Progress(), 0);
}

TEST_F(LayoutTest, TermsFollowTheLanguageAndTextsFromCodeStay) {
  board.Find<Label>("name")->SetTerm("Sample_Greeting");
  EXPECT_THAT(TextsOf("middle"), ElementsAre("Hello, pilot"));
  Localization::SetCurrentLanguageCode("de");
  host.Step();
  EXPECT_THAT(TextsOf("middle"), ElementsAre("Grüß dich & los"));
  EXPECT_THAT(TextsOf("name"), ElementsAre("Grüß dich & los"));

  // Setting a text drops the term; otherwise the change back to English would bring "Hello, pilot"
  // again.
  board.Find<Label>("middle")->SetText("Mine");
  Localization::SetCurrentLanguageCode("en");
  host.Step();
  EXPECT_THAT(TextsOf("middle"), ElementsAre("Mine"));
}

TEST_F(LayoutTest, FaultsNameTheirFile) {
  EXPECT_THAT([&] { Layout::Load(board, "samples/Absent"); },
              ThrowsMessage<ContentError>(HasSubstr("ui/samples/Absent.qml")));
  EXPECT_THAT([&] { board.Find<Image>("tail"); },
              ThrowsMessage<std::exception>(AllOf(HasSubstr("ui/samples/Board.qml"), HasSubstr("tail"))));
  // A missing picture does not throw but is logged, so the log is captured from here on.
  const ExpectedErrors log;
  board.Find<Image>("mark")->SetPicture("ui/icons/absent.svg");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ui/icons/absent.svg")));
}

TEST_F(LayoutTest, EveryLayoutLoadsAndGoesWithoutAWarning) {
  for (const std::string& path : Content::List("ui", ".qml")) {
    if (path.starts_with("ui/theme/")) continue;
    SCOPED_TRACE(path);
    // Turns a path into the name that Load takes: "ui/samples/Board.qml" becomes
    // "samples/Board.qml", and the next line cuts the extension.
    const std::string_view inFolder = std::string_view(path).substr(path.find('/') + 1);
    Layout::Load(Scene::Level(), inFolder.substr(0, inFolder.rfind('.'))).Destroy();
    host.Step();
  }
}

}  // namespace
}  // namespace clank::test
