/*
 * Sorts the open row by the measure whose button is pressed. SortUI_Group makes a SortUI for each
 * entry of kButtons and binds its press. A press flips that button's order, has the garage sort
 * the row, and then moves the arrow to itself through the group.
 */
#include "garage/screen/SortUI.h"

#include "engine/ui/Button.h"
#include "garage/screen/InventoryMainUI.h"

namespace clank {
namespace {

// `name` is the button's node in the layout, and `normal` is the order that its first press gives.
struct SortButton {
  const char* name;
  ESortMethod normal;
  ESortMethod inverse;
};

constexpr SortButton kButtons[] = {
    {"byType", ESortMethod::Index_Ascending, ESortMethod::Index_Descending},
    {"byStars", ESortMethod::Stars_Descending, ESortMethod::Stars_Ascending},
    {"byLevel", ESortMethod::Level_Descending, ESortMethod::Level_Ascending},
    {"byAttack", ESortMethod::Atk_Descending, ESortMethod::Atk_Ascending},
    {"byHP", ESortMethod::HP_Descending, ESortMethod::HP_Ascending},
    // Like every other measure, the most comes first.
    {"byEnergy", ESortMethod::Energy_Descending, ESortMethod::Energy_Ascending},
};

}  // namespace

SortUI::SortUI(InventoryMainUI& garage, SortUI_Group& group, ESortMethod normal, ESortMethod inverse,
               GameObject& normalMark, GameObject& inverseMark)
    : m_InventoryUI(garage),
      m_Group(group),
      m_NormalMark(normalMark),
      m_InverseMark(inverseMark),
      m_SortMethod_Normal(normal),
      m_SortMethod_Inverse(inverse) {
  HideOrderMark();
}

void SortUI::OnPressSort() {
  m_IsPressed = !m_IsPressed;
  m_InventoryUI->SortPart(m_InventoryUI->CurrentKind(), m_IsPressed ? m_SortMethod_Normal : m_SortMethod_Inverse);
  // This hides the pressed button's own arrows too, so its new arrow is set afterwards.
  m_Group->HideOrderMarks();
  m_NormalMark->SetActive(m_IsPressed);
  m_InverseMark->SetActive(!m_IsPressed);
}

// The next press starts with the normal order again. The row itself is not sorted anew.
void SortUI::ResetSortMethod() {
  m_IsPressed = false;
  HideOrderMark();
}

// m_IsPressed stays as it is, so pressing stars, level and stars again gives the inverse order of
// stars.
void SortUI::HideOrderMark() {
  m_NormalMark->SetActive(false);
  m_InverseMark->SetActive(false);
}

SortUI_Group::SortUI_Group(InventoryMainUI& garage) : m_InventoryUI(garage) {}

void SortUI_Group::Awake() {
  Find<Button>("sort")->OnClick(this, &SortUI_Group::OpenScreen);
  for (const SortButton& entry : kButtons) {
    const Ref<Button> button = Find<Button>(entry.name);
    GameObject& node = button->Node();
    // The arrows are looked up under the button's own node, so all buttons can use the same two
    // names.
    m_SortUIList.emplace_back(node.AddComponent<SortUI>(*m_InventoryUI, *this, entry.normal, entry.inverse,
                                                        *node.Find("normalOrder"), *node.Find("inverseOrder")));
    button->OnClick(m_SortUIList.back(), &SortUI::OnPressSort);
  }
}

void SortUI_Group::ResetSortMethod() {
  for (const Ref<SortUI>& button : m_SortUIList) button->ResetSortMethod();
}

void SortUI_Group::HideOrderMarks() {
  for (const Ref<SortUI>& button : m_SortUIList) button->HideOrderMark();
}

}  // namespace clank
