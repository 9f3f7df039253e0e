#pragma once

#include "core/parts/PartEnums.h"
#include "engine/scene/Component.h"

namespace clank {

class InventoryMainUI;

/// A button that sorts the open row: by its normal method, then by the inverse, and so on.
class SortUI final : public Component {
 public:
  SortUI(InventoryMainUI& garage, ESortMethod normal, ESortMethod inverse);

  void OnPressSort();
  void ResetSortMethod() { m_IsPressed = false; }

 private:
  Ref<InventoryMainUI> m_InventoryUI;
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

 private:
  void Awake() override;

  Ref<InventoryMainUI> m_InventoryUI;
  std::vector<Ref<SortUI>> m_SortUIList;
};

}  // namespace clank
