/*
 * Fixes the order in which components get their calls through activation, frames, level changes,
 * pauses, quitting and destruction, and the life of timed steps. Probes and NoteAfter() write to
 * one shared list while the tests run frames, and TakeCalls() returns the list and empties it.
 * Where the start-up calls don't matter, a test runs a frame and clears the list before the part
 * it checks.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "support/ExpectedErrors.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::RunFrames;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
  return std::exchange(calls, {});
}

// Notes each call as "<object>.<call>", and then does what the test has set for it.
struct Probe : Component {
  // The call is noted before the reaction, so whatever the reaction sets off comes later in the
  // list. The comparison is with the call alone, without the object's name, and an empty when
  // matches none of them.
  void Note(const std::string& call) {
    calls.push_back(Node().Name() + "." + call);
    if (call == when) then();
  }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnLevelLoaded(std::string_view level) override { Note("Loaded " + std::string(level)); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  std::string when;
  std::function<void()> then;
};

Probe& AddProbe(GameObject& parent, std::string name) {
  return parent.CreateChild(std::move(name)).AddComponent<Probe>();
}

// Objects added below an inactive group get no calls yet, so a test can finish its setup and then
// trigger creation with one SetActive.
GameObject& InactiveGroup() {
  GameObject& group = Scene::Level().CreateChild("group");
  group.SetActive(false);
  return group;
}

TEST(Lifecycle, CreationWaitsForTheFirstActivationAndStartForTheNextFrame) {
  GameObject& group = InactiveGroup();
  Probe& a = AddProbe(group, "a");
  // b's object is active but its component is disabled: it gets Awake, yet neither Enable nor
  // Start.
  AddProbe(a.Node(), "b").SetEnabled(false);
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  group.SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.Enable", "b.Awake"));
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Start", "a.Update"));

  // Awake and Start don't come a second time; switching off and on repeats just Disable and
  // Enable.
  group.SetActive(false);
  group.SetActive(true);
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Disable", "a.Enable", "a.Update"));
}

TEST(Lifecycle, AChildHiddenByItsParentsAwakeIsNotCreated) {
  GameObject& group = InactiveGroup();
  Probe& screen = AddProbe(group, "screen");
  Probe& popup = AddProbe(screen.Node(), "popup");
  screen.when = "Awake";
  // This runs while the group's activation is still on its way down the tree, before popup has had
  // its turn, so popup doesn't even get Awake.
  screen.then = [&] { popup.Node().SetActive(false); };

  group.SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("screen.Awake", "screen.Enable"));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandlesForGood) {
  const Ref<Probe> killer = AddProbe(Scene::Level(), "killer");
  const Ref<Probe> card = AddProbe(Scene::Level(), "card");
  const Ref<Probe> child = AddProbe(card->Node(), "child");
  const Ref<GameObject> rescued = card->Node().CreateChild("frame");
  RunFrames(1);
  calls.clear();

  killer->when = "Update";
  killer->then = [&] {
    // Destroying the card twice must not repeat its calls, and card and child still get this
    // frame's Update. child and killer go as components and the card as an object, and the
    // components' calls come first although the card was destroyed before killer.
    child->Destroy();
    card->Node().Destroy();
    card->Node().Destroy();
    // Once detached, the frame is no longer below the card and outlives it.
    rescued->Detach();
    killer->Destroy();
  };
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("killer.Update", "card.Update", "child.Update", "child.Disable", "child.Destroy",
                                       "killer.Disable", "killer.Destroy", "card.Disable", "card.Destroy"));

  // The new probes may take the places of the destroyed ones, and the old handles must not come to
  // point at them.
  for (int i = 0; i < 8; ++i) AddProbe(Scene::Level(), "reuses a slot");
  EXPECT_FALSE(killer || card || child);
  EXPECT_TRUE(rescued);
  EXPECT_THROW(card->Node(), std::logic_error);
}

TEST(Lifecycle, AStaleHandleIsLoggedAndTheFrameGoesOn) {
  // Must exist before the frame runs, to collect the error that the empty handle raises.
  const test::ExpectedErrors log;
  Probe& careless = AddProbe(Scene::Level(), "careless");
  AddProbe(Scene::Level(), "next");
  careless.when = "Update";
  careless.then = [] { Ref<GameObject>()->Name(); };

  RunFrames(1);
  EXPECT_THAT(log.errors, ElementsAre("Probe on careless: Used an empty Ref<GameObject>"));
  EXPECT_EQ(calls.back(), "next.Update");
}

TEST(Lifecycle, AHeldLevelWaitsAndThenReplacesAllButWhatIsKept) {
  Scene::RegisterLevel("Arena", [](GameObject& level) { AddProbe(level, "new"); });
  AddProbe(Scene::Level(), "old");
  AddProbe(Scene::Level(), "kept").Node().KeepAcrossLevels();

  const LevelLoad load = Scene::PrepareLevel("Arena");
  // A prepared level doesn't replace the current one by itself, however many frames pass.
  RunFrames(5);
  calls.clear();
  // The switch comes at the end of the next frame: old and kept update once more, old goes, and
  // new is created before both survivors hear of the level. new has no Start yet, as that waits
  // for its first frame.
  load.Activate();
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("old.Update", "kept.Update", "old.Disable", "old.Destroy", "new.Awake",
                                       "new.Enable", "kept.Loaded Arena", "new.Loaded Arena"));
  EXPECT_THROW(Scene::LoadLevel("Nowhere"), std::invalid_argument);
}

TEST(Lifecycle, TimeStandsStillInAPauseAndQuitComesOnceAfterTheFrame) {
  Probe& a = AddProbe(Scene::Level(), "a");
  AddProbe(Scene::Level(), "b");
  RunFrames(1);
  calls.clear();

  Application::SetPaused(true);
  RunFrames(10);
  Application::SetPaused(false);
  // The ten paused frames don't count, so the one frame run before the pause is still the total.
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Pause", "b.Pause", "a.Resume", "b.Resume"));

  a.when = "Update";
  a.then = Application::Quit;
  // b still updates in the frame that asks to quit. The two further frames bring neither an Update
  // nor a second Quit.
  RunFrames(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "b.Update", "a.Quit", "b.Quit"));
}

TEST(Lifecycle, ASecondHasFiftyPhysicsSteps) {
  struct Counter : Component {
    void FixedUpdate() override { ++steps; }
    int steps = 0;
  };
  const Counter& counter = Scene::Level().AddComponent<Counter>();
  test::RunSeconds(3);
  EXPECT_EQ(counter.steps, 150);
}

// The parameters are taken by value because the step outlives the call that starts it: the
// coroutine keeps its own copies while it waits, where references to temporaries would dangle.
TimedStep NoteAfter(
    float seconds, std::string note, std::function<void()> then = [] {}) {
  co_await Wait(seconds);
  calls.push_back(note);
  then();
  co_await NextFrame();
  calls.push_back(note + " again");
}

struct Owner : Component {};

Owner& AddOwner() {
  return Scene::Level().CreateChild("owner").AddComponent<Owner>();
}

TEST(TimedSteps, ResumeOnTimeInTheOrderOfTheirDueTimes) {
  Owner& owner = AddOwner();
  owner.StartStep(NoteAfter(0.099f, "second"));
  owner.StartStep(NoteAfter(0.1f, "third"));
  owner.StartStep(NoteAfter(0.09f, "first"));
  // Five frames don't reach 0.09 s and the sixth reaches 0.1 s, so all three fall due together and
  // must be sorted by due time, not by the order of starting.
  RunFrames(5);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("first", "second", "third"));
}

TEST(TimedSteps, DieWithDeactivationOrDestructionButNotWithDisabling) {
  Owner& hidden = AddOwner();
  Owner& destroyed = AddOwner();
  Owner& disabled = AddOwner();
  const auto held = std::make_shared<int>();
  hidden.StartStep(NoteAfter(0.1f, "hidden", [held] {}));
  destroyed.StartStep(NoteAfter(0.1f, "destroyed", [held] {}));
  disabled.StartStep(NoteAfter(0.1f, "disabled"));

  hidden.Node().SetActive(false);
  // Switching the object on again doesn't bring its step back.
  hidden.Node().SetActive(true);
  destroyed.Node().Destroy();
  disabled.SetEnabled(false);
  RunFrames(10);
  EXPECT_THAT(TakeCalls(), ElementsAre("disabled", "disabled again"));
  // Two steps held copies of the pointer; a count of 1 shows that their coroutines were freed and
  // not merely left asleep.
  EXPECT_EQ(held.use_count(), 1);
}

TEST(TimedSteps, MayCancelThemselvesAndOthersOrThrow) {
  const test::ExpectedErrors log;
  Owner& owner = AddOwner();
  // The first step cancels itself, so "hides again" is missing, and also its neighbour that is
  // already due. The one that throws has another owner and still runs.
  owner.StartStep(NoteAfter(0, "hides", [&] { owner.Node().SetActive(false); }));
  owner.StartStep(NoteAfter(0, "due in the same frame"));
  AddOwner().StartStep(NoteAfter(0, "throws", [] { throw std::runtime_error("broken"); }));
  RunFrames(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("hides", "throws"));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace clank
