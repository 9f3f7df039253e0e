/*
 * Fills m_Machine with the robot that the current fight type calls for and shows its names.
 * ChooseOpponentMachine picks the source: a preset list, a record held in OpponentRecords, or the
 * generator, which also steps in where a preset or a championship record can't be used. Where the
 * opponent is a real player, ChallengeRealPlayer leaves that player's id in CGameMode. Scaling by
 * reincarnations comes last, because it works from the totals of the finished machine.
 */
#include "backend/gateway/Session.h"
#include "battle/fighter/CharacterMovement.h"
#include "battle/fighter/RobotCharacter.h"
#include "battle/match/CGameMode.h"
#include "core/app/GameInstance.h"
#include "core/fights/FightTypes.h"
#include "core/generation/CPartGenerator.h"
#include "core/generation/PresetRobots.h"
#include "core/profile/CPlayerData.h"
#include "engine/scene/Random.h"
#include "engine/ui/Label.h"
#include "modes/opponents/OpponentRecords.h"

namespace clank {
namespace {

constexpr int kTournamentLength = 30;
constexpr int kMostScaledReincarnations = 100;
constexpr float kGrowthPerReincarnation = 0.05f;
constexpr float kWeaponShareOfGrowth = 0.15f;

// Both values are static, so they outlast this robot, and the choices below set the flag without
// ever clearing it.
void ChallengeRealPlayer(const PlayerCustomPlayfabData& player) {
  CGameMode::m_IsChallengingRealPlayer = true;
  CGameMode::m_RealPlayerPlayfabID = player.playfabID;
}

// A title match comes first, whatever the online settings say. The online records need both the
// fight type's consent and m_IsOnlinePlay; if one is lacking, the quick fight's record serves.
const PlayerCustomPlayfabData& UndergroundOpponent(bool canBeOnline) {
  if (GameInstance::m_IsTitleMatchFight) return OpponentRecords::m_UGTitleMatchPlayerData;
  if (!canBeOnline || !GameInstance::m_IsOnlinePlay) return OpponentRecords::m_UGQuickFightPlayerData;
  return CPlayerData::m_CurrentGameMode == EGameMode::UG ? OpponentRecords::m_OnlineMatchPlayerData
                                                         : OpponentRecords::m_OnlineBaseMatchPlayerData;
}

void Grow(int& stat, float amount) {
  stat = TruncateToInt(static_cast<double>(stat) + RoundToInt(amount));
}

}  // namespace

void RobotCharacter::ChooseOpponentMachine() {
  const FightTypeRow& fight = FightTypes::Current();
  switch (fight.opponent) {
    case EOpponent::TournamentPreset:
      // Starts over after 30 wins: 29 wins give index 29, 30 give 0 and 31 give 1.
      UsePreset(PresetRobots::m_CustomMachineData.Rows(), CPlayerData::m_TournamentWinAmount % kTournamentLength);
      return ShowNames(m_Machine.m_Name, m_Machine.m_Name);
    case EOpponent::QuickFight:
      return ChooseQuickFightOpponent();
    case EOpponent::TagTeam:
      return ChooseTagTeamRobot();
    case EOpponent::Championship:
      return ChooseChampionshipOpponent();
    case EOpponent::StoryBoss:
      // One reincarnation is enough for the mastery list. A boss generated for want of a preset is
      // scaled just the same.
      UsePreset(CPlayerData::m_ReincarnationCount >= 1 ? PresetRobots::m_BossMasteryCustomMachineData.Rows()
                                                       : PresetRobots::m_BossCustomMachineData.Rows(),
                GameInstance::m_CurrentBossIndex);
      ScaleForReincarnations();
      return ShowNames(m_Machine.m_Name, m_Machine.m_OwnerName);
    case EOpponent::RankedPlayer:
      ChallengeRealPlayer(OpponentRecords::m_GlobalSingleFightPlayerData);
      UseRecord(OpponentRecords::m_GlobalSingleFightMachineData);
      return ShowNames(m_Machine.m_Name, OpponentRecords::m_GlobalSingleFightMachineData.m_OwnerName);
    case EOpponent::League:
      return UseListedRobot(OpponentRecords::m_UGLeagueFightPlayerData);
    case EOpponent::Underground:
      UseListedRobot(UndergroundOpponent(fight.canBeOnline));
      // Copied only after UseListedRobot has shown the names, so that the tag label doesn't pick
      // up an earlier text.
      if (fight.partners == EPartners::OwnSquad && m_NameTextTopTag) m_NameTextTopTag->SetText(m_NameTextTop->Text());
      return;
    case EOpponent::Generated:
    case EOpponent::RaidBoss:
      m_IsTrainingbot ? BecomePracticeTarget() : Generate(CPlayerData::m_WinStreak, CPlayerData::m_CurrentGameMode);
      return ScaleForReincarnations();
  }
}

void RobotCharacter::UseRecord(const CustomMachineData& record) {
  CPartGenerator::CreateCustomMachine(m_Machine, record);
}

// An index outside the list, negative ones included, gets a robot generated as for 0 wins.
void RobotCharacter::UsePreset(const std::vector<CustomMachineData>& presets, int index) {
  if (index >= 0 && index < std::ssize(presets)) {
    UseRecord(presets[index]);
  } else {
    Generate(0, GetBaseOrMasteryGameMode());
  }
}

// A player who has published fewer robots leaves this slot without a core.
void RobotCharacter::UseListedRobot(const PlayerCustomPlayfabData& player) {
  ChallengeRealPlayer(player);
  // Slots count from 1, so index 1 takes machineList[0]. The player's name is shown even when the
  // slot has no robot.
  if (m_PlayerMachineIndex >= 1 && m_PlayerMachineIndex <= std::ssize(player.machineList)) {
    UseRecord(player.machineList[m_PlayerMachineIndex - 1]);
  }
  ShowNames(m_Machine.m_Name, player.playerName);
}

void RobotCharacter::Generate(int winAmount, EGameMode gameMode) {
  m_Machine = CPartGenerator::CreateMachine(m_Machine, winAmount, CPlayerData::m_PlayerRank, gameMode);
}

void RobotCharacter::ChooseQuickFightOpponent() {
  // A streak of 1 or more passes whatever is drawn, while a streak of 0 passes only on a draw of
  // 0. Without a login or a real player's record, the robot is generated and gets a random name.
  if (CPlayerData::m_WinStreak >= Random::Int(0, 1) && Session::m_HasLogin &&
      OpponentRecords::m_QuickFightMachineData.isRealPlayerData) {
    ChallengeRealPlayer(OpponentRecords::m_QuickFightPlayerData);
    UseRecord(OpponentRecords::m_QuickFightMachineData);
    ShowNames(m_Machine.m_Name, OpponentRecords::m_QuickFightPlayerData.playerName);
  } else {
    Generate(CPlayerData::m_WinStreak, GetBaseOrMasteryGameMode());
    m_NameTextTop->SetText(GameInstance::GetRandomName());
  }
}

void RobotCharacter::ChooseTagTeamRobot() {
  if (m_TeamIndex == 0 && Session::m_HasLogin && OpponentRecords::m_TagTeamPartnerMachineData.isRealPlayerData) {
    UseRecord(OpponentRecords::m_TagTeamPartnerMachineData);
    ShowNames(m_Machine.m_Name, OpponentRecords::m_TagPartnerRobotsData.playerName);
  } else {
    Generate(CPlayerData::m_TagTeamWinAmount, GetBaseOrMasteryGameMode());
  }
}

void RobotCharacter::ChooseChampionshipOpponent() {
  const CustomMachineData& record = OpponentRecords::m_ChampionshipMachineData;
  ChallengeRealPlayer(OpponentRecords::m_ChampionshipOpponentPlayerData);
  // An ENMax of 0 marks a record that can't be fielded. A generated robot then fights under the
  // names from the record and its player.
  const bool isUsable = record.ENMax != 0;
  isUsable ? UseRecord(record) : Generate(0, GetBaseOrMasteryGameMode());
  ShowNames(isUsable ? m_Machine.m_Name : record.m_Name, OpponentRecords::m_ChampionshipOpponentPlayerData.playerName);
}

void RobotCharacter::BecomePracticeTarget() {
  m_Movement->m_IsAI = false;
  m_Machine.m_Core = MakePart(EPartSlot::Core, static_cast<int>(ECore::Light));
  m_Machine.m_Head = MakePart(EPartSlot::Head, static_cast<int>(EHead::Heavy));
  m_Machine.m_Arm = MakePart(EPartSlot::Arm, static_cast<int>(EArm::Medium));
  m_Machine.m_Leg = MakePart(EPartSlot::Leg);
  m_Machine.m_Chip = MakePart(EPartSlot::Chip);
  // Assigning through the base class resets the tints alone and leaves the parts set above in
  // place.
  static_cast<RobotTints&>(m_Machine) = {};
}

// Growth is 0.05 for each reincarnation up to 100: 40 give 2.0, and 100 or more give 5.0. At 2.0,
// an HP total of 1000 adds 2000. The amounts are added to the custom stats, so a second call on
// the same machine would raise them again.
void RobotCharacter::ScaleForReincarnations() {
  const float growth = static_cast<float>(Clamp<int>(CPlayerData::m_ReincarnationCount, 0, kMostScaledReincarnations)) *
                       kGrowthPerReincarnation;
  Grow(m_Machine.m_CustomHP, growth * static_cast<float>(m_Machine.GetHPTotal()));
  for (int* attack : {&m_Machine.m_CustomLShoulderWeaponAtk, &m_Machine.m_CustomRShoulderWeaponAtk,
                      &m_Machine.m_CustomLWeaponAtk, &m_Machine.m_CustomRWeaponAtk}) {
    // Each of the four weapons gains 15% of the growth: at 2.0, an attack total of 200 adds 60.
    Grow(*attack, growth * static_cast<float>(m_Machine.GetAtkTotal()) * kWeaponShareOfGrowth);
  }
}

}  // namespace clank
