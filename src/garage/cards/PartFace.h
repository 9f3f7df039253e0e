#pragma once

#include "core/parts/BasePartDataStruct.h"
#include "engine/scene/Ref.h"

namespace clank {

class GameObject;
class Image;
class Label;
class StarUI;

/// Shows or hides an item that a layout may have left out.
void ShowIfPresent(const Ref<GameObject>& object, bool isShown);
/// Lights `glow` in the colour of the part's rarity. A common part has none.
void ShowRarityGlow(const Ref<Image>& glow, const BasePartDataStruct& part);
std::string PictureOf(const BasePartDataStruct& part);

/// What every display of a part has: its picture, name, stars, tuning badge and, on the larger ones, its values.
class PartFace {
 public:
  /// Finds the items below `root`.
  explicit PartFace(const GameObject& root);

  /// Fills in the picture, the name and the stars.
  void ShowIdentity(const BasePartDataStruct& part, int stars) const;
  /// The short badge has the number without the name of the tuning.
  void ShowTuning(const BasePartDataStruct& part, bool isShort) const;
  /// Shows the values that parts of this kind have. `isEnergySigned` puts a minus before energy that is drawn.
  void ShowValues(const BasePartDataStruct& part, bool isEnergySigned) const;

  Ref<Label> m_NameText;

 private:
  Ref<Image> m_PartImage;
  Ref<StarUI> m_StarUI;
  Ref<Image> m_TuneBG;
  Ref<Image> m_TuneImage;
  Ref<Label> m_TuneText;
  Ref<Image> m_TuneRarityGlowImage;
  /// Holds the rows "hp", "damage", "shield", "energy" and "chipSlots".
  Ref<GameObject> m_Values;
};

}  // namespace clank
