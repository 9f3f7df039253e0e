/*
 * Draws the raid boss in a grid of pictures, with a run of moments for each row of a table.
 * DrawRaid has SetUp build a fresh scene for a row, lets it run for a second, fires the row's
 * action on the boss and then takes a picture at each listed moment. SetUp also points the static
 * match state in CGameMode at the new robot, before the boss is built.
 */
#include <fmt/core.h>

#include <functional>
#include <string>
#include <vector>

#include "art/main/Command.h"
#include "art/studio/Mannequin.h"
#include "art/studio/Sheet.h"
#include "battle/match/CGameMode.h"
#include "battle/raid/BossRaid.h"
#include "engine/render/BlobShadow.h"
#include "levels/fights/RaidBoss.h"
#include "levels/scenery/Arena.h"

namespace clank::art {
namespace {

/// A little wider and higher than the fight's own camera, so that the whole giant shows.
constexpr Pose kCameraPose{{0, 2.3f, -11.5f}, kNoRotation};
constexpr float kFieldOfView = 40;
constexpr float kRobotX = -2.4f;

/// One row of the sheet: what is started, and the moments after it that are drawn.
struct Row {
  std::string name;
  std::function<void(BossRaid& boss)> begin;
  // Seconds since begin, in rising order, because DrawRaid runs the studio by the difference
  // between neighbours.
  std::vector<float> moments;
};

std::vector<Row> AllRows() {
  const auto skill = [](int index) { return [index](BossRaid& boss) { boss.SkillActivate(index); }; };
  return {
      {"Idle", [](BossRaid&) {}, {0.5f, 2.5f}},
      {"Sweep", skill(0), {0.8f, 1.3f, 2.2f, 4.2f}},
      {"From high", skill(1), {0.8f, 1.3f, 2.2f, 4.2f}},
      {"Lightning", skill(2), {0.9f, 2.2f, 5.6f, 7.6f}},
      {"Death", [](BossRaid& boss) { boss.OnRobotDestroyed(); }, {1.5f, 3.4f, 5.5f, 7.6f}},
  };
}

BossRaid& SetUp(Studio& studio) {
  GameObject& subject = studio.NewSubject();
  const Arena arena = Arena::Build(subject);
  for (const Ref<GameObject>& shown :
       {arena.ugFightClubDark, arena.ugDarklight, arena.left.ugDarkBuzzsaw, arena.right.ugDarkBuzzsaw}) {
    shown->SetActive(true);
  }
  // DrawRaid aims the studio itself, so the arena's own camera is switched off.
  arena.camera->Node().SetActive(false);

  Mannequin robot(subject);
  robot.WearAll("Viper");
  robot.Strike("robot/Guard", 0);
  robot.Node().SetLocalPose({{kRobotX, 0, 0}, Euler(0, 90, 0)});
  robot.Node().AddComponent<BlobShadow>();
  CGameMode::m_PlayerTransform = robot.Node();
  CGameMode::m_MatchStarted = true;
  CGameMode::m_IsMatchOver = false;

  BossRaid& boss = BuildRaidBoss(subject);
  boss.m_AttackTimerMax = 1e9f;  // Only what the row starts.
  return boss;
}

void DrawRaid(Studio& studio, const Request& request) {
  const int height = request.size > 0 ? request.size : 360;
  const QSize size{height * 16 / 9, height};
  Sheet sheet(request.columns > 0 ? request.columns : 4);
  for (const Row& row : AllRows()) {
    if (!request.names.empty() && std::ranges::find(request.names, row.name) == request.names.end()) continue;
    BossRaid& boss = SetUp(studio);
    studio.Aim(kCameraPose, kFieldOfView);
    // This second comes before the action and is not counted in the labels.
    studio.Run(1);
    row.begin(boss);
    float shown = 0;
    for (const float moment : row.moments) {
      // Moments count from begin, but Run takes a length of time: Sweep runs for 0.8, 0.5, 0.9 and
      // 2 seconds to reach 0.8, 1.3, 2.2 and 4.2.
      studio.Run(moment - shown);
      shown = moment;
      sheet.Add(studio.Shoot(size), fmt::format("{} {:.1f} s", row.name, moment));
    }
  }
  sheet.Save(request.out.empty() ? "docs/images/raid.png" : request.out);
}

const Command kRaid("raid", "Draws the raid's boss at rest, in each skill's wind-up and strike, and in its death",
                    DrawRaid);

}  // namespace
}  // namespace clank::art
