/*
 * Runs the tutorial as a counter that moves forward one step at a time. Buttons, game events and
 * opened screens ask for a fixed step; SetTutorialIndex takes it when it directly follows the
 * current one, and EvaluateTutorial then sets up the hints, buttons and screens of whatever step
 * the counter holds. Init picks the starting step from the saved profile, or closes the tutorial
 * when that profile is done. Hints with a delay check a shared request count before they show.
 * LateUpdate keeps the shades and arrows fitted to the hint on show.
 */
#include "frontend/tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "backend/account/OwnRecord.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "core/save/CGameData.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UiElement.h"
#include "frontend/menu/MainMenuMasterUI.h"
#include "frontend/tutorial/TutorialGroup.h"
#include "garage/screen/InventoryMainUI.h"
#include "modes/championship/ChampionshipBracket.h"
#include "modes/quickfight/QuickFight.h"

namespace clank {
namespace {

// The steps that something outside the garage waits for.
constexpr int kTestRunStep = 7;
constexpr int kCrateStep = 8;
constexpr int kCrateOpenedStep = 9;
constexpr int kShopStep = 10;
constexpr int kAfterShopStep = 11;
constexpr int kTuningStep = 12;
constexpr int kChampionshipStep = 13;
constexpr int kChampionshipOpensStep = 14;
constexpr int kTierMapStep = 15;
constexpr int kLastHintStep = 16;
// A profile whose saved step is at most this one has its base robot stripped at the start of the
// game.
constexpr int kLastStripStep = 6;
/// Below it, a profile that reaches the end is plainly a new player's.
constexpr int kVeteranRank = 3;

constexpr float kFirstHintDelay = 0.1f;
constexpr float kTestRunDelay = 2;
constexpr float kStripDelay = 0.2f;
constexpr float kChampionshipDelay = 0.2f;
/// Between a pointer's centre and its target's edge.
constexpr float kPointerGap = 80;

constexpr int kSkipCoins = 1'000'000;
constexpr int kSkipGems = 10'000;

// The tuning pages: the garage, a part group, and the garage again after leaving that.
constexpr int kTuningGaragePage = 0;
constexpr int kTuningPartPage = 2;

// Each kind of part has its own index field, so the kind decides which one is compared with None.
// Kinds not listed here count as having no model.
bool HasModel(const BasePartDataStruct& part, EPartSlot kind) {
  switch (kind) {
    case EPartSlot::Core:
      return part.m_CoreIndex != ECore::None;
    case EPartSlot::Head:
      return part.m_HeadIndex != EHead::None;
    case EPartSlot::Arm:
      return part.m_ArmIndex != EArm::None;
    case EPartSlot::Leg:
      return part.m_LegIndex != ELeg::None;
    case EPartSlot::Weapon:
      return part.m_WeaponIndex != EWeapon::None;
    case EPartSlot::Chip:
      return part.m_ChipIndex != EChip::None;
    default:
      return false;
  }
}

// A null part, one of another type, or one whose model is None does not count, so an equip event
// without a real part cannot complete a step.
bool IsOfKind(const PartPtr& part, EPartSlot kind) {
  return part && part->m_PartType == kind && HasModel(*part, kind);
}

void Show(const Ref<GameObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

void SaveStep(int index) {
  CPlayerData::m_TutorialIndex = index;
  CGameData::instance->SaveGameData(false);
}

}  // namespace

// The handlers hear events only while this object is enabled, so Hide also ends the reactions to
// equipping, crates and opened screens.
void TutorialManager::Awake() {
  ListenWhileEnabled(&TutorialManager::CPlayer_OnStartGame);
  ListenWhileEnabled(&TutorialManager::CPlayer_OnEquipPart);
  ListenWhileEnabled(&TutorialManager::CPlayer_OnAddCrateBox);
  ListenWhileEnabled(&TutorialManager::CPlayer_OnOpenCrateBox);
  ListenWhileEnabled(&TutorialManager::CPlayer_OnUseUnlockCrateScreenFeature);
  ListenWhileEnabled(&TutorialManager::CPlayer_OnFinishedGetCrateItem);
  ListenWhileEnabled(&TutorialManager::CPlayer_OnOpenedScreen);
  ListenWhileEnabled(&TutorialManager::OnFinishPlayfabDataLoading);
}

// Starting and resuming

void TutorialManager::Init() {
  if (m_HasFinishedScene) return;
  // Keeps the further of the two, since most early steps are not saved. With the live counter at 5
  // and 0 in the profile, a second Init stays at 5 instead of restarting the garage steps.
  m_CurrentTutorialIndex = std::max(m_CurrentTutorialIndex, CPlayerData::m_TutorialIndex);
  if (m_CurrentTutorialIndex >= m_MaxTutorialIndex) {
    // Tested before MarkFinished, which sets this same flag; the other way round the achievement
    // would never be reported here.
    if (!CPlayerData::m_HasFinishedTutorial)
      AchievementManager::UpdateAchievement(EAchievementID::achievementArmedAndReady, 1);
    MarkFinished();
    Hide();
    return;
  }
  if (!CPlayerData::m_HasFinishedTutorial) {
    CPlayerData::m_IsDisableFightUI = CPlayerData::m_IsEnableAutoFight = CPlayerData::m_IsManualControlMode = false;
    // Steps 12 and 13 are requested without saving, so a profile that comes back from a
    // championship round can still read 11. The round count proves that it got further. Setting 13
    // first lets SetTutorialIndex accept 14 as the next step and save it; the count is cleared so
    // that the jump happens once.
    if (m_CurrentTutorialIndex <= kAfterShopStep && GameInstance::m_ChampionshipRoundsPlayed > 0) {
      GameInstance::m_ChampionshipRoundsPlayed = 0;
      m_CurrentTutorialIndex = kChampionshipStep;
      SetTutorialIndex(kChampionshipOpensStep, true);
    }
    EvaluateTutorial();
    return;
  }
  // The profile is finished but its step is lower. Raising the counter to the end makes later
  // requests for a step fail.
  m_CurrentTutorialIndex = m_MaxTutorialIndex;
  Hide();
}

void TutorialManager::CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  // Takes the profile's step outright, even if it is lower than the live one, unlike Init. After a
  // restart that wiped the save, the counter thus falls back before Init compares the two.
  m_CurrentTutorialIndex = CPlayerData::m_TutorialIndex;
  if (m_CurrentTutorialIndex >= m_MaxTutorialIndex) {
    MarkFinished();
    Hide();
  } else if (m_CurrentTutorialIndex <= kLastStripStep && !CPlayerData::m_HasFinishedTutorial) {
    // A finished profile whose step was lost, as from an old cloud save, keeps its robot.
    DelayRemoveRobotPart();
  }
  // Reads and clears the flag in one go, so one restart leads to one Init from here.
  if (std::exchange(GameInstance::m_IsRestartingGameDeleteAll, false)) Init();
}

void TutorialManager::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
  Init();
}

