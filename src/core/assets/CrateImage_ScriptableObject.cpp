/*
 * Turns a crate type into a picture path by searching a short table of pairs, and falls back to
 * the normal crate when no pair matches.
 */
#include "core/assets/CrateImage_ScriptableObject.h"

#include <utility>

namespace clank {

std::string CrateImage_ScriptableObject::GetCrateSprite(ECrateType crateType) {
  constexpr std::pair<ECrateType, const char*> kLooks[] = {
      {ECrateType::Super, m_SuperCrate},
      {ECrateType::Legendary, m_LegendaryCrate},
      {ECrateType::MegaJumbo, m_MegaJumboCrate},
      {ECrateType::NormalJumbo, m_NormalJumboCrate},
      {ECrateType::UGNormal, m_UGNormalCrate},
      {ECrateType::UGSuper, m_UGSuperCrate},
      {ECrateType::UGLegendary, m_UGLegendaryCrate},
      {ECrateType::UGMini, m_UGMiniCrate},
      {ECrateType::UGNormalJumbo, m_UGNormalJumboCrate},
      {ECrateType::UGMegaJumbo, m_UGMegaJumboCrate},
  };
  for (const auto& [type, picture] : kLooks) {
    if (type == crateType) return picture;
  }
  // ECrateType::None has no row and ends here too, so the result is never an empty path.
  return m_NormalCrate;
}

}  // namespace clank
