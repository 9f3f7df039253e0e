/*
 * Swaps robots in and out of the arena for both sides, and passes button presses on to the robot
 * that is selected. A switch press is first checked by OnPressSwitchPlayerRobotButton or its enemy
 * twin. SwitchPlayerRobot or SwitchEnemyRobot then records the slot, aims the camera, refreshes
 * which nodes are shown and ends with EvaluateSwitchRobot. In tag team mode a turn index per side
 * decides whether the next switch fills the main or the partner place, and each switch flips it.
 * The timed steps at the end reach the same functions after a wait.
 */
#include "battle/camera/CameraMovement.h"
#include "battle/display/HPBar.h"
#include "battle/display/SwitchRobotGroup.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "battle/saws/TimeUpSawBlade.h"
#include "core/fights/FightTypes.h"

namespace clank {
namespace {

constexpr float kGiantScale = 1.5f;
constexpr float kAutoSwitchDelay = 2;

// The bounds are tested before the list is indexed, so -1 or a slot past the end of a short list
// gives false. A robot without a core counts as an empty slot.
bool CanFight(const RobotList& robots, int slot) {
  return slot >= 0 && slot < std::ssize(robots) && !robots[slot]->m_IsDead && robots[slot]->m_Machine.HasCore();
}

void HideAll(const RobotList& robots) {
  for (const auto& robot : robots) robot->Node().SetActive(false);
}

/// Shows those of a tag team's two slots that hold a robot, and returns them.
RobotList ShowTagTeam(const RobotList& robots, int mainSlot, int partnerSlot) {
  RobotList shown{robots.at(mainSlot)};
  // Both indexes may name the same slot. Adding it once keeps the returned list, whose size later
  // tells whether a side has anyone left, from counting one robot twice.
  if (partnerSlot != mainSlot) shown.push_back(robots.at(partnerSlot));
  // Coreless robots leave the list before the loop below, so they stay hidden after the caller's
  // HideAll.
  std::erase_if(shown, [](const auto& robot) { return !robot->m_Machine.HasCore(); });
  for (const auto& robot : shown) robot->Node().SetActive(true);
  return shown;
}

void Blank(HPBar& hpBar, HPBar& boosterBar) {
  hpBar.UpdateHP(0, 0);
  hpBar.UpdateAtkPowerText(0);
  boosterBar.UpdateHP(0, 0);
}

}  // namespace

bool CGameMode::IsTagTeamMode() {
  return FightTypes::Current().partners == EPartners::OwnSquad;
}

void CGameMode::OnPressBoostLeftButton() const {
  SelectedPlayerRobot().OnPressBoostLeftButton();
}

void CGameMode::OnPressBoostRightButton() const {
  SelectedPlayerRobot().OnPressBoostRightButton();
}

void CGameMode::OnPressBoostUpButton() const {
  SelectedPlayerRobot().OnPressBoostUpButton();
}

void CGameMode::OnPressSwitchChipButton() const {
  SelectedPlayerRobot().OnPressSwitchChipButton();
}

void CGameMode::OnPressAttackButton() const {
  SelectedPlayerRobot().OnPressAttackButton();
}

// These press for the enemy's robot. Online, RPCInput uses them when a boost call names the other
// side.
void CGameMode::ClientOnPressBoostLeftButton() const {
  SelectedEnemyRobot().OnPressBoostLeftButton();
}

void CGameMode::ClientOnPressBoostRightButton() const {
  SelectedEnemyRobot().OnPressBoostRightButton();
}

void CGameMode::ClientOnPressBoostUpButton() const {
  SelectedEnemyRobot().OnPressBoostUpButton();
}

// Gives the lowest slot that can fight, or -1 when there is none, so callers must test the result
// before using it as an index.
int CGameMode::GetAvailablePlayerRobotIndex() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (CanFight(Instance()->m_PlayerRobotList, slot)) return slot;
  }
  return -1;
}