void TutorialManager::MarkFinished() {
  CEventManager::QueueEvent(CEventPlayer_TutorialFinished{true});
  CPlayerData::m_HasFinishedTutorial = true;
}

void TutorialManager::Hide() {
  HideAllScreenGroup();
  if (m_Spotlight) m_Spotlight->Node().SetActive(false);
  Node().SetActive(false);
}

// Steps

void TutorialManager::SetTutorialIndex(int index, bool updatePlayerData) {
  // Triggers fire whenever their control is used, not just when their step is due. At step 3 a
  // request for 4 passes, while 3, 5 or 2 changes nothing and is neither reported nor saved.
  if (index != m_CurrentTutorialIndex + 1) return;
  m_CurrentTutorialIndex = index;
  NimbusAnalytic::ReachedTutorialIndex(index);
  if (updatePlayerData) SaveStep(index);
}

// Evaluates even when the index was refused, which replays the current step: its hint group shows
// again and its buttons are set again. A trigger that must not cause this has to return before it
// gets here.
void TutorialManager::Request(int index, bool updatePlayerData) {
  SetTutorialIndex(index, updatePlayerData);
  EvaluateTutorial();
}

// Runs again for the same step after a refused request, so what a case does must bear repeating.
// Up to step 16, the group shown has the same number as the step.
void TutorialManager::EvaluateTutorial() {
  if (m_HasFinishedScene) return;
  switch (m_CurrentTutorialIndex) {
    case 0:
      SetMainMenuItemsActive(false);
      m_MainMenuUI->CloseScreen();
      ShowScreenGroup(0, kFirstHintDelay);
      break;
    case 1:
      ChampionshipBracket::EvaluateLoadChampionshipLocalData();
      QuickFight::PF_GetEloLeaderboardAroundPlayer();
      ShowScreenGroup(1);
      // The order matters in this and the following garage steps: everything is switched off
      // first, then the step's own target is switched on.
      SetEnableAllInventoryButton(false);
      m_CoreButton->SetInteractable(true);
      break;
    case 2:
      ShowScreenGroup(2);
      break;
    case 3:
      ShowScreenGroup(3);
      m_InventoryScreen->GoToInventoryGroup(EInventoryIndex::Main);
      SetEnableAllInventoryButton(false);
      for (const auto& button : {m_HeadButton, m_ArmButton, m_LegButton}) button->SetInteractable(true);
      // Whatever is fitted already counts.
      if (m_HasEquippedHead) m_HeadButton->SetInteractable(false);
      if (m_HasEquippedArm) m_ArmButton->SetInteractable(false);
      if (m_HasEquippedLeg) m_LegButton->SetInteractable(false);
      NimbusAnalytic::Tutorial(false);
      break;
    case 4:
      ShowScreenGroup(4);
      SetEnableAllInventoryButton(false);
      m_WeaponButton->SetInteractable(true);
      break;
    case 5:
      ShowScreenGroup(5);
      SetEnableAllInventoryButton(false);
      if (m_ChipSlotImage) m_ChipSlotImage->GetComponent<TouchArea>()->SetEnabled(true);
      m_ChipButton->SetInteractable(true);
      break;
    case kLastStripStep:
      SetMainMenuItemsActive(true);
      // The chip's hint goes at once, as it would cover the panel of the chip just fitted.
      HideAllScreenGroup();
      ShowScreenGroup(6, kTestRunDelay);
      StartStep(GarageToMainAfter(kTestRunDelay));
      SetEnableAllInventoryButton(false);
      m_TestRunButton->SetInteractable(true);
      break;
    case kTestRunStep:
      m_MainMenuUI->OpenScreen();
      m_InventoryScreen->CloseScreen();
      HideAllScreenGroup();
      SetEnableAllInventoryButton(true);
      ShowScreenGroup(7);
      break;
    case kCrateStep:
      OwnRecord::GetUserReadOnlyData(Session::m_PlayerPlayFabID);
      ChampionshipBracket::EvaluateLoadChampionshipLocalData();
      ShowScreenGroup(8);
      break;
    case kCrateOpenedStep:
      ShowScreenGroup(9);
      break;
    case kShopStep:
      ShowScreenGroup(10);
      break;
    case kAfterShopStep:
      OwnRecord::GetUserReadOnlyData(Session::m_PlayerPlayFabID);
      // Calling an empty std::function throws, hence the test on each of these hooks.
      if (m_CloseShop) m_CloseShop();
      ShowScreenGroup(11);
      break;
    case kTuningStep:
      ShowScreenGroup(12);
      break;
    case kChampionshipStep:
      HideAllScreenGroup();
      ShowScreenGroup(13);
      break;
    case kChampionshipOpensStep:
      StartStep(OpenChampionshipAfter(kChampionshipDelay));
      ShowScreenGroup(14);
      break;
    case kTierMapStep:
      ShowScreenGroup(15);
      break;
    case kLastHintStep:
      if (m_CloseTierMap) m_CloseTierMap();
      ShowScreenGroup(16);
      NimbusAnalytic::Tutorial(true);
      break;
    default:
      if (m_CurrentTutorialIndex < m_MaxTutorialIndex) break;
      // With no reincarnations, rank 2 ends the tutorial normally, while rank 3 goes to the cloud
      // reset screen unless the profile is already marked finished. One reincarnation is enough to
      // count as seasoned at any rank.
      const bool isNewPlayer = CPlayerData::m_ReincarnationCount <= 0 && CPlayerData::m_PlayerRank < kVeteranRank;
      if (isNewPlayer || CPlayerData::m_HasFinishedTutorial) {
        HideAllScreenGroup();
        CEventManager::QueueEvent(CEventPlayer_TutorialFinished{true});
        CPlayerData::m_HasFinishedTutorial = true;
        AchievementManager::UpdateAchievement(EAchievementID::achievementArmedAndReady, 1);
      } else {
        // A seasoned profile that never finished has lost its save: the cloud has the real one.
        CEventManager::QueueEvent(CEventPlayer_OpenCloudSyncResetScreen{});
      }
      // From here on Init and EvaluateTutorial return at once, so a late trigger cannot run the
      // ending twice.
      m_HasFinishedScene = true;
      Hide();
      Node().Destroy();
      break;
  }
}

