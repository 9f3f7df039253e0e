// The component, the current robot and the displayed values.

#include "core/profile/CPlayerData.h"

#include <algorithm>

#include "core/framework/CEventManager.h"
#include "engine/base/Format.h"
#include "engine/text/Localization.h"

namespace clank {
namespace {

// The event is queued, so a label learns of the new text only when the queue is delivered.
void Announce(ETextType type, std::string text) {
  CEventManager::QueueEvent(CEventPlayer_UpdateText{type, std::move(text)});
}

void Announce(ETextType type, int value) {
  Announce(type, std::to_string(value));
}

}  // namespace

void CPlayerData::Awake() {
  // An instance that is turned away registers no listeners; otherwise one coin event could be
  // handled twice.
  if (!KeepFirstInstance()) return;
  ListenWhileEnabled(&CPlayerData::CPlayer_OnSetCoin);
  ListenWhileEnabled(&CPlayerData::CPlayer_OnAddCoin);
  ListenWhileEnabled(&CPlayerData::CPlayer_OnSetGem);
  ListenWhileEnabled(&CPlayerData::CPlayer_OnAddGem);
  ListenWhileEnabled(&CPlayerData::CPlayer_OnGrantHeld);
  // Only these four slots are given a part when they are null. The others may stay null, and parts
  // already set are kept.
  for (PartPtr* part : {&Core, &m_LWeapon, &m_RWeapon, &m_Chip}) {
    if (!*part) *part = MakePart();
  }
}

MachineStruct& CPlayerData::GetPlayerCurrentMachineRef(EGameMode gameMode) {
  // The written return type keeps this a reference; without it the lambda would return a copy, and
  // changes would miss the profile. Any index other than 1 or 2 selects the first robot.
  const auto select = [](int index, MachineStruct& first, MachineStruct& second,
                         MachineStruct& third) -> MachineStruct& {
    return index == 1 ? second : index == 2 ? third : first;
  };
  if (gameMode == EGameMode::BASE) return select(m_CurrentSelectedMachineIndex, m_Machine1, m_Machine2, m_Machine3);
  if (gameMode == EGameMode::UG)
    return select(m_CurrentSelectedUGMachineIndex, m_UGMachine1, m_UGMachine2, m_UGMachine3);
  return m_Machine1;
}

std::size_t CPlayerData::CurrentMachinePosition(EGameMode gameMode) {
  // Compares addresses, not contents, so two identical robots keep their own positions. The second
  // underground robot gives 4. The search always succeeds, since kMachines lists all six robots
  // that can be selected.
  return std::ranges::find(kMachines, &GetPlayerCurrentMachineRef(gameMode)) - kMachines.begin();
}

void CPlayerData::UpdateRobotDataDisplay(EGameMode gameMode) {
  const MachineStruct& robot = GetPlayerCurrentMachineRef(gameMode);
  // Pairs the two arrays by index, so they must keep the same order and length; a mismatch would
  // put a part in the wrong slot.
  for (std::size_t i = 0; i < kCurrentParts.size(); ++i) *kCurrentParts[i] = robot.*kMachineSlots[i];
  // Tints are copied by value, so a later change to the current ones does not reach the selected
  // robot by itself.
  SetCurrentTints(robot);
  SetRobotName(robot.m_Name);
}

RobotTints CPlayerData::CurrentTints() {
  // Filled by position, in the order in which RobotTints declares its fields: four primaries, then
  // four secondaries. That differs from the order of kTintsByBodyPart.
  return {HeadColorTint,          CoreColorTint,          ArmColorTint,          LegColorTint,
          HeadSecondaryColorTint, CoreSecondaryColorTint, ArmSecondaryColorTint, LegSecondaryColorTint};
}

void CPlayerData::SetCurrentTints(const RobotTints& tints) {
  HeadColorTint = tints.m_HeadColorTint;
  CoreColorTint = tints.m_CoreColorTint;
  ArmColorTint = tints.m_ArmColorTint;
  LegColorTint = tints.m_LegColorTint;
  HeadSecondaryColorTint = tints.m_HeadSecondaryColorTint;
  CoreSecondaryColorTint = tints.m_CoreSecondaryColorTint;
  ArmSecondaryColorTint = tints.m_ArmSecondaryColorTint;
  LegSecondaryColorTint = tints.m_LegSecondaryColorTint;
}

void CPlayerData::SetPlayerName(std::string name) {
  // The placeholder is stored as well as shown, so PlayerName() returns it too.
  m_PlayerName = name.empty() ? "PlayerName" : std::move(name);
  Announce(ETextType::PlayerName, m_PlayerName);
}

void CPlayerData::SetRobotName(std::string name) {
  m_RobotName = name.empty() ? "Insert Name" : std::move(name);
  Announce(ETextType::PlayerRobotName, m_RobotName);
}

void CPlayerData::SetTagTeamName(std::string name) {
  // Unlike the two names above, an empty team name is kept as it is.
  m_TagTeamName = std::move(name);
  Announce(ETextType::TagTeamName, m_TagTeamName);
}

void CPlayerData::SetAtkPower(int value) {
  m_AtkPower = value;
  Announce(ETextType::AtkPower, FormatThousands(value));
}

void CPlayerData::SetHP(int value) {
  m_HP = value;
  Announce(ETextType::HP, FormatThousands(value));
}

void CPlayerData::SetEnergy(int value) {
  m_Energy = value;
  Announce(ETextType::Energy, value);
}

void CPlayerData::SetEnergyMax(int value) {
  m_EnergyMax = value;
  Announce(ETextType::EnergyMax, value);
}

void CPlayerData::SetWeight(int value) {
  m_Weight = value;
  Announce(ETextType::Weight, value);
}

void CPlayerData::SetSpeed(int value) {
  // The number is stored, but the label gets a translated word for it.
  m_Speed = value;
  Announce(ETextType::Speed, SpeedIntToText(value));
}

void CPlayerData::SetLevel(int value) {
  m_Level = value;
  Announce(ETextType::Level, value);
}

void CPlayerData::SetWinStreak(int value) {
  m_WinStreak = value;
  Announce(ETextType::WinStreak, value);
}

void CPlayerData::SetTournamentWinAmount(int value) {
  m_TournamentWinAmount = value;
  Announce(ETextType::TournamentWinStreak, value);
}

// Changes no balance. It serves code that has set the amounts directly and must bring the labels
// up to date.
void CPlayerData::AnnounceBalances() {
  Announce(ETextType::Coin, m_CoinAmount);
  Announce(ETextType::Gem, m_GemAmount);
}

std::string CPlayerData::SpeedIntToText(int speed) {
  struct Band {
    int fastest;
    std::string_view term;
  };
  // Must stay in ascending order, because the first band that reaches the speed wins: 45 is
  // "Slow", 46 is "Balanced".
  static constexpr Band kBands[] = {{15, Term("Very Slow")},
                                    {45, Term("Slow")},
                                    {80, Term("Balanced")},
                                    {95, Term("Fast")},
                                    {100, Term("Very Fast")}};
  for (const Band& band : kBands) {
    if (speed >= 0 && speed <= band.fastest) return Localization::Translate(band.term);
  }
  // Reached by a speed below 0, such as the -1 of a robot without a core, and also by one above
  // 100.
  return Localization::Translate("No Core");
}

}  // namespace clank
