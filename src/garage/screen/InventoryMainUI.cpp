/*
 * Runs the garage screen: which part group is open, what the robot wears, and when a changed robot
 * is uploaded. Awake binds the layout and the listeners; from then on GoToInventoryGroup is the
 * hub, switching group and redrawing slots, tabs, chip preview and side panel. Equipped parts are
 * read from CPlayerData through Machine and Equipped, with no copy kept here. Starting a drag,
 * dismantling the core or opening the customize screen raises m_CanSendRobotData, and the next
 * entry to the main group sends the robot and lowers it.
 */
#include "garage/screen/InventoryMainUI.h"

#include <algorithm>

#include "backend/gateway/Session.h"
#include "battle/menu/RotateAutoLerpBack.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Enum.h"
#include "engine/ui/Button.h"
#include "frontend/sound/SoundManager.h"
#include "garage/paint/ColorSliderScreen.h"
#include "garage/screen/SortUI.h"
#include "garage/slots/EquipSlots.h"
#include "modes/opponents/RobotUpload.h"

namespace clank {
namespace {

struct Group {
  EInventoryIndex index;
  EPartSlot kind;
  /// What the tutorial calls it.
  EScreen screen;

  /// The name of one of its items in the layout, such as "tabCore".
  std::string Item(const char* prefix) const { return prefix + std::string(EnumName(index)); }
};

// Looked up by the numeric value of EInventoryIndex, so the rows must keep the enum's order.
constexpr std::array<Group, 7> kGroups{{
    {EInventoryIndex::Main, EPartSlot::None, EScreen::Inventory},
    {EInventoryIndex::Weapon, EPartSlot::Weapon, EScreen::InventoryWeapon},
    {EInventoryIndex::Core, EPartSlot::Core, EScreen::InventoryCore},
    {EInventoryIndex::Head, EPartSlot::Head, EScreen::InventoryHead},
    {EInventoryIndex::Arm, EPartSlot::Arm, EScreen::InventoryArm},
    {EInventoryIndex::Leg, EPartSlot::Leg, EScreen::InventoryLeg},
    {EInventoryIndex::Chip, EPartSlot::Chip, EScreen::InventoryChip},
}};

constexpr int kFusionHintRank = 3;

}  // namespace

void InventoryMainUI::Awake() {
  InventoryBase::InitMainUI(m_InventoryGameMode, this);
  m_ScreenGroup = Find("screenGroup");
  m_BlackBG = Find("blackBG");
  m_SortUIGrp = Find("sortGroup")->AddComponent<SortUI_Group>(*this);
  BindGroups();
  BindSlots();
  BindSidePanel();
  BindDragging();
  BindQuickModes();

  ListenWhileEnabled(&InventoryMainUI::Init);
  ListenWhileEnabled(&InventoryMainUI::CPlayer_OnSwitchMachine);
  ListenWhileEnabled(&InventoryMainUI::CPlayer_OnUpdateText);
}

void InventoryMainUI::BindGroups() {
  for (const Group& group : kGroups) {
    if (group.kind == EPartSlot::None) continue;
    m_Rows[group.kind].slider = Find(group.Item("row"));
    Find<Button>(group.Item("tab"))->OnClick(this, &InventoryMainUI::GoToInventoryGroup, group.index);
  }
  Find<Button>("fitCore")->OnClick(this, &InventoryMainUI::GoToInventoryGroup, EInventoryIndex::Core);
  Find<Button>("back")->OnClick(this, &InventoryMainUI::OnPressBack);
  Find<Button>("fusionTutorial/confirm")->OnClick(this, &InventoryMainUI::CloseFusionTutorialScreen);

  const Ref<TouchArea> background = Find<TouchArea>("background");
  // Tells a tap from a drag: the release that ends a drag only clears the flag, while a release
  // with no drag before it closes the side panel.
  background->OnDrag(this, [this] { m_IsDraggingScreen = true; });
  background->OnRelease(this, [this] {
    if (!std::exchange(m_IsDraggingScreen, false)) HidePartInfoSideUI();
  });
}

void InventoryMainUI::Init(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  // The robot model is set up only when this garage's mode is the one in play; the cards are laid
  // out either way.
  if (m_InventoryGameMode == CPlayerData::m_CurrentGameMode) m_RobotRigSetup->BeginSetup(Machine(), 0);
  InitWeaponItemUI();
}

void InventoryMainUI::Update() {
  EvaluateSlider();
  if (!m_ScreenGroup->IsActive()) return;
  FollowReplacedInventory();
  if (m_EvaluateRobotAnim) EvaluateSwitchChipAnim();
  UpdateSliderGroupLerpPosition();
}

void InventoryMainUI::OpenScreen() {
  m_ScreenGroup->SetActive(true);
  GoToInventoryGroup(EInventoryIndex::Main);
}

void InventoryMainUI::CloseScreen() {
  m_RobotDisplayRotate->SetBlendToOriginal(true);
  Session::TestConnectionValid();
  m_ScreenGroup->SetActive(false);
}

void InventoryMainUI::OpenCustomizeScreen() {
  m_CurrentInventoryGroupIndex = EInventoryIndex::Customize;
  // Set on opening, whether or not anything is then changed, so the next entry to the main group
  // uploads the robot.
  m_CanSendRobotData = true;
  m_ColorSliderScreen->OpenScreen();
  m_ScreenGroup->SetActive(false);
}

void InventoryMainUI::OnPressBack() {
  if (m_CurrentInventoryGroupIndex != EInventoryIndex::Main) return GoToInventoryGroup(EInventoryIndex::Main);
  CloseScreen();
  m_OnLeft.Call();
}

void InventoryMainUI::GoToInventoryGroup(EInventoryIndex index) {
  if (!m_CanDrag) return;
  const Group& entered = kGroups.at(static_cast<std::size_t>(index));
  SoundManager::PlayAudio("SFX_UIChime3");
  FollowReplacedInventory();
  UpdateEquipIndicatorVisibility(false);
  // Has to be stored before the calls below: ShowQuickSellButton, UpdateTabs and ResetChipPreview
  // all read it.
  m_CurrentInventoryGroupIndex = index;
  m_SortUIGrp->ResetSortMethod();
  m_SortUIGrp->CloseScreen();

  const bool isMain = index == EInventoryIndex::Main;
  for (const Group& group : kGroups) Find(group.Item("group"))->SetActive(group.index == index);
  Find("shelf")->SetActive(!isMain);
  m_SortUIGrp->Node().SetActive(!isMain);
  ShowQuickSellButton();
  if (isMain) {
    EnterMainGroup();
  } else {
    EnterPartGroup();
  }

  UpdateScrollLimitX(true);
  UpdateWeaponChipImageDisplay();
  ResetChipPreview();
  HidePartInfoSideUI();
  ShowCurrentEquippedPartSideUIInfo();
  if (!CPlayerData::m_HasFinishedTutorial) CEventManager::QueueEvent(CEventPlayer_OpenedScreen{entered.screen});
}

void InventoryMainUI::EnterMainGroup() {
  // exchange lowers the flag as it reads it, so coming back to the main group with nothing changed
  // sends nothing.
  if (std::exchange(m_CanSendRobotData, false)) {
    if (m_InventoryGameMode == EGameMode::UG) {
      RobotUpload::UpdatePlayerUGRobotData();
    } else {
      RobotUpload::UpdatePlayerRobotData(false);
    }
  }
  InventoryBase::CalculateAllRobotStat(m_InventoryGameMode);
  SetStatDifferenceText({});
  if (CPlayerData::m_EnableInventoryAutoSort) SortAllPart(ESortMethod::Index_Ascending);
}

void InventoryMainUI::EnterPartGroup() {
  UpdateCurrentEquipWeaponAndChipSlotText();
  // The hint is for players of rank 3 or higher who have neither fused a part nor closed the hint,
  // since both set m_HasFusedPart. Until then it opens on each entry to a part group.
  if (CPlayerData::m_HasFusedPart || CPlayerData::m_PlayerRank < kFusionHintRank) return;
  SoundManager::PlayAudio("SFX_UIChime4");
  Find("fusionTutorial")->SetActive(true);
}

void InventoryMainUI::CloseFusionTutorialScreen() {
  CPlayerData::m_HasFusedPart = true;
  GameInstance::SetDataDirty(DataDirty::m_HasFusedPart);
  SoundManager::PlayAudio("SFX_Collect");
  Find("fusionTutorial")->SetActive(false);
}

// Without a core, spare arms leave the Arm tab unmarked while spare cores mark the Core tab. Once
// a core is on, the Arm tab is marked until an arm is fitted or none is left to fit.
void InventoryMainUI::UpdateTabs() {
  const bool hasCore = Machine().HasCore();
  Find("noCoreGlow")->SetActive(!hasCore);
  for (const Group& group : kGroups) {
    if (group.kind == EPartSlot::None) continue;
    const bool isFitted = std::ranges::any_of(
        kEquipSlots, [&](const EquipSlot& slot) { return slot.kind == group.kind && IsRealPart(Equipped(slot.name)); });
    // Nothing else can be fitted before the core, so only its tab beckons until then.
    const bool isWanted = !isFitted && !Parts(group.kind).empty() && (hasCore || group.kind == EPartSlot::Core);
    const Ref<UiElement> tab = Find<UiElement>(group.Item("tab"));
    tab->Set("open", group.index == m_CurrentInventoryGroupIndex);
    tab->Set("wanted", isWanted);
  }
}

void InventoryMainUI::CPlayer_OnSwitchMachine(const CEventPlayer_OnSwitchMachine& /*event*/) {
  HidePartInfoSideUI();
  // A hidden screen can skip the redraw, as OpenScreen goes through GoToInventoryGroup, which does
  // both.
  if (!m_ScreenGroup->IsActive()) return;
  UpdateWeaponChipImageDisplay();
  ResetChipPreview();
}

void InventoryMainUI::ShowQuickSellButton() {
  Find("quickSell")->SetActive(CPlayerData::m_HasFinishedTutorial && CurrentKind() != EPartSlot::None);
}

EPartSlot InventoryMainUI::CurrentKind() const {
  // Customize has no row in kGroups, so it is answered before the lookup.
  if (m_CurrentInventoryGroupIndex == EInventoryIndex::Customize) return EPartSlot::None;
  return kGroups.at(static_cast<std::size_t>(m_CurrentInventoryGroupIndex)).kind;
}

void InventoryMainUI::MarkRobotDirty() const {
  // The mark is kept per machine and goes to the current one, so it has to be set before another
  // machine is chosen.
  GameInstance::m_IsRobotDirtyList.at(CPlayerData::CurrentMachinePosition(m_InventoryGameMode)) = true;
}

MachineStruct& InventoryMainUI::Machine() const {
  return CPlayerData::GetPlayerCurrentMachineRef(m_InventoryGameMode);
}

// The slot has to be one that FindEquipSlot finds. The reference is to the machine's own member,
// so it changes when the slot is equipped anew; copy the PartPtr to keep the old part.
const PartPtr& InventoryMainUI::Equipped(EPartSlot slot) const {
  return Machine().*FindEquipSlot(slot)->part;
}

bool InventoryMainUI::IsEquipped(const PartPtr& part) const {
  // Compares the pointers, so another part with the same model and level does not count as
  // equipped.
  return std::ranges::any_of(kEquipSlots, [&](const EquipSlot& slot) { return Equipped(slot.name) == part; });
}

}  // namespace clank
