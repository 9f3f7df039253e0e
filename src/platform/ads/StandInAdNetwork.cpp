/*
 * Plays the part of an ad network with a frame clock, a list of delayed calls and a placeholder
 * screen. The first use of State attaches Tick to the input phase and reads the saved switches.
 * Tick then counts frames, ends a countdown that has run out and makes the calls that are due.
 * Load queues Answer, which leaves the ad loaded or idle; Show takes the screen and holds the
 * scene; End releases both and queues the reward and the close. One ad shows at a time, and
 * callbacks go out from Tick, not from the call that caused them.
 */
#include "platform/ads/StandInAdNetwork.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataDirectory.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace clank {
namespace {

constexpr std::string_view kStateFile = "ads.json";

/// What lasts from run to run.
struct Switches {
  bool fills = true;
  double loadSeconds = 1.5;
  double countdownSeconds = 5;
  int impressions = 0;
};

class StandInAd;
class AdStandInScreen;

// A call that waits for its tick. The weak pointer lets the owner drop the ad meanwhile, and the
// call gets the ad as an argument so that it need not capture, and so keep alive, the ad itself.
struct Pending {
  std::int64_t dueTick;
  std::weak_ptr<StandInAd> ad;
  std::function<void(StandInAd&)> call;
};

/// The stand-in's state in this run. Its clock counts every frame, held ones too, since the countdown runs while the
/// scene is held.
struct StandIn {
  Switches switches;
  bool isRead = false;
  bool isInitialized = false;
  bool hasConsent = false;
  std::int64_t tick = 0;
  std::vector<Pending> pending;
  // Shares ownership, so an ad on screen lives until its showing ends even when its owner lets go
  // of it.
  std::shared_ptr<StandInAd> showing;
  Ref<AdStandInScreen> screen;
  std::int64_t showEndsAt = 0;
};

StandIn& State();
void Tick();

// At 60 frames a second, 1.5 seconds would give 90 ticks. Zero seconds still gives one, which
// keeps an answer out of the frame that asked for it.
std::int64_t TicksIn(double seconds) {
  return std::max<std::int64_t>(1, std::llround(seconds * Time::kFramesPerSecond));
}

// Runs its body once per run, since the flag is set before the file is read. A missing file or key
// leaves the defaults, and text that does not parse to an object is set aside.
void ReadSwitches(StandIn& state) {
  if (std::exchange(state.isRead, true)) return;
  const std::optional<std::string> text = DataDirectory::Read(kStateFile);
  if (!text) return;
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    DataDirectory::SetAside(kStateFile);
    return;
  }
  Switches& switches = state.switches;
  switches.fills = json.value("fills", switches.fills);
  switches.loadSeconds = std::max(0.0, json.value("loadSeconds", switches.loadSeconds));
  switches.countdownSeconds = std::max(0.0, json.value("countdownSeconds", switches.countdownSeconds));
  switches.impressions = json.value("impressions", switches.impressions);
}

void WriteSwitches() {
  const Switches& switches = State().switches;
  const nlohmann::json json = {{"fills", switches.fills},
                               {"loadSeconds", switches.loadSeconds},
                               {"countdownSeconds", switches.countdownSeconds},
                               {"impressions", switches.impressions}};
  DataDirectory::Write(kStateFile, json.dump(2));
}

// Everything here reaches the state through this function, so the clock is attached and the
// switches are read before anyone sees them.
StandIn& State() {
  static StandIn state = [] {
    Scene::Attach(FramePhase::Input, Tick);
    return StandIn{};
  }();
  ReadSwitches(state);
  return state;
}

// The due tick is at least one ahead, so a call queued by a callback during Tick waits for the
// next frame.
void Later(const std::shared_ptr<StandInAd>& ad, std::int64_t ticks, std::function<void(StandInAd&)> call) {
  StandIn& state = State();
  state.pending.push_back({state.tick + std::max<std::int64_t>(1, ticks), ad, std::move(call)});
}

