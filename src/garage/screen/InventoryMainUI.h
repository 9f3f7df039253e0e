#pragma once

#include <array>
#include <map>

#include "core/inventory/InventoryScreen.h"
#include "core/parts/GameMode.h"
#include "core/parts/MachineStruct.h"
#include "engine/ui/Handlers.h"
#include "garage/cards/PartUI.h"
#include "garage/screen/PartSelection.h"

namespace clank {

class Animator;
class ColorSliderScreen;
class FuseWithGemScreen;
class Label;
class ParticleEffect;
class PartInfoScreen;
class RobotRigSetup;
class RotateAutoLerpBack;
class SortUI_Group;
class UIEquipPartListener;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnSwitchMachine;
struct CEventPlayer_UpdateText;
struct EquipSlot;

/// The garage's pages: the whole robot, one for each kind of part, and the paint screen.
enum class EInventoryIndex { Main, Weapon, Core, Head, Arm, Leg, Chip, Customize };

/// The garage of one game mode, where the player builds the current robot from that mode's inventory. Its object stays
/// active while the screen is closed, because it keeps its rows in step and turns the menu's robot.
///
/// Parts are taken by value wherever the caller's pointer may be the very field or entry that changes.
class InventoryMainUI final : public InventoryScreen {
 public:
  // The screen and its groups: InventoryMainUI.cpp

  void OpenScreen();
  void CloseScreen();
  /// Does nothing while a quick sell or quick fuse is open.
  void GoToInventoryGroup(EInventoryIndex index);
  /// Makes way for the paint screen, which calls OpenScreen when it closes.
  void OpenCustomizeScreen();
  /// The kind of part that the open group deals in, or None.
  EPartSlot CurrentKind() const;
  /// Has the next cloud save upload the current robot.
  void MarkRobotDirty() const;
  void CloseFusionTutorialScreen();

  // The side panel: SidePanel.cpp

  /// Puts the selection frame on `caller`, if there is one. Does nothing on Main or for an empty part.
  void DisplayPartInfoSideUI(PartPtr partData, Ref<GameObject> caller);
  void HidePartInfoSideUI();
  /// A locked part cannot be fused away or sold.
  void SetLockPart(bool isLock);
  void OpenPartInfoScreen();

  // The rows of cards: Rows.cpp. Card i of a kind shows part i of its inventory list.

  void AddToPartInventoryUI(const PartPtr& partData) override;
  /// Does nothing for a kind that has no row.
  void SortPart(EPartSlot partType, ESortMethod sortMethod);
  void SortAllPart(ESortMethod sortMethod);
  const std::vector<Ref<PartUI>>& Cards(EPartSlot partType) const { return m_Rows.at(partType).cards; }

  // Dragging: Dragging.cpp

  void OnDragWeaponUI(PartPtr partData);
  /// Drops the dragged part, if there is one, where the pointer is.
  void OnReleasePartUI();
  /// A card was tapped.
  void OnReleaseWeaponUI(PartPtr partData, PartUI& caller);
  void HoverToEquipSlotArea(EPartSlot slot);
  void ExitEquipSlotArea();
  void OnHoverOverPartSideUI();
  void OnExitPartSideUI();
  void OnHoverOverSalvageUI();
  void OnExitSalvageUI();

  // The robot's slots: Equipping.cpp

  /// Takes the slot's part off and drags it. For a core that carries other parts it asks first.
  void OnDragSlotArea(EPartSlot slot);
  /// A slot was tapped.
  void OnReleaseSlotArea(EPartSlot slot);
  void ConfirmDismantleCore();
  void CloseDismantleCoreScreen();

  // Fusing and selling: Fusing.cpp, Selling.cpp

  /// Charges coins unless `fuseWithGem`, and offers to pay in gems when they are short.
  void UpgradePart(PartPtr upgradePart, PartPtr destroyedPart, bool fuseWithGem);
  void OnCloseFuseWithGemScreen() { m_UIDraggedPartData = MakePart(); }
  void SetQuickFuseEnable();
  void ConfirmQuickFuse(bool isUseGem);
  void CloseQuickFuseScreen();

