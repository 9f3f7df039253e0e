#pragma once

#include "core/parts/PartEnums.h"
#include "engine/scene/Component.h"

namespace clank {

class GameObject;
class InventoryMainUI;
class SortUI_Group;

/// A button that sorts the open row: by its normal method, then by the inverse, and so on. An arrow on the button that
/// sorted last says which of the two the row is in.
class SortUI final : public Component {
 public:
  /// The marks are the button's arrows for the two orders.
  SortUI(InventoryMainUI& garage, SortUI_Group& group, ESortMethod normal, ESortMethod inverse, GameObject& normalMark,
         GameObject& inverseMark);

  void OnPressSort();
  void ResetSortMethod();
  void HideOrderMark();

 private:
  Ref<InventoryMainUI> m_InventoryUI;
  Ref<SortUI_Group> m_Group;
  Ref<GameObject> m_NormalMark;
  Ref<GameObject> m_InverseMark;
  ESortMethod m_SortMethod_Normal;
  ESortMethod m_SortMethod_Inverse;
  /// The next press uses the inverse method.
  bool m_IsPressed = false;
};

/// The sort buttons, and the button that shows and hides them.
class SortUI_Group final : public Component {
 public:
  explicit SortUI_Group(InventoryMainUI& garage);

  /// Toggles the panel.
  void OpenScreen() { Find("sortPanel")->SetActive(!Find("sortPanel")->IsActive()); }
  void CloseScreen() { Find("sortPanel")->SetActive(false); }
  void ResetSortMethod();
  void HideOrderMarks();

 private:
  void Awake() override;

  Ref<InventoryMainUI> m_InventoryUI;
  std::vector<Ref<SortUI>> m_SortUIList;
};

}  // namespace clank
