// The boss raid, played to its end by the computer: a squad of three robots of a tier's crates against the giant.
// How long a raid lasts, how often it is won, and that none crashes, goes on for ever or gives a hit point that is
// not a number.

#include <fmt/core.h>

#include <cmath>

#include "battle/fighter/CharacterMovement.h"
#include "battle/match/CGameMode.h"
#include "battle/raid/BossRaid.h"
#include "core/app/FightType.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/host/Host.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "fixtures/CrateRobot.h"
#include "fixtures/Duel.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

/// Longer than any raid that either side can end: twenty minutes of play.
constexpr double kLongestRaid = 1200;
constexpr int kTutorialEnd = 17;
constexpr int kTiers[] = {12, 18, 23};
constexpr int kFramesToDeploy = 30;
constexpr double kWayBack = 10;
constexpr ECrateType kCratesOfATier[] = {ECrateType::Championship, ECrateType::Normal, ECrateType::Normal,
                                         ECrateType::Normal,       ECrateType::Normal, ECrateType::Super};

struct Raid {
  bool isWon = false;
  bool isOver = false;
  bool hasNaN = false;
  double seconds = 0;
};

bool AnyNaN(const BossRaid& boss) {
  bool found = !std::isfinite(boss.m_DebuffBurnTotal) || !std::isfinite(boss.m_DebuffShockTotal);
  for (const Ref<RobotCharacter>& robot : CGameMode::Instance()->m_PlayerRobotList) {
    found |= !std::isfinite(robot->m_HP) || !std::isfinite(robot->m_Movement->Node().Position().x);
  }
  return found;
}

Raid PlayRaid(int tier) {
  LaunchAsPlayer(kTutorialEnd, tier);
  CPlayerData::m_HasUnlockedUGMode = true;
  CPlayerData::m_CurrentGameMode = EGameMode::UG;
  CPlayerData::m_IsEnableAutoFight = true;
  CPlayerData::m_CurrentSelectedMachineIndex = 0;
  for (MachineStruct* machine : {&CPlayerData::m_UGMachine1, &CPlayerData::m_UGMachine2, &CPlayerData::m_UGMachine3}) {
    *machine = CrateRobot(kCratesOfATier, EGameMode::UG);
  }
  GameInstance::m_CurrentSceneIndex = FightType::kBossRaid;
  Scene::LoadLevel("RobotBossRaid");
  for (int frame = 0; frame < kFramesToDeploy; ++frame) Scene::RunFrame();
  const BossRaid& boss = *Scene::Level().GetComponentsInChildren<BossRaid>().front();
  Duel::Start();

  Raid raid;
  const double start = Time::Now();
  while (!CGameMode::m_IsMatchOver && Time::Now() - start < kLongestRaid) {
    Scene::RunFrame();
    raid.hasNaN |= AnyNaN(boss);
  }
  raid.isOver = CGameMode::m_IsMatchOver;
  raid.isWon = boss.m_IsDead;
  raid.seconds = Time::Now() - start;
  // Either end leads back to the menu a little later; the next raid must not be cut short by that.
  const double end = Time::Now();
  while (raid.isOver && Scene::LevelName() != "Start" && Time::Now() - end < kWayBack) Scene::RunFrame();
  return raid;
}

/// For each tier, this many raids, each seeded by its tier and number.
void RaidTiers(benchmark::State& state) {
  const auto raids = static_cast<int>(state.range());
  state.counters["crashes"] = 0;
  state.counters["unfinished"] = 0;
  state.counters["nan"] = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (const int tier : kTiers) {
      const std::optional<Figures> figures = InOwnProcess([tier, raids] {
        const Host host;
        Figures played{{"win_pct", 0}, {"raid_s", 0}, {"won_raid_s", 0}, {"unfinished", 0}, {"nan", 0}};
        int wins = 0;
        for (int number = 0; number < raids; ++number) {
          Random::Seed(tier * 1000 + number);
          const Raid raid = PlayRaid(tier);
          played["raid_s"] += raid.seconds / raids;
          played["unfinished"] += raid.isOver ? 0 : 1;
          played["nan"] += raid.hasNaN ? 1 : 0;
          if (!raid.isWon) continue;
          ++wins;
          played["won_raid_s"] += raid.seconds;
        }
        played["win_pct"] = 100.0 * wins / raids;
        played["won_raid_s"] = wins > 0 ? played["won_raid_s"] / wins : 0;
        return played;
      });
      if (!figures) {
        state.counters["crashes"].value += 1;
        continue;
      }
      state.counters["unfinished"].value += figures->at("unfinished");
      state.counters["nan"].value += figures->at("nan");
      for (const char* name : {"win_pct", "raid_s", "won_raid_s"}) {
        state.counters[fmt::format("tier{:02}_{}", tier, name)] = figures->at(name);
      }
    }
  }
}
// 67 raids of each of three tiers: 201 in all.
BENCHMARK(RaidTiers)->Arg(67)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
