/*
 * Adds up a robot's HP, attack, energy and weight slot by slot. Tune levels of the whole robot are
 * pooled first: GetTuneList rebuilds m_TuneLevelList from the current parts, and the HP, attack
 * and energy totals call it themselves, so no earlier call is needed. A slot without a part counts
 * as 0. GetAtkTotal also writes to the weapons, which copies of the build share.
 */
#include "core/parts/MachineStruct.h"

#include <initializer_list>

#include "core/parts/Saturating.h"
#include "engine/base/Enum.h"

namespace clank {
namespace {

/// The saved list has room for more tunes than there are.
constexpr std::size_t kTuneListSize = 24;

/// By EDamageType.
constexpr std::array kDamageTunes{ETuneType::None,   ETuneType::Slash,  ETuneType::Blunt,       ETuneType::Spinner,
                                  ETuneType::Missle, ETuneType::Pierce, ETuneType::EnergyWeapon};
// The table is indexed by damage type without a range check, so a new type needs an entry here.
static_assert(kDamageTunes.size() == kEnumCount<EDamageType>);

// Entry 0 can hold levels too, from parts whose tune is None or unknown, so None must answer 0
// here.
int TuneLevel(const std::vector<int>& tunes, ETuneType tune) {
  return tune == ETuneType::None ? 0 : tunes[static_cast<std::size_t>(tune)];
}

// Levels add up and do not compound: a stat of 200 with 3 levels gives 200 + 600 * 0.05 = 230.
int Tuned(int stat, int levels) {
  return SaturatingSum(stat, RoundToInt(SaturatingProduct(stat, levels) * MachineStruct::GetTuneMultiPlier()));
}

template <class Stat>
int SumOver(std::initializer_list<BasePartDataStruct*> parts, Stat stat) {
  int sum = 0;
  for (BasePartDataStruct* part : parts) sum = SaturatingSum(sum, part ? stat(*part) : 0);
  return sum;
}

BasePartDataStruct* UnlessBare(const PartPtr& weapon) {
  return weapon && weapon->m_WeaponIndex != EWeapon::None ? weapon.get() : nullptr;
}

}  // namespace

void MachineStruct::CreateEmptyParts() {
  for (const auto slot : kMachineSlots) this->*slot = MakePart();
}

const std::vector<int>& MachineStruct::GetTuneList() {
  // Starting from zeros keeps repeated calls from piling up. The reference returned is to this
  // member, so the next call overwrites what it shows.
  m_TuneLevelList.assign(kTuneListSize, 0);
  for (const auto slot : kMachineSlots) {
    const PartPtr& part = this->*slot;
    if (!part) continue;
    // A saved number that is no tune type counts as None, which keeps the index below inside the
    // list.
    const ETuneType tune = EnumFromInt<ETuneType>(static_cast<int>(part->m_TuneType)).value_or(ETuneType::None);
    int& levels = m_TuneLevelList[static_cast<std::size_t>(tune)];
    levels = SaturatingSum(levels, part->m_TuneLevel);
  }
  return m_TuneLevelList;
}

// With 3 Slash, 2 Elemental and 1 AllDamage levels on the robot, an ice blade of type Slash gets
// 6, a neutral one 4.
int MachineStruct::GetWeaponTypeTuneLevelTotal(const BasePartDataStruct& weapon) {
  const std::vector<int>& tunes = GetTuneList();
  const bool isElemental = weapon.GetElementType() != EElementType::Neutral;
  return SaturatingSum(TuneLevel(tunes, kDamageTunes[static_cast<std::size_t>(weapon.GetDamageType())]),
                       isElemental ? TuneLevel(tunes, ETuneType::Elemental) : 0,
                       TuneLevel(tunes, ETuneType::AllDamage));
}

int MachineStruct::GetAtkTotal() {
  const auto tunedAttack = [this](BasePartDataStruct& weapon) {
    const int levels = GetWeaponTypeTuneLevelTotal(weapon);
    // Assigned, not added, so repeated totals do not stack. Bare hands pass through here for this
    // value, though their own attack counts as 0 below.
    weapon.m_TuneAtkAddMultiplier = levels * GetTuneMultiPlier();
    return Tuned(weapon.GetAtkPowerTotalBasedOnWeight(0), levels);
  };
  // An empty hand is still a fist, which tuning strengthens.
  return SumOver({m_LWeapon.get(), m_RWeapon.get(), UnlessBare(m_LShoulderWeapon), UnlessBare(m_RShoulderWeapon)},
                 tunedAttack);
}

int MachineStruct::GetHPTotal() {
  const std::vector<int>& tunes = GetTuneList();
  const auto hp = [&tunes](const PartPtr& part, ETuneType ownTune = ETuneType::None) {
    // A head of 100 HP with 2 HeadHP and 1 HP levels gives 115. Chips gain from HP levels alone.
    return part ? Tuned(part->GetHPTotal(), SaturatingSum(TuneLevel(tunes, ownTune), TuneLevel(tunes, ETuneType::HP)))
                : 0;
  };
  return SaturatingSum(hp(m_Head, ETuneType::HeadHP), hp(m_Core, ETuneType::CoreHP), hp(m_Arm, ETuneType::ArmHP),
                       hp(m_Leg, ETuneType::LegHP), hp(m_Chip), hp(m_Chip2), hp(m_Chip3));
}

int MachineStruct::GetEnergyMaxTotal() {
  // An energy level is one whole point, so it is added as it stands and not passed through Tuned.
  return SaturatingSum(m_Core ? m_Core->GetEnergyTotal(false) : 0, TuneLevel(GetTuneList(), ETuneType::Energy));
}

int MachineStruct::GetEnergyTotal() {
  int energy = GetEnergyMaxTotal();
  for (const auto slot : kMachineSlots) {
    const PartPtr& part = this->*slot;
    // The core is already in the maximum. The others answer 0 or less, so adding them subtracts
    // their use: 20 with -8 and -15 leaves -3.
    if (part && slot != &MachineStruct::m_Core) energy = SaturatingSum(energy, part->GetEnergyTotal(false));
  }
  return energy;
}

int MachineStruct::GetWeightTotal() {
  return SumOver({m_Head.get(), m_Core.get(), m_Arm.get(), m_Leg.get()},
                 [](const BasePartDataStruct& part) { return part.GetWeightTotal(); });
}

MachineStatStruct MachineStruct::GetMachineStat() {
  return {.m_HP = GetHPTotal(),
          .m_AtkPower = GetAtkTotal(),
          .m_Energy = GetEnergyTotal(),
          .m_EnergyMax = GetEnergyMaxTotal()};
}

}  // namespace clank