  static int CalculateSalvageCoinAmount(const BasePartDataStruct& partData);
  void SalvagePart(PartPtr destroyedPart, bool addCoin);
  void SetQuickSellEnable();
  void ConfirmQuickSell();
  void CloseQuickSellScreen();

  // Set by the level.
  EGameMode m_InventoryGameMode = EGameMode::BASE;
  /// Without it, shoulder weapons fit only the shoulders and the others only the hands.
  bool m_CanEquipAnyWeaponAtAnySlot = true;
  Ref<RobotRigSetup> m_RobotRigSetup;
  Ref<RotateAutoLerpBack> m_RobotDisplayRotate;
  Ref<Animator> m_RobotAnimator;
  Ref<PartInfoScreen> m_PartInfoScreen;
  Ref<ColorSliderScreen> m_ColorSliderScreen;
  /// What plays on the robot when a slot is filled.
  std::multimap<EPartSlot, Ref<ParticleEffect>> m_EquipVFX;
  /// Called when the player has left by the back button.
  Handlers<> m_OnLeft;

  // What others may read.
  Ref<GameObject> m_ScreenGroup;
  EInventoryIndex m_CurrentInventoryGroupIndex = EInventoryIndex::Main;
  /// False while a quick sell or quick fuse is open.
  bool m_CanDrag = true;
  bool m_IsDraggingPartUI = false;
  /// The open row has more cards than fit.
  bool m_IsInventorySlideable = false;
  /// The robot may have changed, so the next return to Main uploads it.
  bool m_CanSendRobotData = true;

 private:
  /// The distance between neighbouring cards, and where a row rests.
  static constexpr float kPosXOffset = 280;
  static constexpr float kMaxPosX = -785;

  struct Row {
    Ref<GameObject> slider;
    std::vector<Ref<PartUI>> cards;
  };
  struct SlotView {
    Ref<GameObject> indicator;
    Ref<GameObject> hoverMark;
    /// Only weapons and chips have one.
    Ref<UIEquipPartListener> tile;
  };
  using SelectCard = void (InventoryMainUI::*)(PartUI& partUI, bool ignoreMarked, bool ignoreUnmarked, bool ignoreSFX);

  void Awake() override;
  void Update() override;
  void BindGroups();
  void Init(const CEventPlayer_GameDataFinishLoaded& event);
  void CPlayer_OnSwitchMachine(const CEventPlayer_OnSwitchMachine& event);
  void OnPressBack();
  void EnterMainGroup();
  void EnterPartGroup();
  void UpdateTabs();
  void ShowQuickSellButton();
  MachineStruct& Machine() const;
  /// What the current robot has in a slot, which may be an empty part.
  const PartPtr& Equipped(EPartSlot slot) const;
  bool IsEquipped(const PartPtr& part) const;

  // SidePanel.cpp
  void BindSidePanel();
  TimedStep DelayDisplayPartInfoSideUI(PartPtr partData, Ref<GameObject> caller);
  void ShowCurrentEquippedPartSideUIInfo();
  void EvaluateShowLockButton();
  void ParkSelectionFrame();

  // Rows.cpp
  void InitWeaponItemUI();
  /// Builds the rows anew if the lists were replaced behind the garage's back, as by a cloud save that came late.
  void FollowReplacedInventory();
  PartList& Parts(EPartSlot partType) const;
  /// The number of cards in the open group.
  int CurrentCardCount() const;
  PartUI& CreatePartUI(const PartPtr& partData);
  /// Removes the part's card and closes the gap. The caller removes the part from its list.
  void RemoveFromWeaponInventory(const PartPtr& partData);
  /// Shows a change of the part on its card, if it has one.
  void RefreshCard(const PartPtr& partData);

  // Scrolling.cpp
  void EvaluateSlider();
  void OnDrag();
  void UpdateScrollLimitX(bool updateSliderGroupPos);
  void UpdateSliderGroupLerpPosition();

