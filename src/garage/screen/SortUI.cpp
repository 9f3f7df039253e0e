#include "garage/screen/SortUI.h"

#include "engine/ui/Button.h"
#include "garage/screen/InventoryMainUI.h"

namespace clank {
namespace {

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
    {"byEnergy", ESortMethod::Energy_Ascending, ESortMethod::Energy_Descending},
};

}  // namespace

SortUI::SortUI(InventoryMainUI& garage, ESortMethod normal, ESortMethod inverse)
    : m_InventoryUI(garage), m_SortMethod_Normal(normal), m_SortMethod_Inverse(inverse) {}

void SortUI::OnPressSort() {
  m_IsPressed = !m_IsPressed;
  m_InventoryUI->SortPart(m_InventoryUI->CurrentKind(), m_IsPressed ? m_SortMethod_Normal : m_SortMethod_Inverse);
}

SortUI_Group::SortUI_Group(InventoryMainUI& garage) : m_InventoryUI(garage) {}

void SortUI_Group::Awake() {
  Find<Button>("sort")->OnClick(this, &SortUI_Group::OpenScreen);
  for (const SortButton& entry : kButtons) {
    const Ref<Button> button = Find<Button>(entry.name);
    m_SortUIList.emplace_back(button->Node().AddComponent<SortUI>(*m_InventoryUI, entry.normal, entry.inverse));
    button->OnClick(m_SortUIList.back(), &SortUI::OnPressSort);
  }
}

void SortUI_Group::ResetSortMethod() {
  for (const Ref<SortUI>& button : m_SortUIList) button->ResetSortMethod();
}

}  // namespace clank
