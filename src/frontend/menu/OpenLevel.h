#pragma once

#include "core/app/LevelName.h"
#include "core/framework/Behaviour.h"

namespace clank {

/// Makes the button on its object start a fight. It does so once: the level that it is in goes away.
class OpenLevel final : public Behaviour {
 public:
  /// `fightType` is one of FightType.
  OpenLevel(ELevelName level, int fightType) : m_LevelName(level), m_CurrentScreenIndex(fightType) {}

  /// For a robot without a core it only asks for one.
  void OpenLevelName();

 private:
  void Awake() override;

  ELevelName m_LevelName;
  int m_CurrentScreenIndex;
  bool m_IsOpeningLevel = false;
};

}  // namespace clank
