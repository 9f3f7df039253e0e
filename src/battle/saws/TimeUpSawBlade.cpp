/*
 * Runs a blade through counting, advancing, grinding and sliding home, steered by a few flags that
 * Update reads in order each frame. Count raises m_IsTimeUp, which lets Advance move the blade.
 * m_IsReset and m_IsStopMove both halt Advance and Grind and send the blade home, but only a reset
 * can lead to a restart.
 */
#include "battle/saws/TimeUpSawBlade.h"

#include <cmath>

#include "battle/fighter/RobotCharacter.h"
#include "core/events/FightEvents.h"
#include "core/framework/CEventManager.h"

namespace clank {
namespace {

constexpr float kOpeningJump = 0.5f;
constexpr float kMaxMoveAmount = 6;
constexpr float kMoveBeforeWall = 2;
constexpr float kReach = 2.5f;
constexpr float kShareOfHPPerFrame = 0.005f;
constexpr float kHomingRate = 1.5f;
constexpr float kCloseToHome = 0.2f;

}  // namespace

void TimeUpSawBlade::Start() {
  m_HitFX->SetActive(false);
  m_StartPos = Node().Position();
  m_WallParent = m_Wall->Parent();
  m_WallStartPos = m_Wall->Position();
}

TimeUpSawBlade::Robots TimeUpSawBlade::RobotsInPlay() const {
  // Outside tag team the last two entries stay null, and the loops pass over them.
  return m_IsTagTeamMode ? Robots{m_PlayerRobot, m_EnemyRobot, m_PlayerRobotTag, m_EnemyRobotTag}
                         : Robots{m_PlayerRobot, m_EnemyRobot};
}

void TimeUpSawBlade::Update() {
  if (m_IsMatchStarted && !m_IsTimeUp) Count();
  if (m_IsTimeUp && !m_IsReset && !m_IsStopMove) Advance();
  if (!m_IsReset && !m_IsStopMove) Grind();

  // Grinding may have ended the fight.
  if (m_IsReset || m_IsStopMove) m_HitFX->SetActive(false);
  if (m_IsStopMove) SlideHome();
  if (m_IsReset) SlideHome();
  // The slide covers a fraction of the remaining way each frame and so never quite arrives. Within
  // 0.2 counts as home, and the restart snaps the blade the rest of the way.
  if (m_IsReset && m_IsReadyToRestart && !m_IsStopMove && glm::distance(Node().Position(), m_StartPos) < kCloseToHome) {
    RestartBuzzsaw();
  }
}

void TimeUpSawBlade::Count() {
  m_SawBladeStartTimer += Time::kDeltaTime;
  if (m_SawBladeStartTimer < m_SawBladeStartTime || m_IsStopMove) return;
  m_IsTimeUp = true;
  // This jump is not added to m_MoveAmount, so the whole drive comes to about 6.5 units, not 6.
  Drive(kOpeningJump);
  const Robots robots = RobotsInPlay();
  // A robot with 1000 full health loses 5 in each frame of contact.
  for (std::size_t i = 0; i < robots.size(); ++i) m_Damage[i] = robots[i] ? robots[i]->m_HPMax * kShareOfHPPerFrame : 0;
  CEventManager::QueueEvent(CEventPlayer_SawbladeActivated{true});
}

void TimeUpSawBlade::Drive(float distance) {
  Node().SetPosition(Node().Position() + Node().Right() * distance);
}

void TimeUpSawBlade::Advance() {
  if (m_MoveAmount <= kMaxMoveAmount) {
    m_MovementMultiplier = Clamp01(m_MovementMultiplier + Time::kDeltaTime);
    m_MoveAmount += Time::kDeltaTime * m_MovementMultiplier;
    Drive(Time::kDeltaTime * m_MovementMultiplier);
  }
  // The exchange runs only once 2 units are covered, and returns false just the first time, so the
  // wall is attached once.
  if (m_MoveAmount >= kMoveBeforeWall && !std::exchange(m_IsWallParented, true)) m_Wall->SetParent(Node());
}

void TimeUpSawBlade::Grind() {
  const Robots robots = RobotsInPlay();
  bool isGrinding = false;
  for (std::size_t i = 0; i < robots.size(); ++i) {
    // Only the distance along x counts: a blade at 4 grinds from 1.5 to 6.5.
    if (!robots[i] || std::abs(robots[i]->m_Mesh->Position().x - Node().Position().x) > kReach) continue;
    isGrinding = true;
    robots[i]->ReceiveDamage(m_Damage[i]);
  }
  m_HitFX->SetActive(isGrinding);
}

void TimeUpSawBlade::SlideHome() {
  Node().SetPosition(Lerp(Node().Position(), m_StartPos, kHomingRate * Time::kDeltaTime));
}

void TimeUpSawBlade::ResetBuzzSaw(bool autoRestart) {
  CEventManager::QueueEvent(CEventPlayer_SawbladeActivated{false});
  // The wall leaves the blade first, so that it does not ride along on the slide home.
  m_Wall->SetParent(*m_WallParent);
  m_Wall->SetPosition(m_WallStartPos);
  m_SawBladeStartTimer = m_MoveAmount = 0;
  m_IsWallParented = m_IsStopMove = false;
  m_IsTimeUp = m_IsReset = true;
  m_IsReadyToRestart = autoRestart;
}

void TimeUpSawBlade::RestartBuzzsaw() {
  Node().SetPosition(m_StartPos);
  m_IsTimeUp = m_IsStopMove = m_IsReset = false;
  m_MoveAmount = 0;
}

void TimeUpSawBlade::SetEndMatch() {
  m_HitFX->SetActive(false);
  m_IsStopMove = true;
}

}  // namespace clank
