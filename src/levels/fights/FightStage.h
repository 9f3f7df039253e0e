#pragma once

#include "battle/match/CGameMode.h"
#include "levels/robots/Fighter.h"
#include "levels/scenery/Arena.h"

namespace clank {

/// Puts a fight level together: first what every fight has, then the parts that its builder asks for.
class FightStage {
 public:
  /// Adds the managers, the match, the arena with its camera, and the display.
  explicit FightStage(GameObject& level);

  CGameMode& Match() const { return m_Match; }
  GameObject& Display() const { return m_Display; }

  /// Call it before adding fighters.
  void AddSawBlades();
  void AddChampionshipDisplay();

  /// An active fighter with its side's main bars, in no list of the match.
  Fighter AddFighter(std::string name, const FighterSetup& setup);
  /// The robot that the player has selected, with no choice of others.
  void AddCurrentRobot();
  /// The player's three robots and their buttons. The match prepares and deploys them. Without `switchesHere` the
  /// buttons are left for the level to bind.
  void AddPlayerSquad(bool switchesHere = true);
  /// One opponent, who stands ready.
  Fighter AddOpponent();
  void AddEnemySquad();
  /// A computer-driven partner for that team, for the match to prepare.
  RobotCharacter& AddPartner(std::string name, int team);

  /// Points the camera at the first robots, and adds the end screens and the curtain.
  void Finish();

 private:
  void ConnectDisplay();
  void AddBackgrounds();
  void AddUGEndScreen();
  Ref<HPBar> Bar(std::string_view path) const;

  GameObject& m_Level;
  CGameMode& m_Match;
  Arena m_Arena;
  GameObject& m_Display;
};

}  // namespace clank