// Triggers

void TutorialManager::GoToInventoryScreen() {
  if (m_CurrentTutorialIndex == 0) return Request(1, false);
  // Accepted only from step 11. Later visits to the garage leave the counter alone but still turn
  // the tuning hints back to their first page.
  SetTutorialIndex(kTuningStep, false);
  if (m_TuningTutorialGroup) m_TuningTutorialGroup->GoTo(kTuningGaragePage);
  EvaluateTutorial();
}

void TutorialManager::GoToCoreScreen() {
  Request(2, false);
}

void TutorialManager::DragCoreToMiddleArea() {
  Request(3, false);
}

void TutorialManager::EquippedHeadArmLeg() {
  Request(4, false);
}

void TutorialManager::EquippedWeapon() {
  Request(5, false);
}

void TutorialManager::EquippedChip() {
  Request(6, false);
}

void TutorialManager::ExitInventoryScreen() {
  // Moves the counter and saves, but does not evaluate, so the hint of step 7 waits for the next
  // evaluation.
  if (m_CurrentTutorialIndex < kTuningStep) return SetTutorialIndex(kTestRunStep, true);
  if (m_TuningTutorialGroup) m_TuningTutorialGroup->GoNext();
}

void TutorialManager::WinThreeTimes() {
  Request(kCrateStep, true);
}

