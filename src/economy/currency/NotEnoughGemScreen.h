#pragma once

#include "core/framework/Behaviour.h"
#include "engine/scene/TimedStep.h"

namespace clank {

class Label;
struct CEventPlayer_OpenNotEnoughGemScreen;
struct CEventPlayer_OpenGetGemScreen;
struct CEventPlayer_FinishedNimbusWatchAd;
struct CEventPlayer_NotEnoughCoin;

/// Two panels: "screenGroup" says the gems are too few and offers 10 for a rewarded ad (ad index 1); "getGemScreen"
/// shows the gems just received. While the second is up every counter holds still, so it must close through
/// CloseGetGemScreen.
class NotEnoughGemScreen final : public Behaviour {
 public:
  static constexpr int kAdIndex = 1;
  static constexpr int kAdReward = 10;

  void OpenScreen();
  void OpenGetGemScreen(int amount, bool isNewsletterReward);
  void CloseScreen();
  void CloseGetGemScreen();
  void WatchAd();

 private:
  void Awake() override;
  void CPlayer_OnOpenNotEnoughGemScreen(const CEventPlayer_OpenNotEnoughGemScreen& event);
  void CPlayer_OnOpenGetGemScreen(const CEventPlayer_OpenGetGemScreen& event);
  void CPlayer_OnFinishedNimbusWatchAd(const CEventPlayer_FinishedNimbusWatchAd& event);
  TimedStep PayAdReward();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_GetGemScreenGroup;
  Ref<GameObject> m_NewsletterReward;
  Ref<GameObject> m_ShopButton;
  Ref<Label> m_GemAmountText;
  bool m_IsNewsletterReward = false;
};

/// Says the coins are too few.
class NotEnoughMoneyScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();

 private:
  void Awake() override;
  void CPlayer_OnNotEnoughCoin(const CEventPlayer_NotEnoughCoin& event);

  Ref<GameObject> m_ScreenGroup;
};

}  // namespace clank
