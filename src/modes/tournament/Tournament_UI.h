#pragma once

#include <vector>

#include "core/app/LevelName.h"
#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"
#include "frontend/input/DragStrip.h"

namespace clank {

class Button;
class Image;
class Label;
class StarUI;

/// The ladder of the thirty hand-made opponents: who has been beaten, the crates for 5, 10, 20 and 30 wins, and the
/// button for the next fight.
class Tournament_UI final : public Behaviour {
 public:
  static constexpr int kMilestoneCount = 4;

  void OpenScreen();
  void CloseScreen();
  void GoToFightScene();
  /// The button of milestone `index`. Pays once.
  void ClaimReward(int index);
  static bool CheckCanClaimReward(int index);
  void OnBeginDrag();
  void OnDrag();

  /// Where the strip starts for a number of wins; `current` where it is now.
  static float StartPosition(int wins, float current);

  // Set by the level.
  ELevelName m_LevelName = ELevelName::Robot;
  /// The fight type that the fight button starts.
  int m_CurrentScreenIndex = 1;
  /// How far a drag can take the strip, in canvas pixels.
  float& m_MinPosX = m_Slider.m_Lowest;
  float& m_MaxPosX = m_Slider.m_Highest;

 private:
  void Awake() override;
  void Update() override;
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void AddOpponentCards();
  void PlaceStrip(float x);
  void ShowMilestones();

  DragStrip m_Slider{.m_Lowest = -2850, .m_Highest = -785};

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_SliderGrp;
  Ref<Label> m_WinAmountText;
  std::vector<Ref<Image>> m_OpponentImages;
  std::vector<Ref<Image>> m_RewardImageList;
  std::vector<Ref<Button>> m_RewardButtonList;
  std::vector<Ref<StarUI>> m_StarUIList;
  /// The frame that picks out the opponent whom the fight button meets.
  std::vector<Ref<GameObject>> m_NextOpponentMarks;
};

}  // namespace clank
