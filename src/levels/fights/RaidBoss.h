#pragma once

namespace clank {

class BossRaid;
class FightStage;
class GameObject;

/// The raid's giant at the back of an arena below `level`, with its hurt boxes, its skills and its death effects.
BossRaid& BuildRaidBoss(GameObject& level);

/// The giant, with its bar on the stage's display and the white of its end over all.
BossRaid& AddRaidBoss(FightStage& stage);

}  // namespace clank
