#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace clank {

class GameObject;
class PartUI;

/// The cards that are picked for a quick sell or a quick fuse, and the panel of that mode.
struct PartSelection {
  /// The mark that picked cards carry.
  bool PartUI::*isMarked;
  void (PartUI::*toggleMark)();
  Ref<GameObject> panel;
  /// In the order of picking.
  std::vector<Ref<PartUI>> cards;
  int totalGold = 0;

  bool IsOpen() const;
  /// Shows the panel, with nothing picked.
  void Open();
  /// Hides the panel, and unmarks the cards.
  void Close();
  /// Picks the card or puts it back, unless its part is locked or a flag says to pass over it. True when it did.
  bool Toggle(PartUI& card, bool ignoreMarked, bool ignoreUnmarked, bool ignoreSFX);
  /// Chooses between the buttons "selectAll" and "deselectAll".
  void ShowAllSelected(bool isAllSelected) const;
  /// `sign` goes before any total but 0.
  void ShowTotal(const char* sign) const;
};

}  // namespace clank
