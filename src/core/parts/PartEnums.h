#pragma once

// The numbers of all these members are in save files and on the server, so new members go at the end.

namespace clank {

/// A part's kind (Head, Core, Arm, Leg, Weapon or Chip), or the slot that a weapon or chip is equipped in.
enum class EPartSlot {
  None,
  Head,
  Core,
  Arm,
  Leg,
  Weapon,
  LWeapon,
  RWeapon,
  LShoulderWeapon,
  RShoulderWeapon,
  Chip,
  ShoulderWeapon,
  Chip2,
  Chip3
};

// Each robot family has one body part of each kind. `Max` is a family like the others.
// clang-format off
enum class ECore {
  None, Medium, Heavy, Light, Bumblebee, Ronin, Orca, Garuda, Viper, Max, Minotaur, Spectre, Kabuto, Wolf, Blitz,
  Cyclops, Dingo, Warhulk1, Warhulk2
};
enum class EHead {
  None, Medium, Heavy, Light, Bumblebee, Ronin, Orca, Garuda, Viper, Max, Minotaur, Spectre, Kabuto, Wolf, Blitz,
  Cyclops, Dingo, Warhulk1, Warhulk2
};
enum class EArm {
  None, Medium, Heavy, Light, Bumblebee, Ronin, Orca, Garuda, Viper, Max, Minotaur, Spectre, Kabuto, Wolf, Blitz,
  Cyclops, Dingo, Warhulk1, Warhulk2
};
enum class ELeg {
  None, Medium, Heavy, Light, Bumblebee, Ronin, Orca, Garuda, Viper, Max, Minotaur, Spectre, Kabuto, Wolf, Blitz,
  Cyclops, Dingo, Warhulk1, Warhulk2
};

/// A chip teaches a robot one attack pattern.
enum class EChip {
  None, LeftPunch, SpinArm, Hook, Fishing, ShootStance, RightPunch, Tornado, Typhoon, DigIn, DualPunch, DualFan,
  ExtendArm, LeftFan, Slice, Scissor, Hammer, Wipeout, Drumming
};

/// Models and projectiles are loaded by these names.
enum class EWeapon {
  None, Laser, Ball, Spinner, Katana, Rocket, MiniMissle, Drill, ENShield, Flamethrower, Mortar, SpikeBall, Axe, Sword,
  SonicBlaster, ChillMissle, FreezeBomb, IcePike, ColdShoulder, IceMortar, Cryoblaster, HeatMissle, FireRocket,
  InfernoBoost, GigaCannon, CrimsonWheel, ElectricChainsaw, MagneticCoil, ElectricSpike, MegavoltBeam, CrescentClaw,
  BarrageMissle, MoonlightBlade, SkyMachinegun, SkyChainsword, DoubleBarrelCannon, KnightSword, SpikedWarhammer,
  IceBroadsword, FireBroadsword, ElecBroadsword, RollerSpike, GattlingGun, BarrelHammer, CrescentMachete, GreatCleaver,
  Thunderblade, HeatKnife, FireShield, AncientHammer, FireKatana, DualMissile, Ravager, GigaBlade, MorningStar,
  KnightShield, MaulerMace, IceTwinSpear, FireTwinAxe, ThunderTwinBlade, LionShield, ShuriBlade, FeatherBlade, FireAxe,
  ThorHammer, PulseCannon, JetBurner, IceSpinner, RailCannon, OathArcMissile, OathMissileCannon, OathFlamethrower
};
// clang-format on

enum class ESortMethod {
  None,
  HP_Ascending,
  HP_Descending,
  Atk_Ascending,
  Atk_Descending,
  Energy_Ascending,
  Energy_Descending,
  Level_Ascending,
  Level_Descending,
  Index_Ascending,
  Index_Descending,
  Stars_Ascending,
  Stars_Descending
};

/// The stat of the whole robot that a tuned part raises.
enum class ETuneType {
  None,
  Energy,
  HP,
  Knockback,
  Spinner,
  Blunt,
  Slash,
  Missle,
  AllDamage,
  Elemental,
  HeadHP,
  CoreHP,
  ArmHP,
  LegHP,
  Pierce,
  EnergyWeapon
};

enum class EPartRarity { Common, Uncommon, Rare, Legendary, Ultimate, Omega };
enum class EDamageType { None, Slash, Blunt, Spinner, Missle, Pierce, EnergyWeapon };
enum class EElementType { Neutral, Ice, Fire, Shock };
enum class EWeaponType { None, Physical, Energy, Projectile, Shield, ENShield };

}  // namespace clank
