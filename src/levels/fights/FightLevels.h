#pragma once

namespace clank {

class GameObject;

// The builders of the fight levels. Who takes part depends on the fight type at the time.

/// "Robot": the tournament, quick fights, tag teams, the championship and ranking challenges.
void BuildBaseArena(GameObject& level);
/// "RobotTestingGround": the current robot and a target that only counts damage.
void BuildTestingGround(GameObject& level);
/// "RobotBoss": the story's bosses.
void BuildBossArena(GameObject& level);
/// "RobotUG": every fight of the underground.
void BuildUndergroundArena(GameObject& level);
/// "RobotNetwork": the online fight between two games, three robots a side, every press going through the room.
void BuildNetworkArena(GameObject& level);

}  // namespace clank
