#include <gtest/gtest.h>

#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/ShopEvents.h"
#include "core/profile/CPlayerData.h"
#include "economy/ads/AppodelAdManager.h"
#include "economy/ads/InterstitialAdListener.h"
#include "modes/championship/Championship.h"
#include "platform/ads/StandInAdNetwork.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

/// An ad network that never fills, and counts the loads of each unit.
class EmptyNetwork final : public AdNetwork {
 public:
  /// It answers at once, which the game must survive too.
  class EmptyAd final : public Ad, public std::enable_shared_from_this<EmptyAd> {
   public:
    explicit EmptyAd(int& loads) : m_Loads(loads) {}
    void Load() override {
      const std::shared_ptr<EmptyAd> self = shared_from_this();  // The answer may replace it.
      ++m_Loads;
      if (const auto failed = Callbacks().failedToLoad) failed("no fill");
    }
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override {}

   private:
    int& m_Loads;
  };

  void Initialize(bool /*hasConsent*/) override {}
  std::shared_ptr<Ad> CreateAd(EAdFormat /*format*/, const std::string& unitId) override {
    return std::make_shared<EmptyAd>(loads[unitId]);
  }

  static inline std::map<std::string, int> loads;
};

AppodelAdManager& StartAds() {
  StartHost();
  StandInAdNetwork::SetTimes(0.5, 1);
  AppodelAdManager& ads = *AppodelAdManager::Instance();
  CEventManager::Instance();
  return ads;
}

TEST(Ads, TheFirstRewardedAdComesAt9Point5SecondsAndPaysItsIndexOnce) {
  AppodelAdManager& ads = StartAds();
  std::vector<CEventPlayer_FinishedNimbusWatchAd>& rewards = Heard<CEventPlayer_FinishedNimbusWatchAd>();
  RunSeconds(9.4f);
  AppodelAdManager::ShowAd(1);
  RunFrames(2);
  EXPECT_FALSE(StandInAdNetwork::IsShowing());
  // The player hears that there is none yet.
  EXPECT_TRUE(Scene::Persistent().Find("NoAdNotice/screenGroup")->IsActiveInHierarchy());

  RunSeconds(1);
  AppodelAdManager::ShowAd(1);
  ASSERT_TRUE(StandInAdNetwork::IsShowing());
  StandInAdNetwork::FinishShowing();
  RunFrames(3);
  ASSERT_EQ(rewards.size(), 1U);
  EXPECT_EQ(rewards[0].m_AdIndex, 1);

  // The cool-down: a second reward within 1 s is dropped, and a show request changes nothing.
  ads.HandleUserEarnedReward();
  AppodelAdManager::ShowAd(3);
  RunFrames(2);
  EXPECT_EQ(rewards.size(), 1U);
  EXPECT_EQ(ads.m_NimbusAdIndex, 1);
  RunSeconds(1);
  EXPECT_TRUE(ads.m_CanGetAdReward);
  EXPECT_TRUE(StandInAdNetwork::IsInitialized());
}

TEST(Ads, FailedLoadsRotateThroughTheUnitsThenBackOff) {
  AdNetwork::Use(std::make_unique<EmptyNetwork>());
  AppodelAdManager& ads = StartAds();
  ads.m_AdmobRewardedIDList = {"first", "last"};
  ads.CreateAndLoadRewardedAd();
  // The first load of each unit, then five more rounds of the last: seven in all.
  EXPECT_EQ(EmptyNetwork::loads["first"], 1);
  EXPECT_EQ(EmptyNetwork::loads["last"], 6);
  EXPECT_TRUE(ads.m_RefreshRewardAdFail);
  ads.HandleRewardedAdLoadFailed("no fill");
  EXPECT_EQ(EmptyNetwork::loads["last"], 6);

  // The interstitials stop likewise, after which each show request makes one attempt.
  ads.m_AdmobInterstittialIDList = {"break1", "break2"};
  ads.RequestInterstitial();
  EXPECT_EQ(EmptyNetwork::loads["break1"] + EmptyNetwork::loads["break2"], 7);
  AppodelAdManager::ShowInterstitialAd();
  EXPECT_EQ(EmptyNetwork::loads["break2"], 7);
}

struct Player {
  int age, rank, purchases, adsWatched;
  bool hasFinishedTutorial;
  double sinceLastAd;
};

void Become(const Player& player) {
  GameInstance::m_PlayerAge = player.age;
  CPlayerData::m_PlayerRank = player.rank;
  CPlayerData::m_TotalIAPPurchaseCount = player.purchases;
  CPlayerData::m_TotalWatchAdCount = player.adsWatched;
  CPlayerData::m_HasFinishedTutorial = player.hasFinishedTutorial;
  CPlayerData::ShowIntAdTimePassed = player.sinceLastAd;
}

TEST(InterstitialRule, ShowsOnlyToEstablishedPlayersWhoNeverBought) {
  StartAds();
  const struct {
    Player player;
    bool shows;
    double timerAfter;
  } cases[] = {
      {{0, 2, 0, 0, true, 100}, false, 0},     // Not established: the interval is held at 0.
      {{0, 8, 0, 0, true, 61}, true, 0},       // Rank 8 waits the longest interval, 60 s.
      {{0, 8, 0, 0, true, 60}, false, 60},     // Not more than 60 s.
      {{4, 1, 0, 0, true, 31}, true, 0},       // Four days old: 30 s.
      {{1, 3, 0, 0, true, 61}, true, 0},       //
      {{4, 20, 1, 0, true, 500}, false, 500},  // Any purchase ever.
      {{4, 20, 0, 0, false, 500}, false, 500},
  };
  for (const auto& c : cases) {
    Become(c.player);
    GameInstance::m_ShowingInterstitialAd = false;
    InterstitialAdListener::ForceShowAd();
    EXPECT_EQ(GameInstance::m_ShowingInterstitialAd, c.shows) << c.player.age << " " << c.player.rank;
    EXPECT_EQ(CPlayerData::ShowIntAdTimePassed, c.timerAfter) << c.player.age << " " << c.player.rank;
    GameInstance::m_DoInterstitialAdCheck = false;
  }
  Become({0, 8, 0, 0, true, 61});
  Championship::m_ChampionshipInstantWin = true;
  InterstitialAdListener::ForceShowAd();
  EXPECT_EQ(CPlayerData::ShowIntAdTimePassed, 61);
}

TEST(InterstitialRule, TheMenuShowsOneThatAFightAskedForAndItCountsAsAWatchedAd) {
  StartAds();
  InterstitialAdListener::Instance();
  std::vector<CEventPlayer_FinishedWatchAd>& watched = Heard<CEventPlayer_FinishedWatchAd>();
  RunSeconds(8);
  Become({0, 8, 0, 0, true, 61});
  GameInstance::m_CurrentSceneIndex = FightType::kMainMenu;
  Deliver(CEventPlayer_GameDataFinishLoaded{});
  EXPECT_FALSE(StandInAdNetwork::IsShowing());
  GameInstance::m_DoInterstitialAdCheck = true;
  Deliver(CEventPlayer_GameDataFinishLoaded{});
  ASSERT_TRUE(StandInAdNetwork::IsShowing());
  EXPECT_TRUE(GameInstance::m_ShowingInterstitialAd);
  StandInAdNetwork::FinishShowing();
  RunFrames(3);
  ASSERT_EQ(watched.size(), 1U);
  EXPECT_EQ(watched[0].m_AdIndex, 2);
  EXPECT_EQ(AppodelAdManager::Instance()->m_CurrentInterstittialListIndex, 1);
}

}  // namespace
}  // namespace clank::test
