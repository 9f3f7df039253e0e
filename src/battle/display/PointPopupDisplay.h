#pragma once

#include <deque>
#include <functional>

#include "core/events/LeagueEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Shows each gain of coins, gems or global points for a moment, one after the other.
class PointPopupDisplay final : public Behaviour {
 public:
  /// Whether a page is open that keeps figures of its own below the purses, so that a gain shows in its header.
  std::function<bool()> m_ShowsInHeader;

 private:
  struct Gain {
    std::string_view picture;
    int amount;
  };

  void Awake() override;
  void Update() override;
  void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt);
  void CPlayer_OnAddGem(const CEventPlayer_AddGem& evt);
  void CPlayer_OnExtraCoinGemAdded(const CEventPlayer_ExtraCoinGemAdded& evt);
  void CPlayer_OnAddGlobalPoint(const CEventUI_OnAddGlobalPoint& evt);

  Ref<GameObject> m_DisplayGrp;
  std::deque<Gain> m_Waiting;
  float m_Timer = 0;
  bool m_IsInHeader = false;
};

}  // namespace clank
