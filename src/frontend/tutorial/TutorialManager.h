#pragma once

#include "core/framework/Behaviour.h"
#include "core/profile/CPlayerData.h"

namespace clank {

/// The first-run tutorial. It has no steps yet.
class TutorialManager final : public Behaviour {
 public:
  /// Marks it finished, because much of the game waits for that: opponents carry no weapons until then.
  void Init() {
    CPlayerData::m_HasFinishedTutorial = true;
    CPlayerData::m_TutorialIndex = kSkippedIndex;
  }

 private:
  static constexpr int kSkippedIndex = 600;
};

}  // namespace clank
