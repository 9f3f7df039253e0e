#pragma once

#include <array>

#include "core/framework/Behaviour.h"
#include "core/parts/GameMode.h"
#include "core/parts/PartEnums.h"

namespace clank {

struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnEquipPart;
struct CEventPlayer_OnSwitchGameMode;
struct CEventPlayer_OnSwitchMachine;

/// Puts harmless weapon models on the mounts of a robot that is only on show. While it is enabled it follows the
/// player's current robot of its game mode.
class BuildRobotDisplayMesh final : public Behaviour {
 public:
  // None clears the mount.
  void DisplayLWeapon(EWeapon weaponIndex) { Display(EPartSlot::LWeapon, weaponIndex); }
  void DisplayRWeapon(EWeapon weaponIndex) { Display(EPartSlot::RWeapon, weaponIndex); }
  void DisplayLShoulderWeapon(EWeapon weaponIndex) { Display(EPartSlot::LShoulderWeapon, weaponIndex); }
  void DisplayRShoulderWeapon(EWeapon weaponIndex) { Display(EPartSlot::RShoulderWeapon, weaponIndex); }

  std::array<Ref<GameObject>, 4> Mounts() const { return {m_LWeapon, m_RWeapon, m_LShoulderWeapon, m_RShoulderWeapon}; }

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;
  Ref<GameObject> m_LWeapon;
  Ref<GameObject> m_RWeapon;
  Ref<GameObject> m_LShoulderWeapon;
  Ref<GameObject> m_RShoulderWeapon;

 private:
  void Awake() override;
  void CPlayer_OnEquipPart(const CEventPlayer_OnEquipPart& event);
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void CPlayer_OnSwitchMachine(const CEventPlayer_OnSwitchMachine& event);

  void CPlayer_OnSwitchGameMode(const CEventPlayer_OnSwitchGameMode& event);
  void DisplayCurrentMachine(bool clearEmptySlots);
  /// Does nothing for a slot that is no weapon mount.
  void Display(EPartSlot slot, EWeapon weaponIndex);

  /// The model on each of Mounts().
  std::array<Ref<GameObject>, 4> m_CurrentMeshes;
};

}  // namespace clank
