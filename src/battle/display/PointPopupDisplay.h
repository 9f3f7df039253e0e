#pragma once

#include <deque>

#include "core/events/LeagueEvents.h"
#include "core/events/ProfileEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Shows each gain of coins, gems or global points for a moment, one after the other.
class PointPopupDisplay final : public Behaviour {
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
};

}  // namespace clank
