/*
 * Keeps a row of robot buttons in step with the machine index stored in CPlayerData. A press
 * stores the new index, rebuilds the robot model and its stats, and queues an event from which
 * InventoryMainUI learns of the switch. Init only redraws from the stored index, so it can run
 * each time the component is enabled or the player's data has loaded.
 */
#include "garage/robots/MachineSwitchUI.h"

#include "battle/menu/RotateAutoLerpBack.h"
#include "battle/rig/RobotRigSetup.h"
#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/sound/SoundManager.h"
#include "garage/names/RobotRenameUI.h"

namespace clank {
namespace {

constexpr Color kSelectedColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kDeselectedColor{1, 1, 1, 0.7f};

}  // namespace

void MachineSwitchUI::Awake() {
  for (int index = 0; index < std::ssize(m_Buttons); ++index) {
    m_Buttons[index] = Find<Button>(fmt::format("robot{}", index + 1));
    m_Buttons[index]->OnClick(this, &MachineSwitchUI::OnPressSwitchMachine, index);
  }
  ListenWhileEnabled(&MachineSwitchUI::CPlayer_GameDataFinishLoaded);
}

void MachineSwitchUI::Init() {
  for (int index = 0; index < std::ssize(m_Buttons); ++index) {
    const bool isSelected = index == SelectedIndex();
    m_Buttons[index]->Element().Set("chosen", isSelected);
    m_Buttons[index]->Node().GetComponent<Image>()->SetTint(isSelected ? kSelectedColor : kDeselectedColor);
  }
  RobotRenameUI::ShowName(Node(), CPlayerData::RobotName());
}

void MachineSwitchUI::OnPressSwitchMachine(int index) {
  if (index == SelectedIndex()) return;
  // The calls below get the game mode and not the index, so the new choice has to be stored before
  // them.
  SelectedIndex() = index;
  m_RobotRig->BeginSetup(CPlayerData::GetPlayerCurrentMachine(m_GameMode), 0);
  CPlayerData::UpdateRobotDataDisplay(m_GameMode);
  Init();
  InventoryBase::m_IsIgnoreRobotStatCalculation = false;
  InventoryBase::CalculateAllRobotStat(m_GameMode);
  m_RobotDisplayRotate->ResetRotation();
  CEventManager::QueueEvent(CEventPlayer_OnSwitchMachine{});
  SoundManager::PlayAudio("SFX_EquipPart2");
}

// Hands out a reference, so the press handler writes straight into CPlayerData. UG has an index of
// its own, apart from the one that the other modes use.
int& MachineSwitchUI::SelectedIndex() const {
  return m_GameMode == EGameMode::UG ? CPlayerData::m_CurrentSelectedUGMachineIndex
                                     : CPlayerData::m_CurrentSelectedMachineIndex;
}

}  // namespace clank
