#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataDirectory.h"
#include "engine/ui/UiInspector.h"
#include "platform/ads/StandInAdNetwork.h"
#include "support/Frames.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

/// Writes down what an ad tells, in order.
struct Journal {
  std::vector<std::string> heard;

  // The callbacks hold a pointer to this journal, so it must not move or go away while the ad can
  // still call them.
  AdCallbacks Callbacks() {
    return {.loaded = [this] { heard.emplace_back("loaded"); },
            .failedToLoad = [this](const std::string& error) { heard.push_back("failed: " + error); },
            .opened = [this] { heard.emplace_back("opened"); },
            .earnedReward = [this] { heard.emplace_back("earned"); },
            .closed = [this] { heard.emplace_back("closed"); }};
  }
};

// The callbacks go in before the load, so the journals compared later begin with "loaded".
std::shared_ptr<Ad> LoadedAd(EAdFormat format, Journal& journal) {
  std::shared_ptr<Ad> ad = StandInAdNetwork().CreateAd(format, "unit");
  ad->SetCallbacks(journal.Callbacks());
  ad->Load();
  EXPECT_TRUE(RunUntil([&] { return ad->IsLoaded(); }, 3));
  return ad;
}

TEST(AdStandIn, AnswersALoadInALaterFrameAndFailsWithoutFill) {
  StartHost();
  StandInAdNetwork::SetTimes(0, 2);
  Journal journal;
  std::shared_ptr<Ad> ad = StandInAdNetwork().CreateAd(EAdFormat::Rewarded, "unit");
  ad->SetCallbacks(journal.Callbacks());
  ad->Load();
  // Even with a load time of zero, nothing may be heard from inside Load itself.
  EXPECT_TRUE(journal.heard.empty());
  RunFrames(1);
  EXPECT_EQ(journal.heard, std::vector<std::string>{"loaded"});

  // Showing uses it up; without fill the next load fails, and the switch is still off at the next launch.
  ad->Show();
  StandInAdNetwork::SkipShowing();
  RunFrames(2);
  EXPECT_FALSE(ad->IsLoaded());
  StandInAdNetwork::SetFills(false);
  ad->Load();
  RunFrames(2);
  EXPECT_EQ(journal.heard.back(), "failed: no fill");
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_NE(DataDirectory::Read("ads.json")->find("\"fills\": false"), std::string::npos);
}

TEST(AdStandIn, HoldsTheGameUnderItAndCoversEveryScreen) {
  StartHost();
  StandInAdNetwork::SetTimes(0, 2);
  Journal journal;
  const std::shared_ptr<Ad> ad = LoadedAd(EAdFormat::Rewarded, journal);
  // Static because a local class cannot use its function's automatic variables. The test compares
  // it with an earlier reading, so its starting value does not matter.
  static int updates = 0;
  struct Counter final : Component {
    void Update() override { ++updates; }
  };
  Scene::Level().CreateChild("counter").AddComponent<Counter>();
  Scene::RegisterLevel("Beneath", [](GameObject& /*level*/) {});
  RunFrames(1);

  ad->Show();
  // A level change that was about to happen waits for the ad.
  Scene::LoadLevel("Beneath");
  const double shownAt = Time::Now();
  const int updatesBefore = updates;
  RunSeconds(1);
  EXPECT_TRUE(StandInAdNetwork::IsShowing());
  EXPECT_TRUE(Scene::IsHeld());
  EXPECT_EQ(Time::Now(), shownAt);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_NE(Scene::LevelName(), "Beneath");
  // Whatever lies in front at a point away from the ad's own buttons must belong to the ad, or
  // touches would reach the game beneath.
  const Ref<TouchArea> front = UiInspector::HitTest({200, 200});
  ASSERT_TRUE(front);
  EXPECT_TRUE(UiInspector::Inspect(front->Node())->path.starts_with("AdStandIn"));
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"loaded", "opened"}));

  // Together with the first second this passes the two seconds of the showing, which then ends by
  // itself. The reward must be told before the close.
  RunSeconds(1.1f);
  EXPECT_FALSE(Scene::IsHeld());
  RunFrames(2);
  EXPECT_GT(updates, updatesBefore);
  EXPECT_EQ(Scene::LevelName(), "Beneath");
  EXPECT_EQ(journal.heard, (std::vector<std::string>{"loaded", "opened", "earned", "closed"}));
  EXPECT_EQ(StandInAdNetwork::Impressions(), 1);
}

TEST(AdStandIn, SkippingEarnsNothingAndAnInterstitialNeverEarns) {
  StartHost();
  StandInAdNetwork::SetTimes(0, 3);
  for (const EAdFormat format : {EAdFormat::Rewarded, EAdFormat::Interstitial}) {
    Journal journal;
    const std::shared_ptr<Ad> ad = LoadedAd(format, journal);
    ad->Show();
    RunFrames(2);
    // The rewarded ad is skipped before its three seconds are over, while the interstitial runs
    // them out. Both must end with the same list, without "earned".
    if (format == EAdFormat::Rewarded) {
      ClickAt(*UiInspector::Inspect(*Scene::Persistent().Find("skip"))->tapPoint);
    } else {
      RunSeconds(3.1f);
    }
    RunFrames(2);
    EXPECT_EQ(journal.heard, (std::vector<std::string>{"loaded", "opened", "closed"}));
  }
}

TEST(AdStandIn, ACallbackMayReplaceItsOwnAd) {
  StartHost();
  StandInAdNetwork::SetTimes(0, 1);
  std::shared_ptr<Ad> ad = StandInAdNetwork().CreateAd(EAdFormat::Interstitial, "unit");
  int closes = 0;
  // Destroys and replaces the ad while its own closed callback is still running. The replacement
  // gets no callbacks, so the count stays at 1.
  ad->SetCallbacks({.closed = [&] {
    ++closes;
    ad->Destroy();
    ad = StandInAdNetwork().CreateAd(EAdFormat::Interstitial, "unit");
    ad->Load();
  }});
  ad->Load();
  ASSERT_TRUE(RunUntil([&] { return ad->IsLoaded(); }, 2));
  ad->Show();
  StandInAdNetwork::FinishShowing();
  RunFrames(2);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(RunUntil([&] { return ad->IsLoaded(); }, 2));
}

}  // namespace
}  // namespace clank::test
