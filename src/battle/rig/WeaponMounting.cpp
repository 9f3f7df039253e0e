#include "battle/rig/WeaponMounting.h"

#include <glm/ext/quaternion_common.hpp>

#include "core/parts/PartTables.h"

namespace clank {

void FitToHand(GameObject& object, EWeapon weapon) {
  constexpr Vec3 kHandHeldTurn{0, -75, -75};
  if (PartTables::m_Data[weapon].m_WeaponSlot != EPartSlot::ShoulderWeapon) return;

  // The hand's cradle is turned the other way, so that the gun still points along the forearm.
  GameObject& mount = *object.Parent();
  Ref<GameObject> cradle = mount.TryFind("Cradle");
  if (!cradle) cradle = mount.CreateChild("Cradle");
  cradle->SetLocalRotation(glm::conjugate(Euler(kHandHeldTurn)));
  object.SetParent(*cradle, EKeep::LocalPose);
  object.SetLocalRotation(Euler(kHandHeldTurn));
}

void FitToShoulder(GameObject& object, EWeapon weapon) {
  const WeaponDataStruct& row = PartTables::m_Data[weapon];
  object.SetLocalPosition(object.LocalPosition() + row.m_ShoulderPositionOffset);
  object.SetLocalRotation(object.LocalRotation() * Euler(row.m_ShoulderRotationOffset));
}

}  // namespace clank
