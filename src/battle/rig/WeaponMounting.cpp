#include "battle/rig/WeaponMounting.h"

#include "core/parts/PartTables.h"

namespace clank {

void FitToHand(GameObject& object, EWeapon weapon) {
  constexpr Vec3 kHandHeldTurn{0, -75, -75};
  if (PartTables::m_Data[weapon].m_WeaponSlot == EPartSlot::ShoulderWeapon)
    object.SetLocalRotation(Euler(kHandHeldTurn));
}

void FitToShoulder(GameObject& object, EWeapon weapon) {
  const WeaponDataStruct& row = PartTables::m_Data[weapon];
  object.SetLocalPosition(object.LocalPosition() + row.m_ShoulderPositionOffset);
  object.SetLocalRotation(object.LocalRotation() * Euler(row.m_ShoulderRotationOffset));
}

}  // namespace clank
