/*
 * Posts pointer input at fixed points of the sample board and compares the events that its touch
 * areas report, in order. A Recorder on the board collects them as short texts, and Take hands
 * them over and starts afresh. Other tests put no input in and ask UiInspector which area a point
 * hits, or what covers an element. Scene changes that the pointer or the inspector must notice are
 * mostly followed by a frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiInspector.h"
#include "support/ExpectedErrors.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

using testing::ElementsAre;

// The centre of the board, where the button "middle" lies; other items are moved here to compete
// with it.
constexpr Vec2 kMiddle{960, 540};
constexpr Vec2 kCorner{1900, 1050};
constexpr Vec2 kFirst{100, 100};
constexpr Vec2 kNowhere{1200, 100};

// Sits on the board and serves as both the owner of the handlers and the log that they write to.
struct Recorder final : Component {
  void Note(const std::string& event) { events.push_back(event); }
  // Empties the list as it returns it, so each expectation sees just what happened since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  void Watch(const std::string& name) {
    const Ref<TouchArea> area = Find<TouchArea>(name);
    // The text is built now and kept with the handler, so Note receives for example "enter middle"
    // when the event comes.
    area->OnEnter(this, &Recorder::Note, "enter " + name);
    area->OnExit(this, &Recorder::Note, "exit " + name);
    area->OnPress(this, &Recorder::Note, "press " + name);
    area->OnRelease(this, &Recorder::Note, "release " + name);
    area->OnClick(this, &Recorder::Note, "click " + name);
  }

  std::vector<std::string> events;
};

class PointerTest : public testing::Test {
 protected:
  // The host has to run before the layout is loaded into its scene. Load puts the Recorder on the
  // board's root, from where Watch finds areas by name.
  PointerTest() {
    StartHost();
    board = Layout::Load<Recorder>(Scene::Level(), "samples/Board");
  }

  static std::string HitAt(Vec2 point) {
    const Ref<TouchArea> area = UiInspector::HitTest(point);
    // An empty name stands for a point that hits nothing.
    return area ? area->Node().Name() : "";
  }

  Ref<Recorder> board;
};

TEST_F(PointerTest, HitsFollowPoseClippingAndSiblingOrder) {
  EXPECT_EQ(HitAt({350, 100}), "second");
  EXPECT_EQ(HitAt({250, 100}), "strip");
  EXPECT_EQ(HitAt({450, 100}), "") << "clipped away";
  EXPECT_EQ(HitAt({290, 480}), "shrunk");
  EXPECT_EQ(HitAt({310, 480}), "") << "a nameless item's scale counts";

  const Ref<GameObject> corner = board->Find("corner");
  corner->SetPosition({kMiddle, 0});
  EXPECT_EQ(HitAt(kMiddle), "corner");
  // As the first sibling the corner is drawn and hit below the middle, although both cover the
  // same point.
  corner->SetSiblingIndex(0);
  EXPECT_EQ(HitAt(kMiddle), "middle");
  corner->SetLocalScale({4, 1, 1});
  // In the corner's own units the point is 390 / 4 = 97.5 from its centre, so it is inside only
  // because of the scale.
  EXPECT_EQ(HitAt(kMiddle + Vec2(390, 0)), "corner");
  corner->SetLocalScale(Vec3(0));
  // A scale of zero leaves no area. It must not turn into one that takes in far points either.
  EXPECT_EQ(HitAt(kNowhere), "");
  board->Find<Button>("middle")->SetEnabled(false);
  // A disabled button is no target, and the corner above this point still has no size.
  EXPECT_EQ(HitAt(kMiddle), "");
}

TEST_F(PointerTest, APopupCoversLowerLayersWhereverItIsInTheTree) {
  GameObject& question = Layout::Load(Scene::Level(), "samples/Question");
  // First in the tree would mean lowest among siblings; the pop-up still wins because its layer
  // counts before that order.
  question.SetSiblingIndex(0);
  EXPECT_EQ(HitAt(kCorner), "screenGroup");
  EXPECT_FALSE(UiInspector::Inspect(*board->Find("corner"))->IsTappable());
  EXPECT_TRUE(UiInspector::Inspect(*question.Find("yes"))->IsTappable());

  question.Find("screenGroup")->SetActive(false);
  EXPECT_EQ(HitAt(kCorner), "corner");
}

// A card of another screen over the middle of an element covers it; one of its own screen, a veil or a dimmer does not.
TEST_F(PointerTest, ACardOfAnotherScreenCoversWhatIsBelowIt) {
  const auto coverOf = [](const Ref<GameObject>& object) {
    // The cover is looked up for the middle of the element that Inspect describes.
    const Ref<TouchArea> cover = UiInspector::CoverOf(*UiInspector::Inspect(*object));
    return cover ? cover->Node().Name() : "";
  };
  const Ref<GameObject> middle = board->Find("middle");
  const Ref<GameObject> own = Layout::Load(*board->Find("corner"), "samples/Card");
  own->SetPosition({kMiddle, 0});
  RunFrames(1);
  EXPECT_EQ(coverOf(middle), "");

  const Ref<GameObject> other = Layout::Load(Scene::Level(), "samples/Card");
  // Shifted by 100, the card still lies over the centre of the middle button.
  other->SetPosition({kMiddle + Vec2(100, 0), 0});
  RunFrames(1);
  EXPECT_EQ(coverOf(middle), "card");
  EXPECT_EQ(coverOf(board->Find("corner")), "");
  other->Find<Image>("card")->SetTint({1, 1, 1, 0.5f});
  EXPECT_EQ(coverOf(middle), "") << "a veil";
  other->SetSiblingIndex(0);
  // Opaque again, so that the order of siblings alone explains why it no longer covers.
  other->Find<Image>("card")->SetTint({1, 1, 1, 1});
  EXPECT_EQ(coverOf(middle), "") << "behind the board";

  Layout::Load(Scene::Level(), "samples/Question");
  RunFrames(1);
  EXPECT_EQ(coverOf(middle), "") << "a pop-up's dimmer";
}

TEST_F(PointerTest, AFingerThatDropsElsewhereReleasesBeforeItExits) {
  board->Watch("middle");
  board->Watch("corner");
  PressAt(kMiddle);
  MoveTo(kCorner);
  // The lift is posted on its own and the leave follows with no frame asked for in between. The
  // release goes to the pressed button although the finger is over the corner, and neither of them
  // gets a click.
  Input::Post({.type = InputEvent::EType::PointerUp, .position = kCorner});
  Send({.type = InputEvent::EType::PointerLeave});
  EXPECT_THAT(board->Take(), ElementsAre("enter middle", "press middle", "exit middle", "enter corner",
                                         "release middle", "exit corner"));
}

TEST_F(PointerTest, AStillPointerExitsWhatIsHiddenOrCoveredButNotForAChild) {
  board->Watch("strip");
  MoveTo({250, 100});
  // The button "first" lies inside the strip, so moving onto it does not leave the strip.
  MoveTo(kFirst);
  EXPECT_THAT(board->Take(), ElementsAre("enter strip"));

  for (const bool isShown : {false, true}) {
    board->Find("window")->SetActive(isShown);
    // No input is sent here: the frame alone has to notice that the area under the resting pointer
    // went or came back.
    RunFrames(1);
  }
  Layout::Load(Scene::Level(), "samples/Question");
  RunFrames(1);
  EXPECT_THAT(board->Take(), ElementsAre("exit strip", "enter strip", "exit strip"));
}

TEST_F(PointerTest, DraggingAStripByAButtonDoesNotClickIt) {
  board->Watch("first");
  board->Find<TouchArea>("strip")->OnBeginDrag(board, &Recorder::Note, "begin");
  board->Find<TouchArea>("strip")->OnDrag(board, &Recorder::Note, "drag");

  PressAt(kFirst);
  // Five units are too little for a drag, so this still counts as a click.
  ReleaseAt(kFirst + Vec2(5, 0));
  EXPECT_THAT(board->Take(), ElementsAre("enter first", "press first", "release first", "click first"));

  PressAt(kFirst);
  MoveTo(kFirst + Vec2(40, 0));
  // Idle frames must send no drags. One for each of these three would make more than the two
  // expected below.
  RunFrames(3);
  ReleaseAt(kFirst);
  EXPECT_THAT(board->Take(), ElementsAre("press first", "begin", "drag", "drag", "release first"));
}

TEST_F(PointerTest, AGreyButtonCoversButNeverClicks) {
  board->Watch("locked");
  board->Watch("middle");
  const Ref<GameObject> locked = board->Find("locked");
  locked->SetPosition({kMiddle, 0});
  ClickAt(kMiddle);
  // No press is recorded for the grey button, and nothing at all reaches the middle one beneath
  // it.
  EXPECT_THAT(board->Take(), ElementsAre("enter locked"));

  locked->GetComponent<Button>()->SetInteractable(true);
  PressAt(kMiddle);
  // Greyed while it is held: the release still arrives, the click does not.
  locked->GetComponent<Button>()->SetInteractable(false);
  ReleaseAt(kMiddle);
  EXPECT_THAT(board->Take(), ElementsAre("press locked", "release locked"));
}

TEST_F(PointerTest, HandlersRunInOrderAndSkipOnlyDestroyedOwners) {
  auto& hidden = Scene::Level().CreateChild("hidden").AddComponent<Recorder>();
  auto& doomed = Scene::Level().CreateChild("doomed").AddComponent<Recorder>();
  const Ref<Button> button = board->Find<Button>("middle");
  // The handlers write to the board, not to their owner. The owner decides only whether the
  // handler runs: an inactive one does not stop it, a destroyed one does.
  button->OnClick(&doomed, [this] { board->Note("doomed"); });
  button->OnClick(&hidden, [this] { board->Note("hidden"); });
  button->OnClick(board, &Recorder::Note, "last");
  hidden.Node().SetActive(false);
  doomed.Node().Destroy();
  ClickAt(kMiddle);
  EXPECT_THAT(board->Take(), ElementsAre("hidden", "last"));
}

TEST_F(PointerTest, AHandlerMayDestroyItsCardOrThrow) {
  const Ref<GameObject> card = Layout::Load(*board->Find("middle"), "samples/Card");
  board->Watch("middle");
  // The handler holds its own Ref to the card, which turns empty once the card is destroyed; the
  // expectation below checks this.
  card->Find<TouchArea>("card")->OnRelease(board, [card] {
    card->Destroy();
    throw std::runtime_error("broken");
  });
  const ExpectedErrors log;
  ClickAt(kMiddle);
  EXPECT_FALSE(card);
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("broken")));

  ClickAt(kMiddle);
  // The list was not emptied in between, so it covers both clicks. The first press, release and
  // click went to the card, and the middle got its own only after the card was gone.
  EXPECT_THAT(board->Take(), ElementsAre("enter middle", "press middle", "release middle", "click middle"));
}

}  // namespace
}  // namespace clank::test