int CGameMode::GetAvailableEnemyRobotIndex() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (CanFight(Instance()->m_EnemyRobotList, slot)) return slot;
  }
  return -1;
}

void CGameMode::OnPressSwitchPlayerRobotButton(int index) {
  if (index == m_CurrentSelectedPlayerRobotIndex || !CanFight(m_PlayerRobotList, index)) return;
  if (m_MatchStarted && FightTypes::Current().playerReserves) {
    // With reserves, a switch during the match only replaces a dead robot; a living one can't be
    // swapped out.
    if (!SelectedPlayerRobot().m_IsDead) return;
    SwitchPlayerRobot(index, kDropIn);
    // The saws are handed their target after the switch, because SelectedPlayerRobot follows the
    // index that SwitchPlayerRobot has just changed.
    for (const auto& saw : SawBlades()) {
      saw->ManualRestartBuzzsaw();
      saw->m_PlayerRobot = SelectedPlayerRobot();
    }
  } else if (!m_MatchStarted || !IsTagTeamMode()) {
    // Reached before the match, or during one that has no reserves and is not a tag team fight. In
    // a running tag team fight without reserves the press does nothing.
    SwitchPlayerRobot(index, {});
  }
}

void CGameMode::OnPressSwitchEnemyRobotButton(int index) {
  if (index == m_CurrentSelectedEnemyRobotIndex || !CanFight(m_EnemyRobotList, index)) return;
  if (m_MatchStarted && FightTypes::Current().enemyReserves) {
    if (!SelectedEnemyRobot().m_IsDead) return;
    SwitchEnemyRobot(index, kDropIn);
    for (const auto& saw : SawBlades()) {
      saw->ManualRestartBuzzsaw();
      saw->m_EnemyRobot = SelectedEnemyRobot();
    }
    return;
  }
  // Matters only for a tag team before the match. With the enemy turn at 1 and the player turn at
  // 0 the press is refused; with both at 1, or the enemy turn at 0, it goes through.
  const bool isOutOfTurn = m_CurrentEnemyTagTeamSlotSelectionIndex != 0 && m_CurrentTagTeamSlotSelectionIndex != 1;
  if (!IsTagTeamMode() || (!m_MatchStarted && !isOutOfTurn)) SwitchEnemyRobot(index, {});
}

void CGameMode::SwitchPlayerRobot(int index, const Vec3& rigStartPosOffset) {
  RobotCharacter& robot = *m_PlayerRobotList.at(index);
  // Read before the turn is flipped below, since the index, the camera target, the bars and
  // EvaluateSwitchRobot must all agree on which place is being filled.
  const bool isPartner = IsTagTeamMode() && m_CurrentTagTeamSlotSelectionIndex == 1;
  (isPartner ? m_CurrentSelectedTagPlayerRobotIndex : m_CurrentSelectedPlayerRobotIndex) = index;
  (isPartner ? m_Camera->m_PlayerTag : m_Camera->m_Player) = robot.m_Mesh;
  // Has to follow the index change: it hides the whole list and then shows what the selected
  // indexes name.
  HidePlayerRobot();
  Show(m_PickNextRobotHint, false);

  if (IsTagTeamMode()) {
    // From turn 0, choosing slot 2 fills the main place and sets the turn to 1; choosing slot 0
    // next fills the partner place and sets it back to 0.
    m_CurrentTagTeamSlotSelectionIndex = isPartner ? 0 : 1;
    robot.m_HPBar = isPartner ? m_TagTeamPlayerHPBar : m_PlayerHPBar;
    robot.m_BoosterBar = isPartner ? m_TagTeamPlayerBoosterBar : m_PlayerBoosterBar;
    // One robot holding both places has just received one pair of bars, so the other pair is set
    // to zero and doesn't keep old values.
    if (m_CurrentSelectedPlayerRobotIndex == m_CurrentSelectedTagPlayerRobotIndex) {
      isPartner ? Blank(*m_PlayerHPBar, *m_PlayerBoosterBar) : Blank(*m_TagTeamPlayerHPBar, *m_TagTeamPlayerBoosterBar);
    }
  }
  robot.EvaluateSwitchRobot(rigStartPosOffset, isPartner);
  MarkDeployedSlots();
}

