#pragma once

#include "core/events/ShopEvents.h"
#include "core/framework/Behaviour.h"
#include "core/parts/GameMode.h"

namespace clank {

class CrateBox;
class Image;
class Label;

/// Opens over the main menu when the player taps a crate that is not ready: starts its unlock, opens it at once for
/// gems, or hurries the running unlock with an ad. One for each rack.
class CrateBoxUnlockScreen final : public Behaviour {
 public:
  /// Full gems for a crate that is not unlocking, a share of them for the one that is.
  static constexpr int kAdSeconds = 1800;

  void OpenScreen(int crateIndex);
  void CloseScreen();
  /// With `useFullAmount` false, only the share of the wait still to run is paid; never less than 1.
  void CalculateGemNeededToUnlock(bool useFullAmount);
  /// Up to the first crate of the first-run tutorial, opening at once costs nothing.
  static bool IsFreeInTutorial();

  // Set by the level.
  EGameMode m_GameMode = EGameMode::BASE;
  Ref<CrateBox> m_CrateBoxManager;

  int m_CurrentSelectedIndex = 0;
  int m_GemNeededBase = 40;
  int m_GemNeeded = 40;

 private:
  void Awake() override;
  void CPlayer_OnFinishedNimbusWatchAd(const CEventPlayer_FinishedNimbusWatchAd& event);
  void UnlockBox();
  void PayGem();
  void WatchAd();
  void ShowCrate();
  TimedStep DelayFinishAd();
  int AdIndex() const;

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_SkipTimerGroup;
  Ref<GameObject> m_UnlockButton;
  Ref<GameObject> m_AnotherBoxUnlocking_Grp;
  Ref<Label> m_GemNeededText1;
  Ref<Label> m_GemNeededText2;
  // The gem beside each price, left out where opening is free.
  Ref<Image> m_GemNeededIcon1;
  Ref<Image> m_GemNeededIcon2;
  Ref<Image> m_CrateImage;
  Ref<Label> m_TimeNeeded;
  Ref<Label> m_DescriptionText;
  Ref<Label> m_TitleText;
};

}  // namespace clank
