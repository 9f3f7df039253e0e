/*
 * Times the scene's frames while pairs of fighter bodies push against each other on one floor.
 * Brawler builds a body, sets its attack and hangs a trigger box on each weapon mount, and
 * Advancing keeps it walking forward. Bodies lays out the pairs and then takes three averages in a
 * fixed order: the brawl, the second in which one body collapses, and the time after. Each phase
 * goes on from the scene that the last one left, so their order matters.
 */
#include <algorithm>

#include "battle/rig/BuildRobotDisplayMesh.h"
#include "core/parts/PartEnums.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Ragdoll.h"
#include "engine/scene/Scene.h"
#include "levels/robots/FighterBody.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

struct Advancing : Component {
  void FixedUpdate() override { Node().GetComponent<CharacterController>()->Move(Node().Forward() * 0.04f); }
};

constexpr float kLaneWidth = 4;

FighterBody Brawler(float x, float z, EChip chip) {
  GameObject& root = Scene::Level().CreateChild("Fighter");
  // The sign of x picks the heading, so the bodies at -0.5 and 0.5 are turned half a circle apart.
  root.SetLocalPose({{x, 0, z}, Euler(0, x < 0 ? 90 : 270, 0)});
  const FighterBody body = BuildFighterBody(root, kWhite);
  body.movement->AddComponent<Advancing>();
  body.model.animator->SetInteger("AtkChipIndex", static_cast<int>(chip));
  for (const Ref<GameObject>& mount : body.model.weaponDisplay->Mounts()) {
    mount->AddComponent<Collider>(Volume::Box({0.3f, 0.4f, 0.9f}, kForward * 0.4f), ECollider::Trigger);
  }
  return body;
}

double MicrosecondsAFrame(int frames) {
  const double seconds = SecondsTaken([frames] {
    for (int frame = 0; frame < frames; ++frame) Scene::RunFrame();
  });
  return seconds * 1e6 / frames;
}

// Animation and physics alone, at their busiest: pairs of bodies with four weapons each, locked together, a pair to
// each lane of a wide floor. The argument is the number of bodies a side. One of the first pair collapses.
void Bodies(benchmark::State& state) {
  const int pairs = static_cast<int>(state.range());
  Report(state, [pairs] {
    // The floor stays 40 deep up to 8 pairs, then grows with a lane to spare at each end: 12 pairs
    // need 4 * 14 = 56.
    const float depth = std::max(40.0f, kLaneWidth * static_cast<float>(pairs + 2));
    Scene::Level().CreateChild("Floor").AddComponent<Collider>(Volume::Box({40, 2, depth}, -kUp), ECollider::Solid);
    // Centres the lanes on zero: three pairs stand at -4, 0 and 4.
    const auto lane = [pairs](int pair) {
      return kLaneWidth * (static_cast<float>(pair) - static_cast<float>(pairs - 1) / 2);
    };
    // The first pair is built outside the loop to keep hold of the body that collapses later.
    const FighterBody loser = Brawler(-0.5f, lane(0), EChip::DualPunch);
    Brawler(0.5f, lane(0), EChip::Tornado);
    for (int pair = 1; pair < pairs; ++pair) {
      Brawler(-0.5f, lane(pair), EChip::DualPunch);
      Brawler(0.5f, lane(pair), EChip::Tornado);
    }
    Figures figures{{"brawl_us", MicrosecondsAFrame(60 * Time::kFramesPerSecond)}};
    loser.ragdoll->Collapse();
    figures["collapse_us"] = MicrosecondsAFrame(Time::kFramesPerSecond);
    figures["after_us"] = MicrosecondsAFrame(20 * Time::kFramesPerSecond);
    return figures;
  });
}
BENCHMARK(Bodies)->Arg(1)->Arg(3)->Arg(6)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clank::bench
