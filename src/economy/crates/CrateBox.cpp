/*
 * Runs a rack of crate slots for one game mode at a time: fills it from quick-fight wins, times
 * one unlock and opens crates. m_CrateList is the working copy, while the profile keeps a list and
 * a timer for each rack, reached through StateOf(m_GameMode). Loading copies the profile into the
 * rack, drops a broken unlock, then turns wins into crates; UpdateCrateListData writes changes
 * back. StartUnlockingCrate begins the wait, Update checks the time left, and OpenCrate rolls the
 * contents and empties the slot.
 */
#include "economy/crates/CrateBox.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/app/GameInstance.h"
#include "core/assets/CrateImage_ScriptableObject.h"
#include "core/events/ShopEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "economy/crates/CrateBoxUnlockScreen.h"
#include "economy/notifications/PushNotificationManager.h"
#include "engine/base/Enum.h"
#include "engine/scene/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiClip.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

/// The last step of the first-run tutorial that still shows the rack as it teaches it.
constexpr int kLastTutorialRackStep = 8;
constexpr int kWinsPerCrate = 3;

struct CrateWait {
  ECrateType type;
  /// In seconds: for the first players, and for those who came later.
  double wait, newerWait;
};

// A kind without a row has a wait of 0, which EvaluateCrateWaitTime takes as a reason to leave the
// current wait alone.
constexpr CrateWait kWaits[] = {
    {ECrateType::Normal, 7200, 10800},    {ECrateType::Super, 21600, 28800},   {ECrateType::Legendary, 43200, 86400},
    {ECrateType::UGNormal, 10800, 18000}, {ECrateType::UGSuper, 32400, 43200}, {ECrateType::UGLegendary, 86400, 86400},
};

/// The kinds that a slot can show.
constexpr std::pair<ECrateType, const char*> kSlotLooks[] = {
    {ECrateType::Normal, CrateImage_ScriptableObject::m_NormalCrate},
    {ECrateType::Super, CrateImage_ScriptableObject::m_SuperCrate},
    {ECrateType::Legendary, CrateImage_ScriptableObject::m_LegendaryCrate},
    {ECrateType::UGNormal, CrateImage_ScriptableObject::m_UGNormalCrate},
    {ECrateType::UGSuper, CrateImage_ScriptableObject::m_UGSuperCrate},
    {ECrateType::UGLegendary, CrateImage_ScriptableObject::m_UGLegendaryCrate},
};

/// The profile's fields of one rack.
struct RackState {
  // References, so writing through even a const RackState changes the profile at once.
  std::vector<int>& list;
  bool& isUnlocking;
  int& unlockingSlot;
  double& timePassed;
  int& adsWatched;
  bool& isFull;
  int& wins;
};

RackState StateOf(EGameMode mode) {
  using P = CPlayerData;
  if (mode == EGameMode::UG) {
    return {P::m_UGCrateIndexList,     P::m_HasActivatedUGCrateTimer, P::m_ActivatedUGCrateIndex, P::UGCrateTimePassed,
            P::m_UGCrateWatchAdAmount, P::m_IsUGCrateSlotFull,        P::m_UGQuickFightWinAmount};
  }
  return {P::m_CrateIndexList,     P::m_HasActivatedCrateTimer, P::m_ActivatedCrateIndex, P::CrateTimePassed,
          P::m_CrateWatchAdAmount, P::m_IsCrateSlotFull,        P::m_QuickFightWinAmount};
}

// Bought or on trial, the effect is the same: no locks, and a tap opens any crate at once.
bool HasInstantCrate() {
  return CPlayerData::m_InstantCratePurchased || CPlayerData::m_InstantCrateFreeActivated;
}

std::string TwoDigits(int value) {
  return fmt::format("{:02}", value);
}

}  // namespace

double CrateBox::WaitOf(ECrateType crateType) {
  const auto* const wait = std::ranges::find(kWaits, crateType, &CrateWait::type);
  if (wait == std::end(kWaits)) return 0;
  return GameInstance::m_IsNewTypeUserTest ? wait->newerWait : wait->wait;
}

// 3725.9 becomes "1:02:05": fractions are cut off and the hours stay without padding.
std::string CrateBox::FormatTimeLeft(float secondsLeft) {
  const int hours = static_cast<int>(secondsLeft / 3600);
  const int minutes = static_cast<int>(secondsLeft / 60) % 60;
  const int seconds = static_cast<int>(secondsLeft) % 60;
  return fmt::format("{}:{}:{}", hours, TwoDigits(minutes), TwoDigits(seconds));
}

