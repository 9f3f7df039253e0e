#pragma once

#include <string_view>
#include <vector>

#include "core/framework/Behaviour.h"

namespace clank {

/// A list of hint pages shown one at a time, as for the crate and tuning hints and the testing ground's.
class TutorialGroup final : public Behaviour {
 public:
  /// Gives `list` a page list of its children named `prefix`0, `prefix`1, ... up to `count`.
  static TutorialGroup& AddTo(GameObject& list, std::string_view prefix, int count);

  void GoNext();
  /// Stays on the first page.
  void GoBack();
  void GoTo(int index);
  void CloseGroup();
  /// Shows or hides the current page, or the last one when the index has run past the end.
  void SetGroupActive(bool isActive);

  // Set by the level.
  std::vector<Ref<GameObject>> m_GroupList;

  int m_CurrentGroupIndex = 0;

 private:
  void OnEnable() override;
  /// Moves to `index`, kept within the pages.
  void ShowPage(int index);
  Ref<GameObject> Page(int index) const;
};

}  // namespace clank