  // ChipPreview.cpp
  /// Starts the preview anew in the Chip group, and stops it elsewhere.
  void ResetChipPreview();
  void EvaluateSwitchChipAnim();

  // Dragging.cpp
  void BindDragging();
  TimedStep DelayReleasePartUI(EPartSlot slotUI);
  void EndDrag();
  bool IsLastPart() const;
  void UpdateEquipIndicatorVisibility(bool isVisible);

  // Statistics.cpp
  /// The current robot with the part in that slot, if it fits there.
  MachineStruct MachineWith(const PartPtr& partData, EPartSlot slot) const;
  bool HasEnoughEnergyToEquip(const PartPtr& partData, EPartSlot slot) const;
  void EvaluatePartsStatDifference(const PartPtr& partData, EPartSlot slot);
  /// Shows the profile's totals, changed by `delta`.
  void SetStatDifferenceText(const MachineStatStruct& delta);
  void CPlayer_OnUpdateText(const CEventPlayer_UpdateText& event);

  // Equipping.cpp
  void BindSlots();
  void EvaluateEquipParts(PartPtr partData, EPartSlot slotUI);
  /// Tells the player why, if the part may not go there.
  bool CheckEquipRules(const PartPtr& partData, const EquipSlot& slot);
  void UpdateWeaponChipImageDisplay();
  void UpdateCurrentEquipWeaponAndChipSlotText();

  // Fusing.cpp, Selling.cpp
  void BindQuickModes();
  void BindSelection(PartSelection& selection, const char* panel, SelectCard select);
  /// False when no mode may open now.
  bool OpenSelection(PartSelection& selection);
  void CloseSelection(PartSelection& selection);
  void EvaluateQuickSellPartSelect(PartUI& partUI, bool ignoreMarked, bool ignoreUnmarked, bool ignoreSFX);
  void EvaluateQuickFusePartSelect(PartUI& partUI, bool ignoreMarked, bool ignoreUnmarked, bool ignoreSFX);
  void FinishFuse(const PartPtr& upgradePart);

  std::map<EPartSlot, Row> m_Rows;
  bool m_HasRows = false;
  std::map<EPartSlot, SlotView> m_Slots;
  Ref<SortUI_Group> m_SortUIGrp;
  Ref<GameObject> m_BlackBG;

  Ref<PartUI> m_PartInfoSideUI;
  PartPtr m_CurrentDisplayedPartData = MakePart();
  Ref<GameObject> m_SelectPartUIHighlight;

  bool m_IsSliderPressed = false;
  bool m_IsDraggingScreen = false;
  Vec2 m_PressStartPos{0};
  float m_LastPosX = 0;
  float m_MinPosX = kMaxPosX;
  /// Where the open row is heading, and where it is.
  float m_PosX = kMaxPosX;
  float m_LerpPosX = kMaxPosX;

  bool m_EvaluateRobotAnim = false;
  float m_ChipTimer = 0;
  int m_CurrentChipCycleIndex = -1;
  int m_LastChipIndex = -1;

  Ref<PartUI> m_DraggedUI;
  PartPtr m_UIDraggedPartData = MakePart();
  EPartSlot m_EnteredSlotUI = EPartSlot::None;
  bool m_IsAtUpgradeAreaUI = false;
  bool m_IsAtSalvageAreaUI = false;
  Ref<GameObject> m_SalvageUIGrp;

  Ref<FuseWithGemScreen> m_FuseWithGemScreen;
  PartSelection m_QuickSell{&PartUI::m_IsQuickSellMarked, &PartUI::SetQuickSellMark};
  PartSelection m_QuickFuse{&PartUI::m_IsQuickFuseMarked, &PartUI::SetQuickFuseMark};
  Ref<PartUI> m_QuickFusePartUI;
  PartPtr m_QuickFuseUpgradePart;
  int m_QuickFuseTotalExp = 0;
  int m_QuickFuseTotalLevelUpAmount = 0;
};

}  // namespace clank
