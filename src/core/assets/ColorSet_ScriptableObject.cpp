/*
 * Fills the rarity colour table by looking up six theme colours by name.
 */
#include "core/assets/ColorSet_ScriptableObject.h"

#include "engine/ui/Theme.h"

namespace clank {

ContentTable<Color> ColorSet_ScriptableObject::m_StarColorList([] {
  std::vector<Color> colors;
  // The order is the index: common is entry 0 and omega is entry 5.
  for (const char* rarity : {"common", "uncommon", "rare", "legendary", "ultimate", "omega"}) {
    colors.push_back(Theme::ColorOf(rarity));
  }
  return colors;
});

}  // namespace clank
