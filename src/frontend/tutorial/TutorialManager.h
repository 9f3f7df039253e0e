#pragma once

#include "core/events/AppEvents.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// The first-run tutorial. It has no steps yet.
class TutorialManager final : public Behaviour {
 public:
  /// Marks it finished, because much of the game waits for that: opponents carry no weapons until then.
  void Init();

 private:
  void Awake() override;
  void CPlayer_OnStartGame(const CEventPlayer_GameDataFinishLoaded& event);
};

}  // namespace clank
