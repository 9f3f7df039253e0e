/*
 * Works out which part models are open to the player. Weapons and chips are measured against the
 * championship tier, body parts against the story index. Each Evaluate method hands its list, the
 * matching progress and the player's earned models to Pool, which filters the list and, in
 * underground mode, appends what was earned. Everything is computed afresh from CPlayerData and
 * OnlineStanding at each call, so a result does not follow later progress.
 */
#include "core/parts/UnlockPools.h"

#include <algorithm>

#include "core/profile/CPlayerData.h"
#include "core/services/OnlineStanding.h"

namespace clank {
namespace {

template <class Model>
struct Unlock {
  Model model;
  /// The championship tier, or for a body part the story index, from which it is in the pool.
  int progress;
};

// The order here is the order of the pool. At tier 3 it holds the seven weapons of tier 1, then
// Rocket and Katana.
constexpr Unlock<EWeapon> kWeapons[] = {
    {EWeapon::Ball, 1},           {EWeapon::MiniMissle, 1},
    {EWeapon::Sword, 1},          {EWeapon::Axe, 1},
    {EWeapon::ENShield, 1},       {EWeapon::Laser, 1},
    {EWeapon::SpikeBall, 1},      {EWeapon::Rocket, 2},
    {EWeapon::Katana, 3},         {EWeapon::Spinner, 4},
    {EWeapon::SonicBlaster, 5},   {EWeapon::Drill, 6},
    {EWeapon::ChillMissle, 7},    {EWeapon::FreezeBomb, 7},
    {EWeapon::IcePike, 8},        {EWeapon::ColdShoulder, 9},
    {EWeapon::Mortar, 10},        {EWeapon::IceMortar, 10},
    {EWeapon::Cryoblaster, 11},   {EWeapon::Flamethrower, 12},
    {EWeapon::HeatMissle, 13},    {EWeapon::FireRocket, 13},
    {EWeapon::InfernoBoost, 14},  {EWeapon::GigaCannon, 15},
    {EWeapon::CrimsonWheel, 16},  {EWeapon::ElectricChainsaw, 17},
    {EWeapon::MagneticCoil, 18},  {EWeapon::ElectricSpike, 19},
    {EWeapon::MegavoltBeam, 20},  {EWeapon::CrescentClaw, 21},
    {EWeapon::BarrageMissle, 22}, {EWeapon::MoonlightBlade, 23},
};

// From tier 2 on, all 18 chips are in the pool.
constexpr Unlock<EChip> kChips[] = {
    {EChip::LeftPunch, 1},   {EChip::RightPunch, 1}, {EChip::SpinArm, 1},  {EChip::Hook, 1},  {EChip::Fishing, 1},
    {EChip::ShootStance, 2}, {EChip::Tornado, 2},    {EChip::Typhoon, 2},  {EChip::DigIn, 2}, {EChip::DualPunch, 2},
    {EChip::DualFan, 2},     {EChip::ExtendArm, 2},  {EChip::LeftFan, 2},  {EChip::Slice, 2}, {EChip::Scissor, 2},
    {EChip::Hammer, 2},      {EChip::Wipeout, 2},    {EChip::Drumming, 2},
};

/// Each story boss leaves its family behind.
template <class Model>
constexpr Unlock<Model> kBodyParts[] = {
    {Model::Light, 0},     {Model::Medium, 0}, {Model::Heavy, 0},  {Model::Ronin, 2},
    {Model::Bumblebee, 4}, {Model::Orca, 6},   {Model::Garuda, 8}, {Model::Viper, 10},
};

/// The tier is unknown until the player has signed in.
int Tier() {
  // A tier below 1 would match no entry and leave the pools of weapons and chips empty.
  return std::max(Service<OnlineStanding>::Get().ChampionshipTier(), 1);
}

int Story() {
  // A negative index would shut out even the three families that open at 0.
  return std::max(CPlayerData::m_CurrentStoryIndex, 0);
}

template <class Model, std::size_t Count>
std::vector<Model> Pool(const Unlock<Model> (&unlocks)[Count], int progress, EGameMode gameMode,
                        const std::vector<Model>& earned) {
  std::vector<Model> pool;
  for (const Unlock<Model>& unlock : unlocks) {
    // A reincarnation overrides the progress test, whatever the tier or story index is now.
    if (progress >= unlock.progress || UnlockPools::HasReincarnated()) pool.push_back(unlock.model);
  }
  if (gameMode != EGameMode::UG) return pool;
  for (const Model model : earned) {
    // A saved model that this version does not have is read as None.
    if (model != Model::None && std::ranges::find(pool, model) == pool.end()) pool.push_back(model);
  }
  return pool;
}

}  // namespace

std::vector<EWeapon> UnlockPools::EvaluateUnlockedWeapon(EGameMode gameMode) {
  return Pool(kWeapons, Tier(), gameMode, CPlayerData::m_UnlockedPartListWeapon);
}

std::vector<EChip> UnlockPools::EvaluateUnlockedChip(EGameMode gameMode) {
  return Pool(kChips, Tier(), gameMode, CPlayerData::m_UnlockedPartListChip);
}

std::vector<EHead> UnlockPools::EvaluateUnlockedHead(EGameMode gameMode) {
  return Pool(kBodyParts<EHead>, Story(), gameMode, CPlayerData::m_UnlockedPartListHead);
}

std::vector<ECore> UnlockPools::EvaluateUnlockedCore(EGameMode gameMode) {
  return Pool(kBodyParts<ECore>, Story(), gameMode, CPlayerData::m_UnlockedPartListCore);
}

std::vector<EArm> UnlockPools::EvaluateUnlockedArm(EGameMode gameMode) {
  return Pool(kBodyParts<EArm>, Story(), gameMode, CPlayerData::m_UnlockedPartListArm);
}

std::vector<ELeg> UnlockPools::EvaluateUnlockedLeg(EGameMode gameMode) {
  return Pool(kBodyParts<ELeg>, Story(), gameMode, CPlayerData::m_UnlockedPartListLeg);
}

std::vector<EWeapon> UnlockPools::WeaponsOpeningAt(int tier) {
  std::vector<EWeapon> weapons;
  for (const Unlock<EWeapon>& unlock : kWeapons) {
    // Tests for equality, where Pool accepts lower tiers too: tier 7 gives ChillMissle and
    // FreezeBomb alone. Reincarnation plays no part.
    if (unlock.progress == tier) weapons.push_back(unlock.model);
  }
  return weapons;
}

bool UnlockPools::HasReincarnated() {
  return CPlayerData::m_ReincarnationCount > 0;
}

}  // namespace clank
