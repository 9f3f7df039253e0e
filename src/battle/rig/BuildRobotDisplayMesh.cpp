/*
 * Keeps one weapon model on each of four mounts, in step with the player's build. The event
 * handlers pass through Display, either for the single part that was equipped or for the whole
 * current machine. Display swaps the model on one mount and lets the mount's fit function pose it.
 * The mount table here, Mounts() and m_CurrentMeshes share one index, so their orders must agree.
 */
#include "battle/rig/BuildRobotDisplayMesh.h"

#include <algorithm>

#include "battle/rig/WeaponMounting.h"
#include "core/events/AppEvents.h"
#include "core/events/PartEvents.h"
#include "core/parts/MachineStruct.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Enum.h"
#include "engine/model/Model.h"

namespace clank {
namespace {

struct MountKind {
  EPartSlot slot;
  PartPtr MachineStruct::*part;
  void (*fit)(GameObject& object, EWeapon weapon);
};

// In the order of Mounts().
constexpr std::array<MountKind, 4> kMountKinds{{
    {EPartSlot::LWeapon, &MachineStruct::m_LWeapon, FitToHand},
    {EPartSlot::RWeapon, &MachineStruct::m_RWeapon, FitToHand},
    {EPartSlot::LShoulderWeapon, &MachineStruct::m_LShoulderWeapon, FitToShoulder},
    {EPartSlot::RShoulderWeapon, &MachineStruct::m_RShoulderWeapon, FitToShoulder},
}};

}  // namespace

void BuildRobotDisplayMesh::Awake() {
  ListenWhileEnabled(&BuildRobotDisplayMesh::CPlayer_OnEquipPart);
  ListenWhileEnabled(&BuildRobotDisplayMesh::CPlayer_OnGameDataFinishLoaded);
  ListenWhileEnabled(&BuildRobotDisplayMesh::CPlayer_OnSwitchMachine);
  ListenWhileEnabled(&BuildRobotDisplayMesh::CPlayer_OnSwitchGameMode);
}

void BuildRobotDisplayMesh::CPlayer_OnEquipPart(const CEventPlayer_OnEquipPart& event) {
  const PartPtr& part = event.m_PartData;
  // A weapon part is sorted by m_WeaponSlot, which names the mount; m_PartType only tells that it
  // is a weapon.
  if (event.m_GameMode != m_GameMode || !part || part->m_PartType != EPartSlot::Weapon) return;
  Display(part->m_WeaponSlot, part->m_WeaponIndex);
}

void BuildRobotDisplayMesh::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  // With false, a mount whose slot is empty in the profile keeps what it already shows. The two
  // switch handlers pass true, so the previous robot's weapons do not linger.
  DisplayCurrentMachine(false);
}

void BuildRobotDisplayMesh::CPlayer_OnSwitchMachine(const CEventPlayer_OnSwitchMachine& /*event*/) {
  DisplayCurrentMachine(true);
}

// The other mode's robot is switched off, so it has missed the loading of the profile.
void BuildRobotDisplayMesh::CPlayer_OnSwitchGameMode(const CEventPlayer_OnSwitchGameMode& /*event*/) {
  DisplayCurrentMachine(true);
}

void BuildRobotDisplayMesh::DisplayCurrentMachine(bool clearEmptySlots) {
  const MachineStruct machine = CPlayerData::GetPlayerCurrentMachine(m_GameMode);
  for (const MountKind& kind : kMountKinds) {
    const PartPtr& part = machine.*kind.part;
    if (part || clearEmptySlots) Display(kind.slot, part ? part->m_WeaponIndex : EWeapon::None);
  }
}

void BuildRobotDisplayMesh::Display(EPartSlot slot, EWeapon weaponIndex) {
  // A slot that is not in the table gives the end position, 4, and is turned away below before it
  // can index the arrays.
  const auto index = std::ranges::find(kMountKinds, slot, &MountKind::slot) - kMountKinds.begin();
  if (index == std::ssize(kMountKinds)) return;

  // The old model goes before the check for None, which is how None clears a mount. The entry is
  // nulled first, so it does not keep a destroyed model when nothing replaces it.
  if (const Ref<GameObject> old = std::exchange(m_CurrentMeshes[index], nullptr)) old->Destroy();
  if (weaponIndex == EWeapon::None) return;
  GameObject& model = Model::Instantiate(*Mounts()[index], "Weapon/" + std::string(EnumName(weaponIndex)));
  kMountKinds[index].fit(model, weaponIndex);
  m_CurrentMeshes[index] = model;
}

}  // namespace clank
