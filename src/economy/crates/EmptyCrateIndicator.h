#pragma once

#include "core/events/AppEvents.h"
#include "core/events/CrateEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Points a new player at the rack while all its slots are empty. It shows again each time the menu does.
class EmptyCrateIndicator final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();

  // Set by the level.
  Ref<GameObject> m_Indicator;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
  void CPlayer_OnAddCrateBox(const CEventPlayer_OnAddCrateBox& event);
  void CPlayer_OnOpenCrateBox(const CEventPlayer_OpenCrateBox& event);
};

}  // namespace clank
