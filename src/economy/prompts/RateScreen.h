#pragma once

#include "core/framework/Behaviour.h"
#include "engine/scene/TimedStep.h"

namespace clank {

struct CEventUI_OpenRateScreen;
struct CEventPlayer_FinishHideLoadingScreen;

/// Asks whether the player likes the game. Yes leads to the store page and 500 gems, paid whether or not a rating is
/// left; no leads to a feedback mail. Which prompts were shown is kept in the preferences "ShowRateScreen" to
/// "ShowRateScreen4".
class RateScreen final : public Behaviour {
 public:
  static constexpr int kRateReward = 500;

  /// The first prompt comes when the curtain lifts on a player who has played a while (rank 10, more than 5 ads or
  /// any purchase), while the server allows it and the game has not been rated or asked about.
  static bool CanPromptRating();

  void GoToYesGroup();
  void GoToNoGroup();
  void OnPressRate();
  void OnPressFeedback();
  void CloseScreen();

 private:
  void Awake() override;
  void CPlayer_OnOpenRateScreen(const CEventUI_OpenRateScreen& event);
  void CPlayer_OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
  void ShowOnly(const Ref<GameObject>& page);
  TimedStep PayRateReward();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_QuestionGrp;
  Ref<GameObject> m_YesGrp;
  Ref<GameObject> m_NoGrp;
  int m_EventCount = 0;
};

}  // namespace clank