void TutorialManager::CPlayer_OnAddCrateBox(const CEventPlayer_OnAddCrateBox& /*event*/) {
  Request(kCrateStep, true);
}

void TutorialManager::CPlayer_OnOpenCrateBox(const CEventPlayer_OpenCrateBox& /*event*/) {
  // Up to step 11 an opened crate hides the current hint, whether or not step 9 is accepted. From
  // step 12 on, crates leave the hints alone.
  if (m_CurrentTutorialIndex > kAfterShopStep) return;
  SetTutorialIndex(kCrateOpenedStep, true);
  HideAllScreenGroup();
}

void TutorialManager::OpenCrate() {
  // Serves both crates. The first moves 8 to 9 when it opens, with the hints hidden; when its item
  // has been collected, the request for 9 is refused, but the evaluation shows group 9. The second
  // comes at step 10, which is above 9, so it asks for 11.
  Request(m_CurrentTutorialIndex > kCrateOpenedStep ? kAfterShopStep : kCrateOpenedStep, true);
}

void TutorialManager::CPlayer_OnFinishedGetCrateItem(const CEventPlayer_FinishedGetCrateItem& /*event*/) {
  OpenCrate();
}

void TutorialManager::GoToShop() {
  Request(kShopStep, false);
}

void TutorialManager::OpenedFreeCrateBox() {
  Request(kAfterShopStep, true);
}

