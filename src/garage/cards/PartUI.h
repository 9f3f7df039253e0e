#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "garage/cards/PartFace.h"

namespace clank {

class InventoryMainUI;

/// The card of one part: in a row, under the finger, as the side panel, as the target of a quick fuse or in the
/// overview. It only reads the part. A card in a row also tells a drag of its part from a scroll of the row.
class PartUI final : public Component {
 public:
  static constexpr Vec2 kCardSize{260, 244};

  /// Makes a card of `layout`, which is a PartUI_Button or, for `isSideUI`, a PartSheet.
  static PartUI& Attach(GameObject& layout, bool isSideUI);

  /// Fills the card. Without an owner it takes no part in touches.
  void Init(PartPtr partData, Ref<InventoryMainUI> owner);
  /// A card in a row has a layout only while it is in view, since a row may hold hundreds.
  void SetInView(bool isInView);

  void EvaluateTuning(const PartPtr& partData);
  void EvaluateLockImage();
  void UpdateEXPBar(const PartPtr& partData);
  /// Each toggles its mark.
  void SetQuickSellMark();
  void SetQuickFuseMark();
  void SetEmptyPart(bool isEmpty);

  /// Shows the card under the pointer, or hides it.
  void SetActivateDraggedUI(bool activate);
  void OnPress();
  void OnRelease();

  /// Previews `expAddAmount`, or for 0 the fusing of `destroyedPart`. Returns the levels that would be gained.
  int VisualizeUpgradePart(const PartPtr& upgradePart, const PartPtr& destroyedPart, int expAddAmount);
  void HideVisualizeUpgradePart();
  /// For the side panel: the drag of another part has begun, or ended.
  void IsDraggingPartUI(bool isPartLocked);
  void IsDraggingReleasePartUI() { ShowFuseIndicator(false); }

  PartPtr m_PartData;
  bool m_IsQuickSellMarked = false;
  bool m_IsQuickFuseMarked = false;

 private:
  void Awake() override { SetEnabled(m_IsDragUI); }
  void Update() override;

  void Bind(GameObject& layout);
  void Fill();
  /// Passes over an item that this card's layout lacks.
  void Show(std::string_view item, bool isShown) const;
  void ShowMarks() const;
  void ShowGain(std::string_view item, const char* sign, int gain) const;
  void ShowFuseIndicator(bool isShown) const;

  bool m_IsSideUI = false;
  bool m_IsDragUI = false;
  Ref<InventoryMainUI> m_InventoryMainUI;
  /// Both are empty while the card is out of view.
  Ref<GameObject> m_Layout;
  std::optional<PartFace> m_Face;

  bool m_IsPressed = false;
  bool m_IsDragging = false;
  bool m_IsDraggingSlider = false;
  Vec2 m_PressStartPos{0};
};

}  // namespace clank