void CrateBox::Awake() {
  if (m_CrateList.size() < kSlotCount) {
    m_CrateList.assign(kSlotCount, ECrateType::None);
    for (int slot = 0; slot < kSlotCount; ++slot) SetLockShown(slot, false);
  }
  HideAllTimerText();
  ListenWhileEnabled(&CrateBox::CPlayer_OnGameDataFinishLoaded);
  ListenWhileEnabled(&CrateBox::CPlayer_OnSwitchGameMode);
  ListenWhileEnabled(&CrateBox::CPlayer_OnActivateFreeInstantCrate);
  ListenWhileEnabled(&CrateBox::Playfab_OnFinishPlayfabDataLoading);
}

void CrateBox::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  OnGameDataLoaded();
}

void CrateBox::CPlayer_OnSwitchGameMode(const CEventPlayer_OnSwitchGameMode& /*event*/) {
  OnGameDataLoaded();
}

// The first load comes before the sign-in, which tells which waits the player has.
void CrateBox::Playfab_OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  EvaluateCrateWaitTime();
}

void CrateBox::OnGameDataLoaded() {
  ShowInstantCrateBadge();
  if (m_GameMode == EGameMode::BASE || m_GameMode == EGameMode::UG) LoadCrate();
  // Time away that went wrong makes the crate ready rather than stuck.
  double& timePassed = StateOf(m_GameMode).timePassed;
  // LoadCrate has to come first, as it sets m_CrateWaitTime for the crate being unlocked.
  if (timePassed < 0) timePassed = m_CrateWaitTime;
  UpdateCrateListData();
}

void CrateBox::ShowInstantCrateBadge() {
  if (m_InstantCrateImage) m_InstantCrateImage->SetActive(HasInstantCrate());
  if (m_InstantCrateTimerBar) m_InstantCrateTimerBar->SetActive(CPlayerData::m_InstantCrateFreeActivated);
}

void CrateBox::LoadCrate() {
  const RackState state = StateOf(m_GameMode);
  if (m_CrateList.size() < kSlotCount) m_CrateList.assign(kSlotCount, ECrateType::None);
  // A list from an older or damaged save may be longer than the rack.
  const std::size_t count = std::min<std::size_t>(state.list.size(), kSlotCount);
  for (std::size_t slot = 0; slot < count; ++slot) m_CrateList[slot] = static_cast<ECrateType>(state.list[slot]);
  for (int slot = 0; slot < kSlotCount; ++slot) SetLockShown(slot, IsOccupied(slot) && !HasInstantCrate());

  const bool isSlotValid = state.unlockingSlot >= 0 && state.unlockingSlot < kSlotCount;
  // An unlock that points outside the rack or at an empty slot is dropped. Left running, it would
  // block StartUnlockingCrate, which refuses while another unlock is on.
  if (state.isUnlocking && (!isSlotValid || !IsOccupied(state.unlockingSlot))) {
    state.isUnlocking = false;
    state.timePassed = 0;
    m_CanClaimCrate = false;
  }
  EvaluateCrateWaitTime();
  EvaluateCrateImage();

  // Up to this tutorial step, each load cancels a running unlock and its timer.
  if (CPlayerData::m_TutorialIndex <= kLastTutorialRackStep) {
    m_CanClaimCrate = false;
    state.timePassed = 0;
    HideAllTimerText();
    state.isUnlocking = false;
  }
  // Needs the loaded list: new crates go to slots that m_CrateList shows as free. The full flag is
  // worked out afterwards, also for a load that adds nothing.
  CheckQuickFightWinAmount();
  EvaluateIsCrateSlotFull();
}