void TutorialManager::OpenedChampionshipScreen() {
  // Evaluating step 14 itself opens the championship screen after a delay. Without this return, a
  // refused request at step 14 would evaluate it again and start another opening.
  if (m_CurrentTutorialIndex > kTuningStep) return;
  Request(kChampionshipStep, false);
}

void TutorialManager::OpenedChampionTierMapScreen() {
  Request(kTierMapStep, false);
}

void TutorialManager::FinishedTierMapScreenTutorial() {
  Request(kLastHintStep, false);
}

void TutorialManager::EndTutorial() {
  Request(m_MaxTutorialIndex, true);
}

void TutorialManager::SkipTutorial() {
  // Writes the last step straight to the profile, as SetTutorialIndex would refuse a jump from an
  // early step. The live counter keeps its value.
  CPlayerData::m_HasFinishedTutorial = true;
  SaveStep(m_MaxTutorialIndex);
  Hide();
  CEventManager::QueueEvent(CEventPlayer_AddCoin{kSkipCoins});
  CEventManager::QueueEvent(CEventPlayer_AddGem{kSkipGems});
}

void TutorialManager::CPlayer_OnOpenedScreen(const CEventPlayer_OpenedScreen& event) {
  const EScreen screen = event.m_ScreenOpened;
  if (screen == EScreen::Championship) OpenedChampionshipScreen();
  if (screen == EScreen::ChampTierMap) OpenedChampionTierMapScreen();
  // Checked after the two requests above, so that a step just taken by them already counts.
  if (m_CurrentTutorialIndex < kTuningStep || !m_TuningTutorialGroup) return;
  if (screen == EScreen::Inventory) m_TuningTutorialGroup->GoTo(kTuningGaragePage);
  // Relies on EScreen listing the part screens in one unbroken run from InventoryHead to
  // InventoryChip.
  if (screen >= EScreen::InventoryHead && screen <= EScreen::InventoryChip)
    m_TuningTutorialGroup->GoTo(kTuningPartPage);
}

void TutorialManager::CPlayer_OnUseUnlockCrateScreenFeature(const CEventPlayer_UseUnlockCrateScreenFeature& event) {
  const EScreenFeature feature = event.m_ScreenFeature;
  if (m_CrateTutorialGroup && (feature == EScreenFeature::OpenScreen || feature == EScreenFeature::MainFeature1)) {
    m_CrateTutorialGroup->GoNext();
  }
}

void TutorialManager::CPlayer_OnEquipPart(const CEventPlayer_OnEquipPart& event) {
  // Outside steps 1 to 11 the player may change parts freely. Without this, each swap during
  // tuning would replay the current step.
  if (m_CurrentTutorialIndex < 1 || m_CurrentTutorialIndex > kAfterShopStep) return;
  const PartPtr& part = event.m_PartData;
  if (IsOfKind(part, EPartSlot::Core)) return Request(3, false);
  if (IsOfKind(part, EPartSlot::Weapon)) {
    BackToMainInventory(true);
    return Request(5, false);
  }
  if (IsOfKind(part, EPartSlot::Chip)) {
    Show(m_TapIndicatorChip, false);
    return Request(6, false);
  }
  // The head, arms and legs can be fitted in any order, so they share step 3 and are tracked by
  // three flags. If head and legs are done, fitting the arms sets the last flag and the request
  // for 4 goes through.
  if (m_CurrentTutorialIndex != 3) return;
  const std::tuple<EPartSlot, Ref<GameObject>, bool*, Ref<Button>> kinds[] = {
      {EPartSlot::Head, m_TapIndicatorHead, &m_HasEquippedHead, m_HeadButton},
      {EPartSlot::Arm, m_TapIndicatorArm, &m_HasEquippedArm, m_ArmButton},
      {EPartSlot::Leg, m_TapIndicatorLeg, &m_HasEquippedLeg, m_LegButton},
  };
  for (const auto& [kind, indicator, flag, button] : kinds) {
    if (!IsOfKind(part, kind)) continue;
    Show(indicator, false);
    BackToMainInventory(true);
    *flag = true;
    button->SetInteractable(false);
  }
  if (m_HasEquippedHead && m_HasEquippedArm && m_HasEquippedLeg) Request(4, false);
}