/// Calls a copy, since the callback may replace the ad's callbacks and so itself.
template <class Function, class... Arguments>
void Fire(const Function& callback, const Arguments&... arguments) {
  if (const Function copy = callback) copy(std::string(arguments)...);
}

enum class EStage { Idle, Loading, Loaded, Showing, Destroyed };

class StandInAd final : public Ad, public std::enable_shared_from_this<StandInAd> {
 public:
  StandInAd(EAdFormat format, std::string unitId) : m_Format(format), m_UnitId(std::move(unitId)) {}

  // A loaded ad may be loaded again, and then counts as not loaded until the answer comes.
  void Load() override {
    if (m_Stage == EStage::Loading || m_Stage == EStage::Showing || m_Stage == EStage::Destroyed) return;
    m_Stage = EStage::Loading;
    Later(shared_from_this(), TicksIn(State().switches.loadSeconds), [](StandInAd& ad) { ad.Answer(); });
  }

  bool IsLoaded() const override { return m_Stage == EStage::Loaded; }

  void Show() override;

  void Destroy() override {
    m_Stage = EStage::Destroyed;
    SetCallbacks({});
  }

  EAdFormat Format() const { return m_Format; }
  bool IsDestroyed() const { return m_Stage == EStage::Destroyed; }

  void End(bool isFinished);

 private:
  void Answer() {
    if (m_Stage != EStage::Loading) return;
    // The switch is read when the answer is due, so a change made during the delay still decides
    // this load.
    if (State().switches.fills) {
      m_Stage = EStage::Loaded;
      Fire(Callbacks().loaded);
    } else {
      m_Stage = EStage::Idle;
      Log::Info("[Ads] No fill for {}", m_UnitId);
      Fire(Callbacks().failedToLoad, "no fill");
    }
  }

  EAdFormat m_Format;
  std::string m_UnitId;
  EStage m_Stage = EStage::Idle;
};

/// The placeholder on screen. It has no Update, since it runs while the scene is held.
class AdStandInScreen final : public Component {
 public:
  void Awake() override {
    m_Countdown = Find<Label>("countdown");
    Find<Button>("skip")->OnClick(this, [] { StandInAdNetwork::SkipShowing(); });
  }

  void ShowSecondsLeft(int seconds) {
    if (seconds == m_SecondsShown) return;
    m_SecondsShown = seconds;
    m_Countdown->SetText(fmt::format("{}", seconds));
  }

 private:
  Ref<Label> m_Countdown;
  // No countdown gives -1, so the first call always sets the label.
  int m_SecondsShown = -1;
};

constexpr std::string_view FormatTerm(EAdFormat format) {
  switch (format) {
    case EAdFormat::Rewarded:
      return "Rewarded ad";
    case EAdFormat::Interstitial:
      return "Ad break";
    case EAdFormat::RewardedInterstitial:
      return "Rewarded ad break";
  }
  return "";
}

void StandInAd::Show() {
  StandIn& state = State();
  // While another ad is on screen this one stays loaded, and can be shown later.
  if (m_Stage != EStage::Loaded || state.showing) return;
  m_Stage = EStage::Showing;
  state.showing = shared_from_this();
  state.showEndsAt = state.tick + TicksIn(state.switches.countdownSeconds);
  ++state.switches.impressions;
  WriteSwitches();

  const bool isRewarded = m_Format != EAdFormat::Interstitial;
  AdStandInScreen& screen =
      Layout::Load<AdStandInScreen>(Scene::Persistent(), "platform/AdStandIn",
                                    {{"formatTerm", std::string(FormatTerm(m_Format))}, {"rewarded", isRewarded}});
  state.screen = &screen;
  // Rounds up as Tick does, so a countdown of 4.5 seconds starts at 5.
  screen.ShowSecondsLeft(static_cast<int>(std::ceil(state.switches.countdownSeconds)));
  Scene::SetHeld(true);
  Later(shared_from_this(), 1, [](StandInAd& ad) { Fire(ad.Callbacks().opened); });
}

