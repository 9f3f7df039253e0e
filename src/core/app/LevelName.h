#pragma once

namespace clank {

/// The levels, each registered under its member's name. `Start` is the main menu and `Robot` the base arena.
enum class ELevelName {
  TitleDefault = -1,
  None,
  Start,
  Robot,
  RobotTestingGround,
  RobotBoss,
  RobotUG,
  RobotNetwork,
  RobotBossRaid
};

}  // namespace clank
