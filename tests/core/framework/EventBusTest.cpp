/*
 * Tests the timing and order of queued events, then the lifetime of singletons. Listeners append
 * what they receive to the shared list heard, and RunFrames triggers the delivery, so the tests
 * queue first, run frames and then compare the list.
 */
#include <gmock/gmock.h>

#include "core/framework/CEventManager.h"
#include "engine/scene/Application.h"
#include "support/ExpectedErrors.h"
#include "support/Frames.h"

namespace clank {
namespace {

using test::RunFrames;
using testing::ElementsAre;
using testing::IsEmpty;

struct Ping {
  std::string m_Text;
};
struct Pong {};

// Entries are the node's name followed by the text, so "a1" means that listener a received Ping
// "1".
std::vector<std::string> heard;

struct Listener : Behaviour {
  void Awake() override {
    ListenWhileEnabled(&Listener::OnPing);
    ListenWhileEnabled(&Listener::OnPong);
  }
  void OnPing(const Ping& ping) {
    heard.push_back(Node().Name() + ping.m_Text);
    // The action is cleared before it runs, so it happens for one ping only, even when it throws.
    if (const auto action = std::exchange(once, nullptr)) action();
  }
  void OnPong(const Pong&) { heard.push_back(Node().Name() + " pong"); }

  std::function<void()> once;
};

Listener& AddListener(std::string name) {
  return Scene::Level().CreateChild(std::move(name)).AddComponent<Listener>();
}

TEST(EventBus, DeliversLaterInOneOrderAndWhatIsQueuedMeanwhileInTheSameFrame) {
  // Nobody listens yet when this is queued, and the listener added afterwards must not receive it.
  CEventManager::QueueEvent(Ping{"unheard"});
  Listener& a = AddListener("a");
  // Registers a handler that Awake has already registered; "a1" must still appear only once.
  CEventManager::AddListener({&a, &Listener::OnPing});
  a.once = [] { CEventManager::QueueEvent(Ping{"2"}); };
  CEventManager::QueueEvent(Ping{"1"});
  CEventManager::QueueEvent(Pong{});
  EXPECT_THAT(heard, IsEmpty());

  RunFrames(1);
  // Ping "2" is queued during the delivery of "1", so it comes after the waiting Pong but still in
  // this frame.
  EXPECT_THAT(heard, ElementsAre("a1", "a pong", "a2"));
}

TEST(EventBus, ChangesDuringADeliveryCountFromTheNextEvent) {
  Listener& a = AddListener("a");
  Listener& b = AddListener("b");
  // Event 1 still reaches b, although a has just disabled it, and misses the new c. Turning a off
  // and on moves it behind c, hence "c2" before "a2".
  a.once = [&] {
    b.SetEnabled(false);
    AddListener("c");
    a.SetEnabled(false);
    a.SetEnabled(true);
  };
  CEventManager::QueueEvent(Ping{"1"});
  CEventManager::QueueEvent(Ping{"2"});
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("a1", "b1", "c2", "a2"));
}

TEST(EventBus, AThrowingListenerEndsOnlyThatFramesDelivery) {
  const test::ExpectedErrors log;
  AddListener("a").once = [] { throw std::runtime_error("broken"); };
  AddListener("b");
  CEventManager::QueueEvent(Ping{"1"});
  CEventManager::QueueEvent(Ping{"2"});
  RunFrames(1);
  // The throw costs b the first ping, while the second stays queued for the next frame.
  EXPECT_THAT(heard, ElementsAre("a1"));
  RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("a1", "a2", "b2"));
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(EventBus, ABudgetOfNothingDeliversOneEventAFrame) {
  AddListener("a");
  CEventManager::Instance()->m_limitQueueProcessing = true;
  for (const char* text : {"1", "2", "3"}) CEventManager::QueueEvent(Ping{text});
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("a1", "a2"));
}

struct Manager : CSingleton<Manager> {};

TEST(Singleton, IsFoundInTheLevelOrMadeForTheRunAndIsGoneAtQuit) {
  Scene::RegisterLevel("Next", [](GameObject&) {});
  const Ref<Manager> placed = Scene::Level().CreateChild("placed").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), placed);

  Scene::LoadLevel("Next");
  RunFrames(1);
  const Ref<Manager> made = Manager::Instance();
  Scene::LoadLevel("Next");
  RunFrames(1);
  EXPECT_EQ(made->Node().Name(), "(singleton)Manager");

  // After quitting, Instance must return nothing instead of making a new manager.
  Application::QuitNow();
  EXPECT_FALSE(Manager::Instance());
}

}  // namespace
}  // namespace clank
