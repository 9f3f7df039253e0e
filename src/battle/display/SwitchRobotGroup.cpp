/*
 * Switches the decorations of one slot button as its robot is offered, selected or destroyed.
 * Awake has to run before the three setters, since it looks up the parts that they switch. Once
 * m_IsDestroyed is set, the selection and glow setters leave at once, so late calls cannot change
 * the slot's look.
 */
#include "battle/display/SwitchRobotGroup.h"

#include "core/assets/PartImage_ScriptableObject.h"
#include "core/parts/MachineStruct.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace clank {

void SwitchRobotGroup::Awake() {
  m_Button = Find<Button>("button");
  m_Glow = Find<Image>("glow");
  m_Cross = Find<Image>("cross");
  m_AnimatedGlow = Find("animatedGlow");
  m_DeployNextText = Find("deployNext");
  m_Cross->SetEnabled(false);
  SetCurrentSelected(false);
}

void SwitchRobotGroup::ShowRobot(const MachineStruct& machine) {
  // A head can be missing or be the empty part; either way the core's picture is used.
  const bool hasHead = machine.m_Head && !machine.m_Head->IsEmptyPart();
  Find<Image>("portrait")
      ->SetPicture(
          hasHead
              ? PartImage_ScriptableObject::PictureOf(EPartSlot::Head, static_cast<int>(machine.m_Head->m_HeadIndex))
              : PartImage_ScriptableObject::PictureOf(EPartSlot::Core, static_cast<int>(machine.m_Core->m_CoreIndex)));
}

void SwitchRobotGroup::SetAvailableSelectGlow(bool canGlow) {
  if (m_IsDestroyed) return;
  m_AnimatedGlow->SetActive(canGlow);
  m_DeployNextText->SetActive(true);
}

void SwitchRobotGroup::SetCurrentSelected(bool selected) {
  if (m_IsDestroyed) return;
  m_Glow->SetEnabled(selected);
  // Whichever way the selection goes, the offer made by SetAvailableSelectGlow ends.
  m_AnimatedGlow->SetActive(false);
  m_DeployNextText->SetActive(false);
}

void SwitchRobotGroup::SetCurrentDestroyed(bool destroyed) {
  m_IsDestroyed = true;
  m_Button->SetInteractable(!destroyed);
  m_Cross->SetEnabled(destroyed);
  m_AnimatedGlow->SetActive(!destroyed);
  m_Glow->SetEnabled(!destroyed);
}

}  // namespace clank
