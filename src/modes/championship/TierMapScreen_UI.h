#pragma once

#include <vector>

#include "core/events/PartEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/BasePartDataStruct.h"
#include "engine/scene/TimedStep.h"
#include "frontend/input/DragStrip.h"

namespace clank {

class Button;
class ChampionshipScreen_UI;
class Label;
class StarUI;
class UiClip;

/// The weapons that a promotion out of `tier` unlocks, first the one that the pop-up leads with.
PartList WeaponsUnlockedLeaving(int tier);

/// One tier's card on the map.
class TierMap_UI final : public Component {
 public:
  void UpdateTierMapUI(int tier);
  /// The card of the tier that has just opened.
  void PlayUnlock();
  void ShowArrow(bool isShown);

 private:
  void Awake() override;

  Ref<Label> m_RankText;
  Ref<GameObject> m_AnimatedArrow;
  Ref<GameObject> m_LockImage;
  Ref<GameObject> m_UnockedImage;
  Ref<StarUI> m_StarUI;
  Ref<UiClip> m_TierLockedAnimation;
};

/// The road through the tiers, which the player drags sideways: where the player stands, the story bosses beaten, and
/// the weapons that promotions unlock.
class TierMapScreen_UI final : public Behaviour {
 public:
  void OpenScreen();
  /// Goes back to the championship.
  void CloseScreen();
  /// At a promotion, before the prizes are paid: the arrow moves on, and the new weapons show.
  void PlayTierUpSequence();

  // Set by the level.
  Ref<ChampionshipScreen_UI> m_MainUI;
  std::vector<Ref<TierMap_UI>> m_TierMapUIList;
  float& m_MinPosX = m_Slider.m_Lowest;
  float& m_MaxPosX = m_Slider.m_Highest;

 private:
  void Awake() override;
  void Update() override;
  void OnShowUnlockedPartScreenFinish(const CEventPlayer_ShowUnlockedPartScreenFinish& event);
  void OnBeginDrag();
  void OnDrag();
  void PlaceStrip(float x);
  void MarkBosses();
  TimedStep TierUp();
  void EvaluatePartsUnlocked();
  void OnPressTierUpCloseScreenButton();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_SliderGrp;
  Ref<Button> m_CloseScreenButton;
  std::vector<Ref<GameObject>> m_BossCrossList;
  std::vector<Ref<GameObject>> m_BossImageList;
  std::vector<Ref<GameObject>> m_PartUnlockImageList;
  DragStrip m_Slider{.m_Lowest = -2850, .m_Highest = -785};
  bool m_IsTierUp = false;
};

}  // namespace clank