void CGameMode::MarkDeployedSlots() const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Two slots can be marked in a tag team fight. In other modes the partner index is ignored,
    // whatever it holds.
    const bool isPartner = IsTagTeamMode() && slot == m_CurrentSelectedTagPlayerRobotIndex;
    if (const auto& button = m_SwitchRobotGroup[slot]) {
      button->SetCurrentSelected(slot == m_CurrentSelectedPlayerRobotIndex || isPartner);
    }
  }
}

void CGameMode::SwitchEnemyRobot(int index, const Vec3& rigStartPosOffset) {
  RobotCharacter& robot = *m_EnemyRobotList.at(index);
  const bool isPartner = IsTagTeamMode() && m_CurrentEnemyTagTeamSlotSelectionIndex == 1;
  (isPartner ? m_CurrentSelectedTagEnemyRobotIndex : m_CurrentSelectedEnemyRobotIndex) = index;
  (isPartner ? m_Camera->m_EnemyTag : m_Camera->m_Enemy) = robot.m_Mesh;
  if (IsTagTeamMode()) m_CurrentEnemyTagTeamSlotSelectionIndex = isPartner ? 0 : 1;
  HideEnemyRobot();

  // Unlike the player's side, only a partner is given bars here; a main robot keeps those it
  // already has.
  if (isPartner) {
    robot.m_HPBar = m_TagTeamEnemyHPBar;
    robot.m_BoosterBar = m_TagTeamEnemyBoosterBar;
  }
  robot.EvaluateSwitchRobot(rigStartPosOffset, isPartner);
}

void CGameMode::HidePlayerRobot() {
  HideAll(m_PlayerRobotList);
  if (IsTagTeamMode()) {
    m_ActiveRobotsPlayer =
        ShowTagTeam(m_PlayerRobotList, m_CurrentSelectedPlayerRobotIndex, m_CurrentSelectedTagPlayerRobotIndex);
    return;
  }
  RobotCharacter& robot = SelectedPlayerRobot();
  // Scale and flag are set again whenever the player's robot is shown, so a newly switched in
  // robot becomes a giant too.
  if (FightTypes::Current().giant) {
    robot.Node().SetLocalScale(Vec3{kGiantScale});
    robot.m_IsGigabot = true;
  }
  robot.Node().SetActive(true);
}

void CGameMode::HideEnemyRobot() {
  HideAll(m_EnemyRobotList);
  if (IsTagTeamMode()) {
    m_ActiveRobotsEnemy =
        ShowTagTeam(m_EnemyRobotList, m_CurrentSelectedEnemyRobotIndex, m_CurrentSelectedTagEnemyRobotIndex);
  } else if (FightTypes::Current().opponent != EOpponent::RaidBoss) {
    // Against a raid boss nothing is shown again, so the whole enemy list stays hidden after
    // HideAll.
    SelectedEnemyRobot().Node().SetActive(true);
  }
}

TimedStep CGameMode::DelaySwitch(void (CGameMode::*deploy)(int, const Vec3&), int CGameMode::*slot, float waitTime,
                                 Vec3 offsetPos) {
  // The slot comes as a pointer to a member and is read after the wait, so the switch uses the
  // value it holds then.
  co_await Wait(waitTime);
  (this->*deploy)(this->*slot, offsetPos);
}

TimedStep CGameMode::DelayPressSwitchPlayerRobot(int index) {
  co_await Wait(kAutoSwitchDelay);
  // Going through the button handler repeats its checks after the wait, so a slot that can no
  // longer fight, or is already selected, is refused.
  OnPressSwitchPlayerRobotButton(index);
}

}  // namespace clank
