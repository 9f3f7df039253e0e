/*
 * Stores a typed robot name and shows it at once. The name goes to the label, to the current
 * machine of m_GameMode and to the profile, and the machine is marked dirty. A switch of game mode
 * shows the name held by the current mode's machine.
 */
#include "garage/names/RobotRenameUI.h"

#include "core/app/GameInstance.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Label.h"

namespace clank {

void RobotRenameUI::ShowName(const GameObject& object, const std::string& name) {
  // The profile keeps this for a robot without a name; the garage asks for one in plainer words.
  constexpr const char* kUnnamed = "Insert Name";
  Label& label = *object.Find<Label>("robotName");
  // The invitation goes in as a term, a chosen name as plain text.
  name.empty() || name == kUnnamed ? label.SetTerm("Name your robot") : label.SetText(name);
}

void RobotRenameUI::Awake() {
  NameInput::Awake();
  ListenWhileEnabled(&RobotRenameUI::CPlayer_OnSwitchGameMode);
}

void RobotRenameUI::OnNameTyped(const std::string& name) {
  // Empty text means that the player cancelled, so the old name stays.
  if (name.empty()) return;
  ShowName(Node(), name);
  CPlayerData::GetPlayerCurrentMachineRef(m_GameMode).m_Name = name;
  CPlayerData::SetRobotName(name);
  GameInstance::m_IsRobotDirtyList.at(CPlayerData::CurrentMachinePosition(m_GameMode)) = true;
}

void RobotRenameUI::CPlayer_OnSwitchGameMode(const CEventPlayer_OnSwitchGameMode& /*event*/) {
  ShowName(Node(), CPlayerData::GetPlayerCurrentMachineRef(CPlayerData::m_CurrentGameMode).m_Name);
}

}  // namespace clank
