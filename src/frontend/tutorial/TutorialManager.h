#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "backend/events/BackendEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/events/PartEvents.h"
#include "core/framework/Behaviour.h"
#include "engine/ui/UiElement.h"

namespace clank {

class Button;
class InventoryMainUI;
class MainMenuMasterUI;
class TutorialGroup;

/// The first-run tutorial of the base menu: seventeen steps from an empty robot in the garage, through a test run,
/// three won fights and the first crates, to the championship's tier map. Each step shows one hint group and leaves
/// only its target open to touches. Steps 7, 8, 9, 11, 14 and 17 are saved; a relaunch resumes at the last of them.
class TutorialManager final : public Behaviour {
 public:
  /// Starts or resumes the tutorial. Until it runs, the menu shows no hints.
  void Init();
  /// Takes only the step after the current one, and saves it with the profile when `updatePlayerData`.
  void SetTutorialIndex(int index, bool updatePlayerData);
  /// Does what the current step begins with, or ends the tutorial after the last.
  void EvaluateTutorial();

  // Bound to controls of the hints, the menu and the garage.
  void GoToInventoryScreen();
  void GoToCoreScreen();
  void DragCoreToMiddleArea();
  void EquippedHeadArmLeg();
  void EquippedWeapon();
  void EquippedChip();
  void ExitInventoryScreen();
  void WinThreeTimes();
  void OpenCrate();
  void GoToShop();
  void OpenedFreeCrateBox();
  void OpenedChampionshipScreen();
  void OpenedChampionTierMapScreen();
  void FinishedTierMapScreenTutorial();
  void EndTutorial();
  /// Ends it at once, with a fortune for trying things out. Deliberately bound to nothing.
  void SkipTutorial();
  /// The garage's part tabs show the hint to drag a part of that kind.
  void GoToHeadArmLegScreen();
  void GoToWeaponScreen();
  void GoToChipScreen();
  void BackToMainInventory(bool resetDragDisplayGroup);

  void HideAllScreenGroup();
  /// Shows group `index` alone, after `delayTime` seconds when that is above 0.
  void ShowScreenGroup(int index, float delayTime = 0);
  /// The nine garage controls that the steps switch, and whether the chip slot takes touches.
  void SetEnableAllInventoryButton(bool enable);
  /// Takes every part off the current base robot, so that the garage steps start from nothing.
  void DelayRemoveRobotPart();

  /// The step at which the tutorial is over: one past the last hint group, which the level counts in the layout.
  int m_MaxTutorialIndex = 0;
  int m_CurrentTutorialIndex = 0;
  bool m_HasEquippedHead = false;
  bool m_HasEquippedArm = false;
  bool m_HasEquippedLeg = false;

  // Set by the level.
  Ref<MainMenuMasterUI> m_MainMenuUI;
  Ref<InventoryMainUI> m_InventoryScreen;
  /// What the shop and the championship screen do for the tutorial.
  std::function<void()> m_CloseShop;
  std::function<void(bool scrollToPlayer)> m_OpenChampionshipScreen;
  std::function<void()> m_CloseTierMap;

  std::vector<Ref<GameObject>> m_ScreenGroup;
  Ref<GameObject> m_DragHeadArmLegGroup, m_EquipHeadArmLegGroup;
  Ref<GameObject> m_DragWeaponGroup, m_EquipWeaponGroup;
  Ref<GameObject> m_DragChipGroup, m_EquipChipGroup;
  std::vector<Ref<GameObject>> m_MainMenuHideList;
  Ref<GameObject> m_TagTeamButton, m_PVPButton, m_ShopButton, m_QuickFightButton, m_CrateManagerGroup,
      m_TournamentButton;
  Ref<GameObject> m_TapIndicatorHead, m_TapIndicatorArm, m_TapIndicatorLeg, m_TapIndicatorChip;
  Ref<TutorialGroup> m_CrateTutorialGroup;
  Ref<TutorialGroup> m_TuningTutorialGroup;
  Ref<Button> m_HeadButton, m_CoreButton, m_ArmButton, m_LegButton, m_WeaponButton, m_ChipButton,
      m_BackToMainMenuButton, m_SortButton, m_TestRunButton;
  Ref<GameObject> m_ChipSlotImage;

  /// Where each hint, or page of one, points and what it leaves open to touches. While a hint shows, the spotlight
  /// shades and blocks all else; the last listed hint that shows counts. Without targets it blocks everything but the
  /// hint's own buttons, which lie in front of it.
  struct HintTarget {
    Ref<GameObject> hint;
    std::vector<Ref<UiElement>> targets;
  };
  std::vector<HintTarget> m_HintTargets;
  /// An arrow, kept beside its target while both show.
  struct Pointer {
    enum EFacing { kUnknown, kLeft, kRight, kDown, kUp };

    Ref<UiElement> arrow;
    Ref<UiElement> target;
    /// Above the target pointing down, or below it pointing up, for a target with neighbours on both sides; otherwise
    /// beside it.
    EFacing fixedFacing = kUnknown;
    /// Which way it points now, and whether it shows.
    EFacing facing = kUnknown;
    bool isShown = false;
  };
  std::vector<Pointer> m_Pointers;
  /// Parts of hints that stand aside while a screen is open over what they point at.
  std::vector<std::pair<Ref<GameObject>, Ref<GameObject>>> m_YieldTo;
  /// It holds the pieces of shade "shadeLeft", "shadeRight", "shadeBottom" and "shadeTop".
  Ref<UiElement> m_Spotlight;
  /// Left of the hole, right of it, below and above.
  std::array<Ref<UiElement>, 4> m_Shades;

 private:
  void Awake() override;
  void LateUpdate() override;

  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void CPlayer_OnEquipPart(const CEventPlayer_OnEquipPart& event);
  void CPlayer_OnAddCrateBox(const CEventPlayer_OnAddCrateBox& event);
  void CPlayer_OnOpenCrateBox(const CEventPlayer_OpenCrateBox& event);
  void CPlayer_OnUseUnlockCrateScreenFeature(const CEventPlayer_UseUnlockCrateScreenFeature& event);
  void CPlayer_OnFinishedGetCrateItem(const CEventPlayer_FinishedGetCrateItem& event);
  void CPlayer_OnOpenedScreen(const CEventPlayer_OpenedScreen& event);
  void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);

  /// Requests `index` and evaluates, as most triggers do.
  void Request(int index, bool updatePlayerData);
  void SetMainMenuItemsActive(bool isActive);
  void MarkFinished();
  /// Hides the object, and with it every hint. It hears nothing more.
  void Hide();
  TimedStep ShowScreenGroupAfter(int index, float delayTime);
  TimedStep GarageToMainAfter(float delayTime);
  TimedStep OpenChampionshipAfter(float delayTime);
  TimedStep RemoveRobotParts();
  void PlaceSpotlight();
  void PlacePointers();
  /// Counts shown groups, so that a delayed show does not undo a later hide.
  int m_ShowRequest = 0;
  std::vector<Ref<GameObject>> m_HiddenMenuItems;
  /// Where each piece of shade was last put.
  std::array<CanvasRect, 4> m_PlacedShades{};
  bool m_HasFinishedScene = false;
};

}  // namespace clank
