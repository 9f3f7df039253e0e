#pragma once

namespace clank {

class BossRaid;
class FightStage;

/// The raid's giant at the back of the arena, with its skills, its bar and its death, wired to the stage's match.
BossRaid& AddRaidBoss(FightStage& stage);

}  // namespace clank
