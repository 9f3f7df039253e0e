#pragma once

#include <deque>
#include <vector>

#include "core/events/CrateEvents.h"
#include "core/framework/Behaviour.h"
#include "garage/reveal/DisplayTotalPartGroup.h"

namespace clank {

/// Pays out a crate's coins and gems the moment it is announced, then shows the crate, its items one by one and a
/// summary. Crates that come meanwhile wait their turn. A level in which crates are rolled needs exactly one of these.
class ItemGainedUIScreen final : public Behaviour {
 private:
  struct Crate {
    ECrateType type;
    /// The parts, then the coins, then the gems.
    std::vector<GainedItem> items;
  };

  void Awake() override;
  void OnDestroy() override;
  void CUI_OpenWeaponGainedUI(const CEventUI_OpenWeaponGainedUI& event);
  void ShowCrate();
  void OnOpenCrateButtonPress();
  /// Goes on to the next item, or after the last to the summary.
  void ScreenClosed();
  void DisplayItemGained(const GainedItem& item) const;
  void DisplayStats(const BasePartDataStruct& part) const;
  void OnPressCollectAll();
  TimedStep DelayShowCloseButtons(float seconds);
  void CloseTotalPartGroup();

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_CrateGrp;
  Ref<GameObject> m_UIGroup;
  Ref<GameObject> m_CollectAllButton;
  Ref<GameObject> m_TotalPartGroup;
  Ref<GameObject> m_CloseControls;
  Ref<DisplayTotalPartUI> m_Card;
  Ref<DisplayTotalPartGroup> m_DisplayTotalPartGroup;

  /// The first is the one on the screen.
  std::deque<Crate> m_Crates;
  std::size_t m_NextItem = 0;
};

}  // namespace clank
