/*
 * Runs three ad formats side by side: rewarded ads, interstitials and rewarded ad breaks. Awake
 * reads the unit lists, and InitialLoading starts the network before the first requests. Rewarded
 * ads and interstitials each keep an index into their list; a closed ad moves it on and wraps, a
 * failed load moves it on and stops at the last unit, and both lead to another request until the
 * retries run out. Rewards leave as a queued event or, for the ad break, as a call on the running
 * CGameMode.
 */
#include "economy/ads/AppodelAdManager.h"

#include "battle/match/CGameMode.h"
#include "core/events/ShopEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "frontend/widgets/Popups.h"
#include "platform/settings/Settings.h"

namespace clank {
namespace {

constexpr float kWaitBeforeStart = 5.5f;
constexpr float kWaitBeforeInterstitial = 2;
constexpr float kWaitBeforeRewarded = 2;
constexpr float kRewardCoolDown = 1;
constexpr float kRewardedBackOff = 10;
/// Failed rounds through a unit list before loading stops.
constexpr int kMostFailRetries = 5;

/// Asked for an ad that has not loaded, the player hears so rather than nothing happening.
class NoAdNotice final : public Component {
 public:
  void Awake() override {
    m_ScreenGroup = Find("screenGroup");
    Find<Button>("confirm")->OnClick(this, [this] { ClosePopup(m_ScreenGroup); });
  }

  // Reuses a notice already in the persistent scene, so repeated requests do not stack copies.
  // OpenPopup needs m_ScreenGroup, which Awake fills.
  static void Open() {
    const Ref<GameObject> shown = Scene::Persistent().TryFind("NoAdNotice");
    const Ref<NoAdNotice> notice = shown ? shown->GetComponent<NoAdNotice>()
                                         : Layout::Load<NoAdNotice>(Scene::Persistent(), "economy/ads/NoAdNotice");
    OpenPopup(notice->m_ScreenGroup);
  }