// Takes the placeholder down and lets the scene run again before looking at the stage, because an
// ad destroyed while showing must still give up both. Such an ad gets no further callbacks.
void StandInAd::End(bool isFinished) {
  StandIn& state = State();
  if (state.screen) state.screen->Node().Destroy();
  state.screen = {};
  Scene::SetHeld(false);
  if (m_Stage == EStage::Destroyed) return;
  m_Stage = EStage::Idle;
  // The reward always comes first, so that the one who closes the ad knows whether it was earned.
  const bool earns = isFinished && m_Format != EAdFormat::Interstitial;
  Later(shared_from_this(), 1, [earns](StandInAd& ad) {
    if (earns) Fire(ad.Callbacks().earnedReward);
    // The reward callback may have destroyed the ad, after which no callback may follow.
    if (!ad.IsDestroyed()) Fire(ad.Callbacks().closed);
  });
}

// Clears the showing ad before ending it, so a second call finds nothing and does nothing. Skip,
// the countdown and the test calls all come through here.
void EndShowing(bool isFinished) {
  if (const std::shared_ptr<StandInAd> ad = std::exchange(State().showing, nullptr)) ad->End(isFinished);
}

void Tick() {
  StandIn& state = State();
  ++state.tick;
  // The placeholder goes with everything else when the game starts again, and the ad with it.
  if (state.showing && !state.screen) EndShowing(false);
  if (state.showing) {
    const std::int64_t left = state.showEndsAt - state.tick;
    if (left <= 0) {
      EndShowing(true);
    } else if (state.screen) {
      // Rounds up to whole seconds: at 60 frames a second, 61 ticks left show 2 and 60 show 1, so
      // 0 is not shown while time remains.
      state.screen->ShowSecondsLeft(static_cast<int>((left + Time::kFramesPerSecond - 1) / Time::kFramesPerSecond));
    }
  }
  // A callback may add more.
  std::vector<Pending> due;
  std::erase_if(state.pending, [&](Pending& pending) {
    if (pending.dueTick > state.tick) return false;
    due.push_back(std::move(pending));
    return true;
  });
  for (Pending& pending : due) {
    // The lock keeps the ad alive through its own call, even if the callback drops the owner's
    // last pointer. The check is made per call, since an earlier one in this batch may have
    // destroyed the ad.
    const std::shared_ptr<StandInAd> ad = pending.ad.lock();
    if (ad && !ad->IsDestroyed()) pending.call(*ad);
  }
}

}  // namespace

void StandInAdNetwork::Initialize(bool hasConsent) {
  StandIn& state = State();
  state.isInitialized = true;
  state.hasConsent = hasConsent;
  Log::Info("[Ads] The stand-in serves placeholders, {} consent", hasConsent ? "with" : "without");
}

std::shared_ptr<Ad> StandInAdNetwork::CreateAd(EAdFormat format, const std::string& unitId) {
  // Called for its effect: the clock is running and the switches are read before the ad is used.
  State();
  return std::make_shared<StandInAd>(format, unitId);
}

void StandInAdNetwork::SetFills(bool fills) {
  State().switches.fills = fills;
  WriteSwitches();
}

// Applies to later loads and showings; an answer already queued and a countdown already running
// keep their ticks. Negative times become 0, which still takes one frame.
void StandInAdNetwork::SetTimes(double loadSeconds, double countdownSeconds) {
  State().switches.loadSeconds = std::max(0.0, loadSeconds);
  State().switches.countdownSeconds = std::max(0.0, countdownSeconds);
  WriteSwitches();
}

bool StandInAdNetwork::IsInitialized() {
  return State().isInitialized;
}

bool StandInAdNetwork::HasConsent() {
  return State().hasConsent;
}

int StandInAdNetwork::Impressions() {
  return State().switches.impressions;
}

bool StandInAdNetwork::IsShowing() {
  return State().showing != nullptr;
}

void StandInAdNetwork::FinishShowing() {
  EndShowing(true);
}

void StandInAdNetwork::SkipShowing() {
  EndShowing(false);
}

}  // namespace clank
