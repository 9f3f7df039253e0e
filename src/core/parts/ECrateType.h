#pragma once

namespace clank {

/// The kinds of crate. None is an empty slot of a rack. The numbers are saved.
enum class ECrateType {
  None,
  Normal,
  Super,
  Mega,
  Ultra,
  Ultimate,
  Omega,
  Core,
  Head,
  Arm,
  Leg,
  Weapon,
  Chip,
  Tournament,
  Legendary,
  MegaJumbo,
  Championship,
  NormalJumbo,
  UGNormal,
  UGSuper,
  UGLegendary,
  UGMini,
  UGMegaJumbo,
  UGNormalJumbo,
  SkyWardenIAP,
  UGStartCrate,
  StoryBoss,
  BronzeOathIAP
};

}  // namespace clank
