// What earns the special parts.

#include <initializer_list>
#include <span>

#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "core/services/OnlineStanding.h"

namespace clank {
namespace {

// A weapon and the lowest count that earns it. What is counted depends on the table, and
// EvaluateWeaponToBeUnlocked pairs each table with its count.
struct WeaponGoal {
  EWeapon weapon;
  int goal;
};

constexpr WeaponGoal kWeaponsByMastery[] = {
    {EWeapon::KnightSword, 2},    {EWeapon::SpikedWarhammer, 3}, {EWeapon::IceBroadsword, 4},
    {EWeapon::FireBroadsword, 5}, {EWeapon::ElecBroadsword, 6},  {EWeapon::RollerSpike, 7},
    {EWeapon::GattlingGun, 8},    {EWeapon::BarrelHammer, 9},    {EWeapon::CrescentMachete, 15},
    {EWeapon::GreatCleaver, 20},  {EWeapon::Thunderblade, 30}};
constexpr WeaponGoal kWeaponsByDefences[] = {
    {EWeapon::HeatKnife, 2},    {EWeapon::FireShield, 4}, {EWeapon::AncientHammer, 7}, {EWeapon::FireKatana, 10},
    {EWeapon::DualMissile, 30}, {EWeapon::Ravager, 50},   {EWeapon::GigaBlade, 200}};
constexpr WeaponGoal kWeaponsByLeagueRank[] = {
    {EWeapon::MorningStar, 2},   {EWeapon::KnightShield, 4}, {EWeapon::MaulerMace, 8},
    {EWeapon::IceTwinSpear, 11}, {EWeapon::FireTwinAxe, 14}, {EWeapon::ThunderTwinBlade, 18},
    {EWeapon::LionShield, 24},   {EWeapon::ShuriBlade, 28},  {EWeapon::FeatherBlade, 31},
    {EWeapon::FireAxe, 34},      {EWeapon::ThorHammer, 38},  {EWeapon::PulseCannon, 41},
    {EWeapon::JetBurner, 44},    {EWeapon::IceSpinner, 48},  {EWeapon::RailCannon, 51}};

// A family has the same number for every kind of body part, so its head stands for it.
template <class Model>
void Queue(EPartSlot kind, Model model) {
  GameInstance::m_PartsToBeUnlocked.push_back(MakePart(kind, static_cast<int>(model)));
}

// Asks the profile and not the queue, so a part that waits in m_PartsToBeUnlocked can still count
// as locked.
template <class Model>
bool IsLocked(EPartSlot kind, Model model) {
  return !CPlayerData::IsPartUnlocked(kind, static_cast<int>(model));
}

/// Queues a whole body unless its head is unlocked, and says whether it did.
bool QueueBody(EHead family) {
  // The head answers for all four pieces: if it is unlocked, the others are not looked at.
  if (!IsLocked(EPartSlot::Head, family)) return false;
  for (const EPartSlot kind : {EPartSlot::Head, EPartSlot::Core, EPartSlot::Arm, EPartSlot::Leg}) Queue(kind, family);
  return true;
}

// Several bodies can be earned at once. A mastery of 10 meets the goals of both Blitz and Cyclops,
// and each is queued if its head is still locked.
void QueueEarnedBodies(int titleDefences) {
  const int leagueRank = CPlayerData::m_HighestUGLeagueRankReached;
  const int mastery = CPlayerData::m_ReincarnationCount;
  const std::pair<EHead, bool> bodies[] = {{EHead::Minotaur, leagueRank >= 21}, {EHead::Wolf, leagueRank >= 50},
                                           {EHead::Blitz, mastery >= 1},        {EHead::Cyclops, mastery >= 10},
                                           {EHead::Dingo, mastery >= 20},       {EHead::Kabuto, titleDefences >= 100}};
  for (const auto& [family, isEarned] : bodies) {
    if (isEarned) QueueBody(family);
  }
}

// Spectre is earned piece by piece, so each kind has its own goal and lock check instead of going
// through QueueBody.
void QueueSpectrePieces() {
  int piecesNeeded = 1;
  for (const EPartSlot kind : {EPartSlot::Leg, EPartSlot::Arm, EPartSlot::Head, EPartSlot::Core}) {
    // The increment must run on each pass, locked or not, to keep the goals at 1 for the leg, 2
    // for the arm, 3 for the head and 4 for the core. With two pieces collected, the leg and the
    // arm are earned.
    const bool isEarned = CPlayerData::m_CollectedSpectrePartsAmount >= piecesNeeded++;
    if (isEarned && IsLocked(kind, EHead::Spectre)) Queue(kind, EHead::Spectre);
  }
}

void QueueEarnedWeapons(std::span<const WeaponGoal> goals, int reached) {
  for (const auto& [weapon, goal] : goals) {
    // Rows are tested independently. A count of 4 meets the goals 2, 3 and 4 in kWeaponsByMastery,
    // so up to three weapons are queued.
    if (reached >= goal && IsLocked(EPartSlot::Weapon, weapon)) Queue(EPartSlot::Weapon, weapon);
  }
}

void QueuePurchasedRobot(EHead family, DataDirty purchase, std::initializer_list<EWeapon> weapons) {
  // The head's lock decides for the whole set. Once it is unlocked, the purchase is not marked
  // dirty and no weapon is queued; until then the weapons are queued without a lock check of their
  // own.
  if (!QueueBody(family)) return;
  GameInstance::SetDataDirty(purchase);
  for (const EWeapon weapon : weapons) Queue(EPartSlot::Weapon, weapon);
}

}  // namespace

void GameInstance::EvaluatePartsToBeUnlocked() {
  if (!CPlayerData::m_HasFinishedTutorial || !CPlayerData::m_HasUnlockedUGMode) return;

  const int titleDefences = Service<OnlineStanding>::Get().TitleDefences();
  QueueEarnedBodies(titleDefences);
  QueueSpectrePieces();
  EvaluateWeaponToBeUnlocked(titleDefences);
  if (CPlayerData::m_Warhulk1Purchased) {
    QueuePurchasedRobot(EHead::Warhulk1, DataDirty::m_Warhulk1Purchased,
                        {EWeapon::DoubleBarrelCannon, EWeapon::SkyChainsword, EWeapon::SkyMachinegun});
  }
  if (CPlayerData::m_Warhulk2Purchased) {
    QueuePurchasedRobot(EHead::Warhulk2, DataDirty::m_Warhulk2Purchased,
                        {EWeapon::OathArcMissile, EWeapon::OathMissileCannon, EWeapon::OathFlamethrower});
  }
}

// Does not look at the tutorial or the underground league itself. EvaluatePartsToBeUnlocked checks
// both before it calls this, so any other caller has to decide that for itself.
void GameInstance::EvaluateWeaponToBeUnlocked(int titleDefendedCount) {
  QueueEarnedWeapons(kWeaponsByMastery, CPlayerData::m_ReincarnationCount);
  QueueEarnedWeapons(kWeaponsByDefences, titleDefendedCount);
  QueueEarnedWeapons(kWeaponsByLeagueRank, CPlayerData::m_HighestUGLeagueRankReached);
}

}  // namespace clank