// Hints

void TutorialManager::GoToHeadArmLegScreen() {
  Show(m_DragHeadArmLegGroup, true);
  Show(m_EquipHeadArmLegGroup, false);
}

void TutorialManager::GoToWeaponScreen() {
  Show(m_DragWeaponGroup, true);
  Show(m_EquipWeaponGroup, false);
}

void TutorialManager::GoToChipScreen() {
  Show(m_DragChipGroup, true);
  Show(m_EquipChipGroup, false);
}

// Undoes what the three part screens switch: the hints to drag a part go and the hints to pick a
// slot return. Without the reset, only the garage page changes.
void TutorialManager::BackToMainInventory(bool resetDragDisplayGroup) {
  m_InventoryScreen->GoToInventoryGroup(EInventoryIndex::Main);
  if (!resetDragDisplayGroup) return;
  for (const auto& group : {m_DragHeadArmLegGroup, m_DragWeaponGroup, m_DragChipGroup}) Show(group, false);
  for (const auto& group : {m_EquipHeadArmLegGroup, m_EquipWeaponGroup, m_EquipChipGroup}) Show(group, true);
}

void TutorialManager::HideAllScreenGroup() {
  // Raising the count makes a delayed hint that is still waiting give up, so hiding also cancels.
  ++m_ShowRequest;
  for (const auto& group : m_ScreenGroup) Show(group, false);
}

void TutorialManager::ShowScreenGroup(int index, float delayTime) {
  // A delayed show leaves the present hint in place until the wait is over. An index outside the
  // list hides every group and shows none.
  if (delayTime > 0) return StartStep(ShowScreenGroupAfter(index, delayTime));
  HideAllScreenGroup();
  if (index >= 0 && index < static_cast<int>(m_ScreenGroup.size())) {
    Show(m_ScreenGroup[static_cast<std::size_t>(index)], true);
  }
}

TimedStep TutorialManager::ShowScreenGroupAfter(int index, float delayTime) {
  // Remembers its own number across the wait. If it took 5 and a hide has since raised the count
  // to 6, the two differ and nothing shows.
  const int request = ++m_ShowRequest;
  co_await Wait(delayTime);
  // A later hint has taken over meanwhile.
  if (request == m_ShowRequest) ShowScreenGroup(index);
}

TimedStep TutorialManager::GarageToMainAfter(float delayTime) {
  co_await Wait(delayTime);
  // The player may leave the garage during the wait; once the step has moved on, the page must not
  // be switched.
  if (m_CurrentTutorialIndex == kLastStripStep) m_InventoryScreen->GoToInventoryGroup(EInventoryIndex::Main);
}

TimedStep TutorialManager::OpenChampionshipAfter(float delayTime) {
  co_await Wait(delayTime);
  if (m_OpenChampionshipScreen) m_OpenChampionshipScreen(false);
}

void TutorialManager::SetEnableAllInventoryButton(bool enable) {
  for (const auto& button : {m_HeadButton, m_CoreButton, m_ArmButton, m_LegButton, m_WeaponButton, m_ChipButton,
                             m_BackToMainMenuButton, m_SortButton, m_TestRunButton}) {
    if (button) button->SetInteractable(enable);
  }
  if (m_ChipSlotImage) m_ChipSlotImage->GetComponent<TouchArea>()->SetEnabled(enable);
}

