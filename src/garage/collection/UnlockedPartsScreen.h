#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "garage/collection/Collection.h"

namespace clank {

/// The collection book: every model, in colour once it is unlocked and as a silhouette before.
class UnlockedPartsScreen final : public Component {
 public:
  void OpenScreen();
  /// From the pages back to the two categories, and from there out of the book.
  void CloseScreen();

 private:
  void Awake() override;
  void OnPressCategory(std::vector<CollectionEntry> (*collection)());
  void OnPressPage(int step);
  void ShowCategories(bool isShown) const;
  void PopulateUIData() const;
  void UpdateCurrentPageIndexText() const;

  Ref<GameObject> m_ScreenGrp;
  Ref<GameObject> m_DisplayGroup;
  Ref<GameObject> m_CategorySelectGroup;
  std::vector<Ref<GameObject>> m_UnlockedPartDisplayUIList;
  std::vector<CollectionEntry> m_Entries;
  int m_CurrentPageIndex = 0;
};

}  // namespace clank