void CrateBox::CheckQuickFightWinAmount() {
  constexpr int kBetterLow = 10, kBetterHigh = 20;
  const bool isUG = m_GameMode == EGameMode::UG;
  int& wins = StateOf(m_GameMode).wins;
  // Seven wins give two crates and leave one win. The wins are used up before the crates are
  // placed, so a repeated load cannot pay them twice.
  const int crates = wins / kWinsPerCrate;
  wins %= kWinsPerCrate;
  for (int i = 0; i < crates; ++i) {
    int draw = Random::IntBelow(0, 100);
    // The tutorial's first crate is a good one.
    if (CPlayerData::m_TutorialIndex <= kLastTutorialRackStep && !IsOccupied(0)) draw = kBetterLow;
    // Draws 10 to 20 count, eleven in all. The skill gives a missed draw a second go: a chance of
    // 20 succeeds on 0 to 19.
    bool isBetter = draw >= kBetterLow && draw <= kBetterHigh;
    const int skillChance = CPlayerData::GetSkillMultiplier_SuperCrateChance();
    if (!isBetter && skillChance >= 1) isBetter = Random::IntBelow(0, 100) < skillChance;

    ECrateType crate = isBetter ? ECrateType::Super : ECrateType::Normal;
    if (isUG) {
      ++CPlayerData::m_UGQuickFightAmount;
      crate = isBetter ? ECrateType::UGSuper : ECrateType::UGNormal;
    } else if (GameInstance::m_GameEventIndex == EGameEvent::FRENZYFRIDAYCRATES) {
      // During this event the base rack moves up one kind: Super in place of Normal, Legendary in
      // place of Super.
      crate = isBetter ? ECrateType::Legendary : ECrateType::Super;
    }
    AddToCrateList(crate, -1);
  }
}

void CrateBox::AddToCrateList(ECrateType crateType, int specificIndex) {
  int slot = -1;
  for (int i = 0; i < kSlotCount && slot < 0; ++i) {
    if (!IsOccupied(i)) slot = i;
  }
  // A valid free index overrides the first free slot; -1, an index outside the rack or an occupied
  // one falls back to it. With only slot 0 taken, asking for 0 gives 1. A full rack takes no
  // crate.
  if (specificIndex >= 0 && specificIndex < kSlotCount && !IsOccupied(specificIndex)) slot = specificIndex;
  if (slot < 0) {
    NimbusAnalytic::DebugPrint("No more crate slot");
    return;
  }
  CEventManager::QueueEvent(CEventPlayer_OnAddCrateBox{});
  NimbusAnalytic::DebugPrint(fmt::format("Add {} Crate", EnumName(crateType)));
  m_CrateList[static_cast<std::size_t>(slot)] = crateType;
  SetLockShown(slot, !HasInstantCrate());
  UpdateCrateListData();
  EvaluateIsCrateSlotFull();
}

void CrateBox::UpdateCrateListData() {
  // The whole list is rewritten at the rack's size, so surplus entries of a longer saved list
  // disappear. An edit of m_CrateList has to be followed by this call, or the profile keeps the
  // old rack.
  std::vector<int>& list = StateOf(m_GameMode).list;
  list.assign(m_CrateList.size(), 0);
  std::ranges::transform(m_CrateList, list.begin(), [](ECrateType type) { return static_cast<int>(type); });
  EvaluateCrateImage();
}

void CrateBox::EvaluateIsCrateSlotFull() {
  StateOf(m_GameMode).isFull =
      std::ranges::none_of(m_CrateList, [](ECrateType type) { return type == ECrateType::None; });
}

void CrateBox::EvaluateCrateImage() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    const ECrateType type = m_CrateList[i];
    const auto* const look = std::ranges::find(kSlotLooks, type, &std::pair<ECrateType, const char*>::first);
    const bool isEmpty = type == ECrateType::None;
    // A kind with no picture leaves the slot's widgets as they were.
    if (!isEmpty && look == std::end(kSlotLooks)) continue;
    if (m_ButtonList[i]) m_ButtonList[i]->SetInteractable(!isEmpty);
    if (m_ImageList[i]) {
      m_ImageList[i]->Node().SetActive(!isEmpty);
      if (!isEmpty) m_ImageList[i]->SetPicture(look->second);
    }
    if (m_EmptyCrateUIList[i]) m_EmptyCrateUIList[i]->SetActive(isEmpty);
  }
}

void CrateBox::OnPressBuyCrateBoxButton(int index) {
  SoundManager::PlayAudio("SFX_UIChime3");
  AddToCrateList(m_GameMode == EGameMode::UG ? ECrateType::UGNormal : ECrateType::Normal, index);
}