 private:
  Ref<GameObject> m_ScreenGroup;
};

// Blank entries are dropped: "a, ,b" yields a and b. An empty result turns the format off, since
// each request method returns at once on an empty list.
std::vector<std::string> UnitList(std::string_view setting) {
  std::vector<std::string> units;
  for (const std::string_view unit : Split(Settings::Get(setting), ',')) {
    if (!Trim(unit).empty()) units.emplace_back(Trim(unit));
  }
  if (units.empty()) Log::Warning("[Ads] The setting {} names no ad unit", setting);
  return units;
}

// Only interstitials heed this; rewarded ads and rewarded ad breaks stay available.
bool HasBoughtAdFreedom() {
  return CPlayerData::m_InstantCratePurchased || CPlayerData::m_RemoveAdsSubscribed;
}

// Gives -1 for an empty list, as the size becomes signed before the subtraction.
int LastIndex(const std::vector<std::string>& units) {
  return static_cast<int>(units.size()) - 1;
}

}  // namespace

void AppodelAdManager::Awake() {
  if (!KeepFirstInstance()) return;
  m_AdmobRewardedIDList = UnitList("adRewardedUnits");
  m_AdmobInterstittialIDList = UnitList("adInterstitialUnits");
  m_RewardInterstitialIDList = UnitList("adRewardedInterstitialUnits");
  StartStep(InitialLoading());
}

// The waits add up: the network starts after 5.5 s, the interstitial is requested at 7.5 s and the
// rewarded ad at 9.5 s. With no stored value the default 0 makes Initialize receive false.
TimedStep AppodelAdManager::InitialLoading() {
  co_await Wait(kWaitBeforeStart);
  AdNetwork::Current().Initialize(Preferences::GetInt("result_gdpr_sdk", 0) == 1);
  co_await Wait(kWaitBeforeInterstitial);
  RequestInterstitial();
  co_await Wait(kWaitBeforeRewarded);
  CreateAndLoadRewardedAd();
}

// Rewarded ads

void AppodelAdManager::ShowAd(int adIndex) {
  const Ref<AppodelAdManager> manager = Instance();
  if (!manager || !manager->m_CanGetAdReward) return;
  AppodelAdManager& self = *manager;
  self.m_NimbusAdIndex = adIndex;
  std::shared_ptr<Ad> ad;
  // The ad of the current unit comes first and the preloaded one stands in. With neither ready, a
  // load starts for next time and the player is told.
  if (self.rewardedAd && self.rewardedAd->IsLoaded()) {
    ad = self.rewardedAd;
  } else if (self.rewardedAdPreload && self.rewardedAdPreload->IsLoaded()) {
    ad = self.rewardedAdPreload;
  } else {
    self.CreateAndLoadRewardedAd();
    NoAdNotice::Open();
    return;
  }
  self.m_RewardedAdFailRetryAmount = 0;
  ad->Show();
}

void AppodelAdManager::NimbusShowAd(int adIndex) {
  if (const Ref<AppodelAdManager> manager = Instance()) manager->m_NimbusAdIndex = adIndex;
  ShowAd(adIndex);
}

AdCallbacks AppodelAdManager::RewardedCallbacks(bool withFailure) {
  const Ref<AppodelAdManager> self = this;
  AdCallbacks callbacks{.earnedReward = [self] { self->HandleUserEarnedReward(); },
                        .closed = [self] { self->HandleRewardedAdClosed(); }};
  // The preload gets no failure handler: its failures must not move the index or use up the
  // retries of the main ad.
  if (withFailure)
    callbacks.failedToLoad = [self](const std::string& error) { self->HandleRewardedAdLoadFailed(error); };
  return callbacks;
}

void AppodelAdManager::CreateAndLoadRewardedAd() {
  if (m_AdmobRewardedIDList.empty()) return;
  AdNetwork& network = AdNetwork::Current();
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd = network.CreateAd(EAdFormat::Rewarded, m_AdmobRewardedIDList.at(m_CurrentAdmobAdListIndex));
  rewardedAd->SetCallbacks(RewardedCallbacks(true));
  rewardedAd->Load();

  // The preload uses the last unit of the list. It is not loaded while the index is on that unit
  // too, when both ads would ask for the same one.
  if (!rewardedAdPreload) rewardedAdPreload = network.CreateAd(EAdFormat::Rewarded, m_AdmobRewardedIDList.back());
  if (!rewardedAdPreload->IsLoaded() && m_CurrentAdmobAdListIndex != LastIndex(m_AdmobRewardedIDList)) {
    rewardedAdPreload->SetCallbacks(RewardedCallbacks(false));
    rewardedAdPreload->Load();
  }
}

void AppodelAdManager::HandleUserEarnedReward() {
  // A second reward callback within the cool-down is dropped, so one viewing cannot pay twice in
  // that second.
  if (!m_CanGetAdReward) return;
  m_CanGetAdReward = false;
  StartStep(RewardCoolDown());
  CEventManager::QueueEvent(CEventPlayer_FinishedNimbusWatchAd{m_NimbusAdIndex});
}

TimedStep AppodelAdManager::RewardCoolDown() {
  co_await Wait(kRewardCoolDown);
  m_CanGetAdReward = true;
}

void AppodelAdManager::HandleRewardedAdClosed() {
  if (m_AdmobRewardedIDList.empty()) return;
  // With three units, closing the ad of index 2 goes back to 0. The empty check above also keeps
  // this from dividing by zero.
  m_CurrentAdmobAdListIndex = (m_CurrentAdmobAdListIndex + 1) % static_cast<int>(m_AdmobRewardedIDList.size());
  CreateAndLoadRewardedAd();
}

void AppodelAdManager::HandleRewardedAdLoadFailed(const std::string& error) {
  Log::Info("[Ads] A rewarded ad failed to load: {}", error);
  ++m_CurrentAdmobAdListIndex;
  // With three units starting at index 0, the failures at 0 and 1 move on; the failure at 2 puts
  // the index back to 2 and counts 1. From then on the last unit alone is retried, and the sixth
  // such failure, passing kMostFailRetries, ends the loading.
  if (m_CurrentAdmobAdListIndex >= static_cast<int>(m_AdmobRewardedIDList.size())) {
    m_CurrentAdmobAdListIndex = LastIndex(m_AdmobRewardedIDList);
    if (++m_RewardedAdFailRetryAmount > kMostFailRetries) {
      // After the first back-off, only a show request or a closed ad loads again.
      if (!std::exchange(m_RefreshRewardAdFail, true)) StartStep(RewardedBackOff());
      return;
    }
  }
  CreateAndLoadRewardedAd();
}

TimedStep AppodelAdManager::RewardedBackOff() {
  co_await Wait(kRewardedBackOff);
  m_RewardedAdFailRetryAmount = 0;
}

// Interstitials

void AppodelAdManager::RequestInterstitial() {
  if (HasBoughtAdFreedom() || m_AdmobInterstittialIDList.empty()) return;
  if (interstitial) interstitial->Destroy();
  interstitial = AdNetwork::Current().CreateAd(EAdFormat::Interstitial,
                                               m_AdmobInterstittialIDList.at(m_CurrentInterstittialListIndex));
  const Ref<AppodelAdManager> self = this;
  interstitial->SetCallbacks({
      .loaded = [] { Log::Info("[Ads] An interstitial has loaded"); },
      .failedToLoad = [self](const std::string& error) { self->HandleOnInterstitialFailedToLoad(error); },
      .opened = [] { Log::Info("[Ads] An interstitial has opened"); },
      .closed = [self] { self->HandleOnInterstitialClosed(); },
  });
  interstitial->Load();
}

void AppodelAdManager::ShowInterstitialAd() {
  const Ref<AppodelAdManager> manager = Instance();
  if (!manager || HasBoughtAdFreedom()) return;
  AppodelAdManager& self = *manager;
  // Without a loaded ad this call shows nothing; it only starts a new request, and a later call
  // may show that ad.
  if (!self.interstitial || !self.interstitial->IsLoaded()) return self.RequestInterstitial();
  self.m_InterstittialAdFailRetryAmount = 0;
  self.interstitial->Show();
}

void AppodelAdManager::HandleOnInterstitialClosed() {
  // The list cannot be empty here, since RequestInterstitial makes no ad without a unit, so the
  // divisor is not zero.
  m_CurrentInterstittialListIndex =
      (m_CurrentInterstittialListIndex + 1) % static_cast<int>(m_AdmobInterstittialIDList.size());
  if (interstitial) interstitial->Destroy();
  interstitial.reset();
  CEventManager::QueueEvent(CEventPlayer_FinishedWatchAd{2});
  RequestInterstitial();
}

void AppodelAdManager::HandleOnInterstitialFailedToLoad(const std::string& error) {
  Log::Info("[Ads] An interstitial failed to load: {}", error);
  if (interstitial) interstitial->Destroy();
  interstitial.reset();
  ++m_CurrentInterstittialListIndex;
  if (m_CurrentInterstittialListIndex >= static_cast<int>(m_AdmobInterstittialIDList.size())) {
    m_CurrentInterstittialListIndex = LastIndex(m_AdmobInterstittialIDList);
    // Only a show resets the count, so from here each show request makes one attempt.
    if (++m_InterstittialAdFailRetryAmount > kMostFailRetries) return;
  }
  RequestInterstitial();
}

// The rewarded ad break

void AppodelAdManager::RequestRewardedInterstitial() {
  if (m_RewardInterstitialIDList.empty()) return;
  std::shared_ptr<Ad> ad =
      AdNetwork::Current().CreateAd(EAdFormat::RewardedInterstitial, m_RewardInterstitialIDList.front());
  const Ref<AppodelAdManager> self = this;
  // A weak pointer, because the ad stores its own callbacks and a strong one would keep it alive
  // for ever. If a newer request has replaced the ad by the time it loads, lock() may give null
  // and the handler ignores it.
  const std::weak_ptr<Ad> loading = ad;
  ad->SetCallbacks(
      {.loaded = [self, loading] { self->HandleRewardedInterstitialLoaded(loading.lock()); },
       .failedToLoad =
           [](const std::string& error) { Log::Info("[Ads] A rewarded ad break failed to load: {}", error); }});
  ad->Load();
  m_PendingRewardedInterstitial = std::move(ad);
}

void AppodelAdManager::HandleRewardedInterstitialLoaded(std::shared_ptr<Ad> ad) {
  if (!ad) return;
  m_RewardedInterstitialAd = std::move(ad);
  m_IsRewardedInterstitialLoaded = true;
}

void AppodelAdManager::ShowRewardedInterstitialAd() {
  if (!m_RewardedInterstitialAd) return;
  m_IsRewardedInterstitialLoaded = false;
  const Ref<AppodelAdManager> self = this;
  AdCallbacks callbacks = m_RewardedInterstitialAd->Callbacks();
  // Only this callback is replaced; those for loading and failure are carried over from the
  // request.
  callbacks.earnedReward = [self] { self->HandleRewardedInterstitialEarnedReward(); };
  m_RewardedInterstitialAd->SetCallbacks(std::move(callbacks));
  m_RewardedInterstitialAd->Show();
}

void AppodelAdManager::HandleRewardedInterstitialEarnedReward() {
  m_IsRewardedInterstitialLoaded = false;
  // The fight's controller, never a new one.
  const std::vector<Ref<CGameMode>> games = Scene::FindAll<CGameMode>();
  if (!games.empty()) games.front()->FinishWatchRewardedInterstitialAd();
  RequestRewardedInterstitial();
}

}  // namespace clank
