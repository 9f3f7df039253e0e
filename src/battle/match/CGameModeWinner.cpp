/*
 * Takes a destroyed robot off the field and works out whether that ends the fight.
 * AddToRobotDestroyedList moves it between the shared lists, asks the win rule of the fight type,
 * and then checks for a last robot standing. The verdict travels as an optional bool: empty means
 * the fight goes on, true that the player's side won, false that it lost. While the fight goes on,
 * the rule may bring in or offer the next robot. Online this verdict is skipped, and the result
 * comes in through NetworkHostWin or NetworkClientWin.
 */
#include "battle/camera/CameraMovement.h"
#include "battle/display/SwitchRobotGroup.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/rig/RobotRigSetup.h"
#include "battle/saws/TimeUpSawBlade.h"
#include "core/app/GameInstance.h"
#include "core/events/FightEvents.h"
#include "core/fights/FightTypes.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"

namespace clank {
namespace {

constexpr float kNextEnemyDelay = 1.5f;

bool IsOnPlayersSide(const RobotCharacter& robot) {
  return robot.m_IsPlayer || robot.m_TeamIndex == 0;
}

void MoveToDestroyed(RobotCharacter& robot) {
  const Ref<RobotCharacter> dead = robot;
  std::erase(CGameMode::m_ActiveRobots, dead);
  std::erase(robot.m_IsPlayer ? CGameMode::m_ActiveRobotsPlayer : CGameMode::m_ActiveRobotsEnemy, dead);
  CGameMode::m_DestroyedRobots.push_back(dead);
}

}  // namespace

void CGameMode::AddToRobotDestroyedList(RobotCharacter& robot) {
  // Deaths after the end change neither the lists nor the result.
  if (m_IsMatchOver) return;
  CGameMode& mode = *Instance();
  // Must come before the verdict: the rules judge by how many robots are left in the lists, and
  // the dead one must not be counted.
  MoveToDestroyed(robot);
  if (GameInstance::m_IsOnlinePlay) return mode.OnlineRobotDestroyed(robot);

  std::optional<bool> isWin = mode.ApplyRuleOfFightType(robot);
  // Asked only when the rule gave no verdict. Both paths celebrate the winner they find, so
  // running both would celebrate twice.
  if (!isWin) isWin = mode.DecideByLastRobot();
  if (isWin) mode.EndFight(*isWin);
}

std::optional<bool> CGameMode::ApplyRuleOfFightType(const RobotCharacter& dead) {
  if (FightTypes::Current().winRule == EWinRule::LastPairStanding) return DecidePartnerFight();
  return dead.m_IsPlayer ? AfterPlayerRobotDied() : AfterEnemyRobotDied();
}

std::optional<bool> CGameMode::AfterPlayerRobotDied() {
  const bool hasMore = !m_ActiveRobotsPlayer.empty();
  switch (FightTypes::Current().winRule) {
    // No verdict here even when the player's list is empty. If only one robot is left standing,
    // DecideByLastRobot ends the fight.
    case EWinRule::BossWithReserves:
      MarkSlotDestroyed();
      OfferNextPlayerRobot(CPlayerData::m_IsEnableAutoFight);
      return {};
    case EWinRule::Raid:
      MarkSlotDestroyed();
      // A raid must be lost here, because DecideByLastRobot leaves raids undecided.
      if (!hasMore) return false;
      OfferNextPlayerRobot(CPlayerData::m_IsEnableAutoFight);
      return {};
    case EWinRule::Relay:
      MarkSlotDestroyed();
      if (hasMore) {
        // The saws are reset without an automatic restart; in a fight with player reserves, the
        // switch to the next robot restarts them.
        SendSawBladesHome(false);
        OfferNextPlayerRobot(CPlayerData::m_IsEnableAutoFight);
        return {};
      }
      [[fallthrough]];
    case EWinRule::Duel:
    case EWinRule::Giant:
      Celebrate(SelectedEnemyRobot());
      return false;
    case EWinRule::TagTeams:
      if (hasMore) {
        HandPartnerToPlayer();
        return {};
      }
      CelebratePair(SelectedEnemyRobot(), *m_EnemyRobotList.at(m_CurrentSelectedTagEnemyRobotIndex));
      return false;
    // LastStanding is left to DecideByLastRobot. LastPairStanding was already answered in
    // ApplyRuleOfFightType and doesn't get this far.
    case EWinRule::LastStanding:
    case EWinRule::LastPairStanding:
      return {};
  }
  return {};
}

std::optional<bool> CGameMode::AfterEnemyRobotDied() {
  const bool hasMore = !m_ActiveRobotsEnemy.empty();
  const FightTypeRow& fight = FightTypes::Current();
  switch (fight.winRule) {
    case EWinRule::Relay:
    case EWinRule::Giant:
      if (hasMore) {
        SendInNextEnemyRobot();
        return {};
      }
      Celebrate(SelectedPlayerRobot(), fight.giant);
      return true;
    case EWinRule::BossWithReserves:
      // With a single robot left, DecideByLastRobot finds the winner and celebrates it. With two
      // or more left, the death falls through to a win for the player.
      if (m_ActiveRobots.size() == 1) return {};
      [[fallthrough]];
    case EWinRule::Duel:
      Celebrate(SelectedPlayerRobot());
      return true;
    case EWinRule::TagTeams:
      if (hasMore) return {};
      CelebratePair(SelectedPlayerRobot(), *m_PlayerRobotList.at(m_CurrentSelectedTagPlayerRobotIndex));
      return true;
    case EWinRule::LastStanding:
    case EWinRule::LastPairStanding:
    // Neither this case nor DecideByLastRobot ends a raid when an enemy robot dies.
    case EWinRule::Raid:
      return {};
  }
  return {};
}

std::optional<bool> CGameMode::DecidePartnerFight() const {
  // Needs exactly two survivors of one team. Three robots, or two from teams 0 and 1, leave the
  // fight open; a lone survivor is then judged by DecideByLastRobot.
  if (m_ActiveRobots.size() != 2 || m_ActiveRobots[0]->m_TeamIndex != m_ActiveRobots[1]->m_TeamIndex) return {};
  CelebratePair(*m_ActiveRobots[0], *m_ActiveRobots[1]);
  return IsOnPlayersSide(*m_ActiveRobots[0]);
}

std::optional<bool> CGameMode::DecideByLastRobot() const {
  if (m_ActiveRobots.size() != 1 || FightTypes::Current().winRule == EWinRule::Raid) return {};
  RobotCharacter& survivor = *m_ActiveRobots[0];
  Celebrate(survivor, survivor.m_IsGigabot);
  return IsOnPlayersSide(survivor);
}

void CGameMode::MarkSlotDestroyed() const {
  // Uses the selected index, so it has to run before a switch moves that index to the next robot.
  if (const auto& button = m_SwitchRobotGroup.at(m_CurrentSelectedPlayerRobotIndex)) button->SetCurrentDestroyed(true);
}

void CGameMode::OfferNextPlayerRobot(bool picksByItself) {
  // Nothing moves until the player picks, and a glowing slot alone is easy to miss.
  Show(m_PickNextRobotHint, !picksByItself);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    SwitchRobotGroup& button = *m_SwitchRobotGroup[slot];
    button.SetAvailableSelectGlow(true);
    // Relies on MarkSlotDestroyed having run first. If slot 0 was just marked, slot 1 is taken;
    // without the mark the dead robot's own slot would be picked, and the button handler would
    // refuse it.
    if (picksByItself && !button.IsDestroyed()) return StartStep(DelayPressSwitchPlayerRobot(slot));
  }
}