void CrateBox::OnPressCrateBox(int crateIndex) {
  if (crateIndex < 0 || crateIndex >= kSlotCount || !IsOccupied(crateIndex)) return;
  const RackState state = StateOf(m_GameMode);
  if (HasInstantCrate()) {
    // Ends any other unlock of this rack, whose reminder would then be wrong.
    if (state.isUnlocking) CancelCratePush();
    // OpenCrate clears isUnlocking, so the reminder had to be settled first. Naming this slot as
    // the unlocking one matches the true passed below, which resets the timer.
    state.unlockingSlot = crateIndex;
    OpenCrate(crateIndex, true);
  } else if (m_CanClaimCrate && state.isUnlocking && state.unlockingSlot == crateIndex) {
    CancelCratePush();
    state.adsWatched = 0;
    OpenCrate(crateIndex, true);
  } else if (m_CrateBoxUnlockScreen) {
    m_CrateBoxUnlockScreen->OpenScreen(crateIndex);
  }
}

// The caller must pass the index of an occupied slot. Each rack runs one unlock at a time, and a
// second request changes nothing.
void CrateBox::StartUnlockingCrate(int crateIndex) {
  const RackState state = StateOf(m_GameMode);
  if (state.isUnlocking) {
    NimbusAnalytic::DebugPrint("Already activated crate");
    return;
  }
  state.isUnlocking = true;
  state.unlockingSlot = crateIndex;
  // Works only after the two fields above are set, and gives the length of the wait that the
  // reminder is timed by.
  EvaluateCrateWaitTime();
  const ECrateType type = m_CrateList[static_cast<std::size_t>(crateIndex)];
  const auto seconds = static_cast<int>(m_CrateWaitTime);
  m_GameMode == EGameMode::UG ? PushNotificationManager::PushNotiUGCrate(seconds, type)
                              : PushNotificationManager::PushNotiCrate(seconds, type);
}

void CrateBox::EvaluateCrateWaitTime() {
  const RackState state = StateOf(m_GameMode);
  if (!state.isUnlocking || state.unlockingSlot < 0 || state.unlockingSlot >= kSlotCount) return;
  const double wait = WaitOf(m_CrateList[static_cast<std::size_t>(state.unlockingSlot)]);
  if (wait <= 0) return;
  m_CrateWaitTime = wait;
  // One label at most is visible: the one of the slot being unlocked.
  HideAllTimerText();
  if (m_TimerTextList[static_cast<std::size_t>(state.unlockingSlot)])
    m_TimerTextList[static_cast<std::size_t>(state.unlockingSlot)]->Node().SetActive(true);
}

// The trial is settled first. When it ends it puts locks on the occupied slots, and the time check
// that follows takes the lock off a crate whose wait is already over, in the same frame.
void CrateBox::Update() {
  EvaluateFreeInstantCrateTimer();
  EvaluateTimeLeft();
}

void CrateBox::EvaluateTimeLeft() {
  const RackState state = StateOf(m_GameMode);
  if (!state.isUnlocking || state.unlockingSlot < 0 || state.unlockingSlot >= kSlotCount) return;
  const auto slot = static_cast<std::size_t>(state.unlockingSlot);
  const auto left = static_cast<float>(m_CrateWaitTime - state.timePassed);
  // A crate is ready only once the time passed exceeds the wait; at exactly 0 left it still shows
  // 0:00:00.
  if (left < 0) {
    const bool wasReady = std::exchange(m_CanClaimCrate, true);
    SetLockShown(state.unlockingSlot, false);
    if (m_TimerTextList[slot]) m_TimerTextList[slot]->SetTerm("Tap to Open");
    // Only the step from waiting to ready switches the animation on, not each frame after it.
    if (!wasReady && m_AnimList[slot]) m_AnimList[slot]->Node().SetActive(true);
    return;
  }
  m_CanClaimCrate = false;
  if (m_AnimList[slot]) m_AnimList[slot]->Node().SetActive(false);
  const std::string text = FormatTimeLeft(left);
  if (m_TimerTextList[slot]) m_TimerTextList[slot]->SetText(text);
  if (m_UnlockScreenTimerText) m_UnlockScreenTimerText->SetText(text);
}

void CrateBox::OpenCrate(int crateIndex, bool isSameIndex) {
  // Read before ResetCrateTimer empties the slot.
  const ECrateType type = m_CrateList[static_cast<std::size_t>(crateIndex)];
  RollCrateHere(type);
  ResetCrateTimer(crateIndex, isSameIndex);
  CEventManager::QueueEvent(CEventPlayer_OpenCrateBox{false, crateIndex});
  EvaluateIsCrateSlotFull();
}

