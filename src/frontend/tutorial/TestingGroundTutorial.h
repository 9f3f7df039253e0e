#pragma once

#include <vector>

#include "core/events/AppEvents.h"
#include "core/events/FightEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

class CGameMode;
class TutorialGroup;

/// The test run's part of the first-run tutorial: a start of its own, then pages on boosting sideways and upwards, two
/// of which wait for the player to boost, and at the end the way back to the menu.
class TestingGroundTutorial final : public Behaviour {
 public:
  void Init();
  // Controls of its pages.
  void StartTutorial();
  void NextTutorial();
  void EvaluateTutorial();

  // Set by the level.
  std::vector<Ref<TutorialGroup>> m_TutorialGroupList;
  Ref<CGameMode> m_Match;
  Ref<GameObject> m_BoostControlGroup;
  Ref<GameObject> m_BoostLUpButton, m_BoostRUpButton;
  Ref<GameObject> m_TapStartButtonGroup;
  Ref<GameObject> m_TapStartButtonGroupFake;
  Ref<GameObject> m_TapStartUIGroup;
  Ref<GameObject> m_EndTestButton;
  /// What the level shows that would lead away from the pages, hidden until the end.
  std::vector<Ref<GameObject>> m_HiddenDuringTutorial;

  int m_CurrentIndex = 0;

 private:
  void Awake() override;
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
  void CPlayer_OnBoostForward(const CEventPlayer_BoostForward& event);
  void CPlayer_OnBoostBackward(const CEventPlayer_BoostBackward& event);
  void CPlayer_OnBoostUpward(const CEventPlayer_BoostUpward& event);
  /// A boost of the kind that the step waits for moves on.
  void OnBoost(bool isUpward);
  void HideAllGroups();
  TimedStep ShowAfter(int index, float delay);
  int m_ShowRequest = 0;
};

}  // namespace clank
