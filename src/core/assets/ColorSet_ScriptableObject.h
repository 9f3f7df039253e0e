#pragma once

#include <array>

#include "core/parts/ContentTable.h"
#include "engine/base/Math.h"

namespace clank {

/// The colours and badges that mark rarity and rank.
struct ColorSet_ScriptableObject {
  /// By EPartRarity. They come from the theme, so reading them needs a Host.
  static ContentTable<Color> m_StarColorList;

  /// One picture for each ten ranks of the underground league, then the legend's.
  static constexpr std::array m_UGRankSpriteList{"pictures/leagues/Division1.svg", "pictures/leagues/Division2.svg",
                                                 "pictures/leagues/Division3.svg", "pictures/leagues/Division4.svg",
                                                 "pictures/leagues/Division5.svg", "pictures/leagues/Legend.svg"};
};

}  // namespace clank