void CrateBox::ResetCrateTimer(int crateIndex, bool isSameIndex) {
  const auto slot = static_cast<std::size_t>(crateIndex);
  m_CrateList[slot] = ECrateType::None;
  UpdateCrateListData();
  SetLockShown(crateIndex, false);
  if (m_TimerTextList[slot]) m_TimerTextList[slot]->Node().SetActive(false);
  if (m_AnimList[slot]) m_AnimList[slot]->Node().SetActive(false);
  // False means that a crate other than the one being unlocked was opened: its slot is emptied,
  // but the running unlock keeps its time.
  if (!isSameIndex) return;
  const RackState state = StateOf(m_GameMode);
  m_CanClaimCrate = false;
  state.isUnlocking = false;
  state.timePassed = 0;
}

void CrateBox::UnlockWithGem(int crateIndex) {
  if (crateIndex < 0 || crateIndex >= kSlotCount || !IsOccupied(crateIndex)) return;
  const RackState state = StateOf(m_GameMode);
  // The crate being unlocked takes its timer and reminder with it; any other opens beside the
  // running unlock.
  if (state.isUnlocking && state.unlockingSlot == crateIndex) {
    m_CrateWaitTime = 0;
    state.adsWatched = 0;
    OpenCrate(crateIndex, true);
    CancelCratePush();
  } else {
    OpenCrate(crateIndex, false);
  }
}

void CrateBox::WatchAdFinished(float reduceTimeAmount) {
  const RackState state = StateOf(m_GameMode);
  ++state.adsWatched;
  // Watching moves the clock on instead of shortening the wait: of 7200 s with 1000 passed, an ad
  // worth 1800 leaves 4400.
  state.timePassed += reduceTimeAmount;
  CEventManager::QueueEvent(CEventPlayer_FinishedWatchAd{0});
}

// A fraction, not a percentage: 1800 s of 7200 give 0.25. It can pass 1 once the crate is ready,
// and is 1 when nothing is being unlocked.
float CrateBox::GetOpenTimePercent() const {
  const RackState state = StateOf(m_GameMode);
  if (!state.isUnlocking || m_CrateWaitTime <= 0) return 1;
  return static_cast<float>(state.timePassed / m_CrateWaitTime);
}

void CrateBox::HideAllTimerText() {
  for (const Ref<Label>& label : m_TimerTextList) {
    if (label) label->Node().SetActive(false);
  }
}

void CrateBox::SetLockShown(int slot, bool isShown) const {
  const Ref<GameObject>& lock = m_LockImageList[static_cast<std::size_t>(slot)];
  if (lock) lock->SetActive(isShown);
}

void CrateBox::CancelCratePush() const {
  m_GameMode == EGameMode::UG ? PushNotificationManager::CancelUGCratePush()
                              : PushNotificationManager::CancelCratePush();
}

void CrateBox::CPlayer_OnActivateFreeInstantCrate(const CEventPlayer_ActivateFreeInstantCrate& /*event*/) {
  ShowInstantCrateBadge();
  if (m_InsantCrateFreeTimerText) m_InsantCrateFreeTimerText->SetText("24h 00m 00s");
  // With the trial on, no slot needs unlocking, so even occupied ones lose their lock.
  for (int slot = 0; slot < kSlotCount; ++slot) SetLockShown(slot, false);
}

// Whichever rack is on show runs the trial, or it would never end in the other mode's menu.
void CrateBox::EvaluateFreeInstantCrateTimer() {
  if (!CPlayerData::m_InstantCrateFreeActivated) return;
  const auto left = static_cast<float>(m_InstantCrateFreeDuration - CPlayerData::m_InstantCrateFreeTimePassed);
  if (left >= 0) {
    const int minutes = static_cast<int>(left / 60) % 60;
    const int seconds = static_cast<int>(left) % 60;
    if (m_InsantCrateFreeTimerText)
      m_InsantCrateFreeTimerText->SetText(fmt::format("{}m {}s", TwoDigits(minutes), TwoDigits(seconds)));
    return;
  }
  CEventManager::QueueEvent(CEventPlayer_FreeInstantCrateExpired{});
  // Cleared before the badge is redrawn, which reads it, and so that the next frame does not queue
  // the event again.
  CPlayerData::m_InstantCrateFreeActivated = false;
  ShowInstantCrateBadge();
  for (int slot = 0; slot < kSlotCount; ++slot) SetLockShown(slot, IsOccupied(slot));
}

}  // namespace clank
