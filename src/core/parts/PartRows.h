#pragma once

#include <string>

#include "core/parts/PartEnums.h"
#include "engine/base/Math.h"

// The rows of the part tables. Their numbers are those of a part of grade 0 and level 0 without stat points.

namespace clank {

/// How a ranged weapon fires and how its shots fly.
struct ProjectileData {
  static constexpr int kStraight = 0;
  static constexpr int kArc = 1;
  /// A second shot leaves backwards.
  static constexpr int kTwin = 2;

  /// Units a second.
  float speed = 0;
  /// Seconds between shots.
  float fireRate = 0;
  int moveType = kStraight;
  /// Seconds that a shot lives.
  float duration = 0;
  float knockbackForce = 0;
  /// The shooter's recoil.
  float selfKnockbackForce = 0;
  /// The recoil follows the shot's direction, not the body's.
  bool knockbackUseWeaponDirection = false;
  /// The shot stays at the weapon while it lives.
  bool followWeapon = false;
  /// Both offsets are forward, up and right.
  Vec3 followWeaponOffsetPos{0};
  Vec3 spawnPositionOffset{0};
  /// Euler degrees.
  Vec3 spawnRotationOffset{0};
  /// Half the spread about each axis, in degrees.
  Vec3 randomRotationOffset{0};
  /// Shots leave the way the weapon points, not the way the body faces.
  bool spawnAtWeaponRotation = false;
  bool hasChargeFX = false;
  float chargeFXMaxScale = 0;
  EDamageType m_DamageType = EDamageType::None;
  EElementType m_ElementType = EElementType::Neutral;
  float m_ElementDamage = 0;
};

/// What every row has.
struct PartRow {
  /// Both are terms, except that a chip's name is shown as it stands.
  std::string m_Name;
  std::string m_Description;
  /// How the model is unlocked: a term, and after an optional "_" the value that replaces "555" in it.
  std::string m_UnlockDescription;
};

struct WeaponDataStruct : PartRow {
  /// The mount it is made for: ShoulderWeapon, or Weapon for a hand.
  EPartSlot m_WeaponSlot = EPartSlot::Weapon;
  EWeaponType m_WeaponType = EWeaponType::None;
  /// Also the power of a shield.
  float m_MinDamage = 0;
  float m_MaxDamage = 0;
  /// What it uses, as a negative number.
  float m_Energy = 0;
  float m_Weight = 0;
  float m_KnockbackForce = 0;
  EDamageType m_DamageType = EDamageType::None;
  EElementType m_ElementType = EElementType::Neutral;
  /// Ice and shock build up to 1; fire burns for this share of the hit on each tick.
  float m_ElementDamage = 0;
  ProjectileData m_ProjectileData;
  /// Scales the attack shown, so that rapid and slow weapons compare fairly. 0 counts as 1.
  float m_AtkDisplayMultiplier = 0;
  Vec3 m_ShoulderPositionOffset{0};
  /// Euler degrees.
  Vec3 m_ShoulderRotationOffset{0};
  /// Shake on top of the usual 1.
  float m_CameraShakeMultiplier = 0;
};

/// A part that adds to a robot's HP: anything but a weapon.
struct ArmourRow : PartRow {
  int m_HP = 0;
  /// What a core supplies, or what any other part uses as a negative number.
  int m_Energy = 0;
  /// 0 for a chip.
  int m_Weight = 0;
};

struct CoreDataStruct : ArmourRow {};
struct ArmDataStruct : ArmourRow {};
struct ChipDataStruct : ArmourRow {};

struct HeadDataStruct : ArmourRow {
  int m_ChipSlotCount = 0;
};

struct LegDataStruct : ArmourRow {
  static constexpr int kWalker = 0;
  static constexpr int kTreads = 1;

  int m_LegTypeIndex = kWalker;
};

}  // namespace clank
