#pragma once

#include <string>

#include "core/parts/ECrateType.h"

namespace clank {

/// The pictures of the crates, as paths below content/. `clankfray-art pictures` draws them from models/crates.
struct CrateImage_ScriptableObject {
  static constexpr const char* m_NormalCrate = "pictures/crates/Normal.png";
  static constexpr const char* m_SuperCrate = "pictures/crates/Super.png";
  static constexpr const char* m_LegendaryCrate = "pictures/crates/Legendary.png";
  static constexpr const char* m_MegaJumboCrate = "pictures/crates/MegaJumbo.png";
  static constexpr const char* m_NormalJumboCrate = "pictures/crates/NormalJumbo.png";
  static constexpr const char* m_UGNormalCrate = "pictures/crates/UGNormal.png";
  static constexpr const char* m_UGSuperCrate = "pictures/crates/UGSuper.png";
  static constexpr const char* m_UGLegendaryCrate = "pictures/crates/UGLegendary.png";
  static constexpr const char* m_UGMiniCrate = "pictures/crates/UGMini.png";
  static constexpr const char* m_UGNormalJumboCrate = "pictures/crates/UGNormalJumbo.png";
  static constexpr const char* m_UGMegaJumboCrate = "pictures/crates/UGMegaJumbo.png";
  /// For the first licensed robot's set, which is sold in the shop.
  static constexpr const char* m_SkyWardenCrate = "pictures/crates/SkyWarden.png";

  /// A type without a look of its own gets the normal crate's.
  static std::string GetCrateSprite(ECrateType crateType);
};

}  // namespace clank