void TutorialManager::SetMainMenuItemsActive(bool isActive) {
  if (isActive) {
    // Only what was there: an entry that the menu never offered stays hidden.
    for (const auto& item : m_HiddenMenuItems) Show(item, true);
    m_HiddenMenuItems.clear();
    return;
  }
  // Remembers just the items that were visible. On a repeat the hidden ones are inactive and get
  // skipped, so the list gains no duplicates and keeps its earlier entries.
  std::vector<Ref<GameObject>> items = m_MainMenuHideList;
  items.insert(items.end(), {m_TagTeamButton, m_PVPButton, m_ShopButton, m_QuickFightButton, m_CrateManagerGroup,
                             m_TournamentButton});
  for (const auto& item : items) {
    if (!item || !item->IsActive()) continue;
    item->SetActive(false);
    m_HiddenMenuItems.push_back(item);
  }
}

// The robot strip

void TutorialManager::DelayRemoveRobotPart() {
  StartStep(RemoveRobotParts());
}

TimedStep TutorialManager::RemoveRobotParts() {
  // Gives a missing core one more frame to arrive, not more; the fixed wait follows in either
  // case.
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) co_await NextFrame();
  co_await Wait(kStripDelay);
  using Unequip = void (*)(EGameMode, PartPtr, bool);
  constexpr Unequip kInOrder[] = {
      InventoryBase::Equip_LWeapon,
      InventoryBase::Equip_RWeapon,
      InventoryBase::Equip_Chip,
      InventoryBase::Equip_Chip2,
      InventoryBase::Equip_Chip3,
      InventoryBase::Equip_LShoulderWeapon,
      InventoryBase::Equip_RShoulderWeapon,
      InventoryBase::Equip_Head,
      InventoryBase::Equip_Arm,
      InventoryBase::Equip_Leg,
      InventoryBase::Equip_Core,
  };
  // These flags are shared by the whole inventory. Nothing between setting and clearing them
  // waits, so no other frame sees them set; a co_await in the loop would change that.
  InventoryBase::m_SkipPlaySFX = true;
  for (const Unequip unequip : kInOrder) {
    // Set afresh ahead of each call, so it holds even if a call clears it. The stats are then
    // worked out once, after the core has gone as the last part.
    InventoryBase::m_IsIgnoreRobotStatCalculation = true;
    unequip(EGameMode::BASE, nullptr, false);
  }
  InventoryBase::m_IsIgnoreRobotStatCalculation = false;
  InventoryBase::m_SkipPlaySFX = false;
  InventoryBase::CalculateAllRobotStat(EGameMode::BASE);
}

// The spotlight

void TutorialManager::LateUpdate() {
  // Comes first because the spotlight and the arrows read which hints are active. Both objects of
  // a pair must be set, as neither is tested.
  for (const auto& [hint, screen] : m_YieldTo) hint->SetActive(!screen->IsActiveInHierarchy());
  PlaceSpotlight();
  PlacePointers();
}

