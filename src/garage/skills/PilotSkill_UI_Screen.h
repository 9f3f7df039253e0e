#pragma once

#include <vector>

#include "core/framework/Behaviour.h"

namespace clank {

class Button;
class SkillPages;
struct CEventPlayer_GameDataFinishLoaded;

/// Where the player spends skill points, and can take them all back for gems.
class PilotSkill_UI_Screen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();

  /// Set by the level: the marks on the main menus that say points are waiting.
  std::vector<Ref<GameObject>> m_UpgradeIndicators;

 private:
  void Awake() override;
  void AddSkillButtons();
  void CPlayer_GameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void OnPressSkillButton(int index);
  void AssignSkillPoint();
  void OpenResetSkillPointScreen();
  void CloseResetSkillPointScreen();
  void ResetSkillPoint();

  void Refresh() const;
  void UpdateSideInfo() const;
  void UpdateIndicators() const;

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_ResetSkillScreenGrp;
  Ref<SkillPages> m_Pages;
  std::vector<Ref<Button>> m_SkillButtonList;
  int m_CurrentSelectedSkillIndex = 0;
};

}  // namespace clank