void CGameMode::SendInNextEnemyRobot() {
  SendSawBladesHome(true);
  const int slot = GetAvailableEnemyRobotIndex();
  if (slot < 0) return;
  // Set before the delay, since DelaySwitch reads this member after its wait and the saws below
  // are given the robot it names. The switch skips the button handler, which would refuse a slot
  // that is already selected.
  m_CurrentSelectedEnemyRobotIndex = slot;
  StartStep(DelaySwitch(&CGameMode::SwitchEnemyRobot, &CGameMode::m_CurrentSelectedEnemyRobotIndex, kNextEnemyDelay,
                        kDropIn));
  for (const auto& saw : SawBlades()) saw->m_EnemyRobot = SelectedEnemyRobot();
}

void CGameMode::HandPartnerToPlayer() {
  // Reads and clears the AI flag in one step. If the survivor was already under the player's
  // control, there is nothing to hand over. The list must not be empty, which the caller has
  // checked.
  if (!std::exchange(m_ActiveRobotsPlayer.front()->m_Movement->m_IsAI, false)) return;
  // From here SelectedPlayerRobot, and with it the boost buttons, reaches the partner.
  m_CurrentSelectedPlayerRobotIndex = m_CurrentSelectedTagPlayerRobotIndex;
  CEventManager::QueueEvent(CEventPlayer_CanBoost{true});
}

