/*
 * Draws a contact sheet of a robot in motion, one row for each animation state or staged accident.
 * A table of strips gives each row its name, length, view and starting action. For each strip
 * wanted, a fresh robot is built in the studio, the action is started, and pictures are taken at
 * even steps of game time. The sheet is saved only after the last row.
 */
#include <fmt/core.h>

#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "art/main/Command.h"
#include "art/studio/Sheet.h"
#include "battle/rig/RobotGait.h"
#include "battle/rig/RobotRigSetup.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/physics/Ragdoll.h"
#include "levels/robots/FighterBody.h"

namespace clank::art {
namespace {

constexpr int kDefaultColumns = 10;
constexpr int kDefaultSize = 200;
constexpr float kCameraDistance = 12;

/// One row of the sheet.
struct Strip {
  std::string name;
  // Game time that the row covers, shared out evenly over its columns.
  float seconds;
  /// How much of the world a picture spans, in units.
  float span;
  // Called once, after the robot has had its first frame and just before the row's clock starts.
  std::function<void(const FighterBody& body)> begin;
};

void Strike(const FighterBody& body) {
  // The fist hangs beside the fighter's node and not below it, so it does not move along with the
  // robot it is to hit.
  GameObject& fist = body.movement->Parent()->CreateChild("Fist");
  fist.SetPosition(body.core->Position() + body.movement->Forward() * 0.35f);
  fist.AddComponent<Collider>(Volume::Sphere(0.15f), ECollider::Trigger);
}

void BreakApart(const FighterBody& body) {
  for (const auto& joint : {body.headJoint, body.leftArmJoint, body.rightArmJoint, body.bodyJoint}) {
    body.ragdoll->BreakJoint(*joint);
  }
  body.ragdoll->Collapse();
}

std::vector<Strip> AllStrips() {
  std::vector<Strip> strips;
  for (const StateMachine::Layer& layer : StateMachine::Load("Robot").layers) {
    for (const StateMachine::State& state : layer.states) {
      // A state without a clip has no length to divide into columns.
      if (!state.clip) continue;
      // The name is copied into the action, which runs only after this loop is over.
      strips.push_back({state.name, state.clip->length, 3.1f, [name = state.name](const FighterBody& body) {
                          const int stride = name == "Walk" ? 1 : name == "WalkBack" ? -1 : 0;
                          body.model.animator->SetInteger("Stride", stride);
                          // A state named after a chip also selects that chip; any other name
                          // selects None.
                          const EChip chip = ParseEnum<EChip>(name).value_or(EChip::None);
                          body.model.animator->SetInteger("AtkChipIndex", static_cast<int>(chip));
                          // With no fade time, the first picture shows no blend with the state
                          // before.
                          body.model.animator->CrossFade(name, 0);
                        }});
    }
  }
  strips.push_back({"Hit", 0.5f, 3.1f, Strike});
  strips.push_back({"Sever", 1.5f, 6, [](const FighterBody& body) { body.ragdoll->BreakJoint(*body.rightArmJoint); }});
  strips.push_back({"Collapse", 1.2f, 6, [](const FighterBody& body) { body.ragdoll->Collapse(); }});
  strips.push_back({"Shatter", 1.5f, 6, BreakApart});
  return strips;
}

void Shoot(Studio& studio, const Strip& strip, const Request& request, int columns, Sheet& sheet) {
  GameObject& stage = studio.NewSubject();
  stage.AddComponent<Collider>(Volume::Box({40, 2, 40}, -kUp), ECollider::Solid);
  const FighterBody body = BuildFighterBody(stage, kWhite);
  body.model.root->GetComponent<RobotGait>()->SetEnabled(false);
  studio.Run(Time::kDeltaTime);

  // One row has one view, so any angles after the first are ignored.
  const Angle angle = Angle::Parse(request.angles.empty() ? "right" : request.angles.front());
  const Quat facing = Euler(angle.pitch, 180 + angle.yaw, 0);
  // The view reaches half a span below its target, so its lower edge is 0.08 of a span under the
  // origin: about 0.25 units for a span of 3.1.
  const Vec3 target = kUp * (strip.span * 0.42f);
  // The camera backs away from the target along its own line of sight. Span over distance
  // approximates the view angle in radians: 3.1 / 12 is 0.26, or about 15 degrees.
  studio.Aim({target - facing * kForward * kCameraDistance, facing}, glm::degrees(strip.span / kCameraDistance));

  const int side = request.size > 0 ? request.size : kDefaultSize;
  const float interval = strip.seconds / static_cast<float>(columns);
  strip.begin(body);
  const double start = Time::Now();
  for (int column = 1; column <= columns; ++column) {
    // Each run covers what is left until the column's own time, measured from the start, so that a
    // run that ends early or late does not shift the later columns. In a row of 0.5 s with 10
    // columns, column 3 is due at 0.15 s.
    studio.Run(interval * static_cast<float>(column) - static_cast<float>(Time::Now() - start));
    // The label gives the time that really passed, not the time aimed at.
    sheet.Add(studio.Shoot({side, side}), fmt::format("{} {:.2f}", strip.name, Time::Now() - start));
  }
}

void DrawClips(Studio& studio, const Request& request) {
  const int columns = request.columns > 0 ? request.columns : kDefaultColumns;
  const std::vector<Strip> strips = AllStrips();
  Sheet sheet(columns);
  if (request.names.empty()) {
    for (const Strip& strip : strips) Shoot(studio, strip, request, columns, sheet);
  }
  for (const std::string& name : request.names) {
    const int index = IndexOfName(strips, name);
    // Thrown before the sheet is saved, so one unknown name means no output, even if earlier rows
    // were drawn.
    if (index < 0) throw std::invalid_argument("The robot's animator has no state " + name);
    Shoot(studio, strips[index], request, columns, sheet);
  }
  sheet.Save(request.out.empty() ? "clips.png" : request.out);
}

const Command kClips("clips", "Draws a robot's animation states, or Hit, Sever, Collapse or Shatter, a row each",
                     DrawClips);

}  // namespace
}  // namespace clank::art