void TutorialManager::PlacePointers() {
  for (Pointer& pointer : m_Pointers) {
    if (!pointer.arrow->Node().IsActiveInHierarchy()) continue;
    // Until its target shows, it has nothing to point at.
    const bool hasTarget = pointer.target->Node().IsActiveInHierarchy();
    // Touches the look only when the visibility changes, not in each frame.
    if (std::exchange(pointer.isShown, hasTarget) != hasTarget) pointer.arrow->Find("look")->SetActive(hasTarget);
    if (!hasTarget) continue;
    const CanvasRect bounds = pointer.target->VisibleBounds();
    // Where it was told, or on whichever side of the target has more room, pointing at it.
    const bool isOnLeft = bounds.Center().x > Screen::Width() / 2;
    // On a screen 1920 wide, a target centred at x 1500 lies past 960, so the arrow goes to its
    // left and points right. If the target's left edge is at 1400, the arrow's centre lands at
    // 1320.
    const Pointer::EFacing facing = pointer.fixedFacing != Pointer::kUnknown ? pointer.fixedFacing
                                    : isOnLeft                               ? Pointer::kRight
                                                                             : Pointer::kLeft;
    const Vec2 place = facing == Pointer::kDown    ? Vec2(bounds.Center().x, bounds.high.y + kPointerGap)
                       : facing == Pointer::kUp    ? Vec2(bounds.Center().x, bounds.low.y - kPointerGap)
                       : facing == Pointer::kRight ? Vec2(bounds.low.x - kPointerGap, bounds.Center().y)
                                                   : Vec2(bounds.high.x + kPointerGap, bounds.Center().y);
    pointer.arrow->Node().SetPosition(Vec3(place, 0));
    // Indexed by EFacing, so the names must stay in the order of that enum.
    constexpr const char* kIcons[] = {"", "left", "right", "down", "up"};
    if (std::exchange(pointer.facing, facing) != facing) pointer.arrow->Set("icon", std::string(kIcons[facing]));
  }
}

void TutorialManager::PlaceSpotlight() {
  if (!m_Spotlight) return;
  const HintTarget* shown = nullptr;
  for (const HintTarget& hint : m_HintTargets) {
    // No early exit: a later entry that shows replaces an earlier one, so a page has to be listed
    // after the hint that contains it.
    if (hint.hint && hint.hint->IsActiveInHierarchy()) shown = &hint;
  }
  Show(m_Spotlight->Node(), shown != nullptr);
  if (!shown) return;

  CanvasRect hole{Vec2(0), Vec2(0)};
  bool hasHole = false;
  for (const Ref<UiElement>& target : shown->targets) {
    if (!target || !target->Node().IsActiveInHierarchy()) continue;
    const CanvasRect bounds = target->VisibleBounds();
    if (bounds.IsEmpty()) continue;
    // Grows the hole to the box around the visible targets. The first one replaces the zero
    // rectangle; merging with that would stretch the hole to the corner of the canvas.
    hole = hasHole ? CanvasRect{glm::min(hole.low, bounds.low), glm::max(hole.high, bounds.high)} : bounds;
    hasHole = true;
  }
  const Vec2 canvas = Screen::Size();
  // A hole of no width at the left edge: the right-hand shade then runs from 0 to the full width
  // and covers the canvas, while the other three have no area.
  if (!hasHole) hole = {Vec2(0), Vec2(0, canvas.y)};
  // The side pieces take the full height and the other two just the hole's width, so they never
  // overlap. A hole from (400, 300) to (700, 500) on 1920 by 1080 gives x 0 to 400, x 700 to 1920,
  // and between them y 0 to 300 and y 500 to 1080. The order must match m_Shades.
  const std::array<CanvasRect, 4> shades{{
      {Vec2(0), Vec2(hole.low.x, canvas.y)},
      {Vec2(hole.high.x, 0), canvas},
      {Vec2(hole.low.x, 0), Vec2(hole.high.x, hole.low.y)},
      {Vec2(hole.low.x, hole.high.y), Vec2(hole.high.x, canvas.y)},
  }};
  for (std::size_t i = 0; i < shades.size(); ++i) {
    const CanvasRect& shade = shades.at(i);
    CanvasRect& placed = m_PlacedShades.at(i);
    // An unchanged piece is left alone, so a shade moved by other code would not be put back until
    // its rectangle changes.
    if (placed.low == shade.low && placed.high == shade.high) continue;
    placed = shade;
    UiElement& element = *m_Shades.at(i);
    // A target reaching past the canvas would give a negative size; that piece shrinks to nothing
    // instead.
    const Vec2 size = glm::max(shade.high - shade.low, Vec2(0));
    element.Set("width", size.x);
    element.Set("height", size.y);
    element.Node().SetPosition(Vec3(shade.Center(), 0));
  }
}
}  // namespace clank