void CGameMode::SendSawBladesHome(bool autoRestart) {
  m_SawBladeActivated = false;
  for (const auto& saw : SawBlades()) saw->ResetBuzzSaw(autoRestart);
}

void CGameMode::Celebrate(RobotCharacter& winner, bool isGigabot) const {
  winner.OnWin();
  m_Camera->SetWinner(*winner.m_Mesh, winner.m_RobotRigMeshSetup->m_IsTankLeg, isGigabot);
}

void CGameMode::CelebratePair(RobotCharacter& first, RobotCharacter& second) const {
  if (first.m_IsDead) return Celebrate(second);
  // The two places can name one robot, or the second can be an empty slot; then a single winner is
  // celebrated instead of a pair.
  if (second.m_IsDead || !second.m_Machine.HasCore() || &second == &first) return Celebrate(first);
  first.OnWin();
  second.OnWin();
  m_Camera->SetTagWinner(*first.m_Mesh, *second.m_Mesh,
                         first.m_RobotRigMeshSetup->m_IsTankLeg || second.m_RobotRigMeshSetup->m_IsTankLeg);
}

void CGameMode::EndFight(bool isWin) {
  m_IsMatchOver = true;
  // A raid goes straight to the menu, without OnLose, HandOver or the saws' end.
  if (FightTypes::Current().winRule == EWinRule::Raid) return BackToMainMenu();
  for (const auto& robot : m_DestroyedRobots) robot->OnLose();
  HandOver(isWin);
  for (const auto& saw : SawBlades()) saw->SetEndMatch();
}

// Online, a device only keeps its books. The host decides the end.
void CGameMode::OnlineRobotDestroyed(RobotCharacter& robot) {
  if (robot.m_IsPlayer) MarkSlotDestroyed();
  // When a side has nobody left there is no robot to offer, so the saws stay as they are and the
  // host's end call settles the match.
  if ((robot.m_IsPlayer ? m_ActiveRobotsPlayer : m_ActiveRobotsEnemy).empty()) return;
  SendSawBladesHome(false);
  if (robot.m_IsPlayer) OfferNextPlayerRobot(false);
}

void CGameMode::NetworkHostWin() {
  // The result is relative to this device: a host win is true on the host and false on the guest.
  Instance()->EndOnlineFight(GameInstance::m_IsServerHost);
}

void CGameMode::NetworkClientWin() {
  Instance()->EndOnlineFight(!GameInstance::m_IsServerHost);
}

void CGameMode::EndOnlineFight(bool isWin) {
  // Keeps a repeated end call from celebrating and handing over twice.
  if (m_IsMatchOver) return;
  Celebrate(isWin ? SelectedPlayerRobot() : SelectedEnemyRobot());
  EndFight(isWin);
}

}  // namespace clank
