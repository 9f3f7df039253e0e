/*
 * Draws the backgrounds of the game with robots in them, and the particle effects against one of
 * those backgrounds. DrawArenas builds a fresh subject for each venue of the table and for each
 * hangar, and lets it settle before its single picture. DrawEffects builds one venue, keeps it for
 * the whole sheet, and adds and destroys the effects in it one at a time. Both filter by name
 * through IsAskedFor, where an empty list means everything.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "art/main/Command.h"
#include "art/studio/Mannequin.h"
#include "art/studio/Sheet.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ParticleEffect.h"
#include "engine/storage/Content.h"
#include "levels/scenery/Arena.h"
#include "levels/scenery/Hangars.h"

namespace clank::art {
namespace {

/// One background with what goes with it, and two robots to stand in it.
struct Venue {
  // Pointers to members let the constant table choose parts of an Arena that is built only later,
  // a new one for each venue.
  Ref<GameObject> Arena::*background;
  Ref<GameObject> Arena::*lights;
  // Belongs to ArenaSide, so that one entry picks the saw on the left and on the right.
  Ref<GameObject> ArenaSide::*saw;
  std::string_view leftFamily;
  std::string_view rightFamily;
  bool showsSaws = false;
};

constexpr Venue kVenues[] = {
    {&Arena::training, &Arena::sunlight, &ArenaSide::buzzsaw, "Medium", "Heavy"},
    {&Arena::trainingDark, &Arena::darklight, &ArenaSide::darkBuzzsaw, "Dingo", "Light", true},
    {&Arena::normal, &Arena::sunlight, &ArenaSide::buzzsaw, "Bumblebee", "Orca"},
    {&Arena::normalDark, &Arena::darklight, &ArenaSide::darkBuzzsaw, "Ronin", "Wolf"},
    {&Arena::championship, &Arena::sunlight, &ArenaSide::buzzsaw, "Garuda", "Max", true},
    {&Arena::championshipDark, &Arena::darklight, &ArenaSide::darkBuzzsaw, "Blitz", "Minotaur"},
    {&Arena::ugFightClubLight, &Arena::ugSunlight, &ArenaSide::ugBuzzsaw, "Viper", "Cyclops"},
    {&Arena::ugFightClubDark, &Arena::ugDarklight, &ArenaSide::ugDarkBuzzsaw, "Kabuto", "Spectre", true},
    {&Arena::ugLeagueLight, &Arena::ugSunlight, &ArenaSide::ugBuzzsaw, "Warhulk1", "Garuda", true},
    {&Arena::ugLeagueDark, &Arena::ugDarklight, &ArenaSide::ugDarkBuzzsaw, "Medium", "Warhulk2"}};
constexpr const Venue& kEffectVenue = kVenues[2];

constexpr float kSpawnX = 2.8f;
constexpr float kSawsInX = 5.6f;
// Long enough for drifting specks to fill the air.
constexpr float kSettleSeconds = 3;
// When an effect is shown, as shares of its duration. An endless one counts as lasting until it has settled.
constexpr float kMoments[] = {0.04f, 0.14f, 0.3f, 0.55f};

QSize Widescreen(const Request& request) {
  const int height = request.size > 0 ? request.size : 405;
  return {height * 16 / 9, height};
}

bool IsAskedFor(const Request& request, const std::string& name) {
  return request.names.empty() || std::find(request.names.begin(), request.names.end(), name) != request.names.end();
}

// The mannequin object ends with this function, while the robot it built stays under the parent
// for the pictures. A yaw of 90 faces right and 270 faces left.
void AddRobot(GameObject& parent, std::string_view family, float x, float yaw) {
  Mannequin robot(parent);
  robot.WearAll(family);
  robot.Strike("robot/Guard", 0);
  robot.Node().SetLocalPose({{x, 0, 0}, Euler(0, yaw, 0)});
  robot.Node().AddComponent<BlobShadow>();
}

Arena BuildVenue(GameObject& parent, const Venue& venue) {
  Arena arena = Arena::Build(parent);
  for (const Ref<GameObject>& shown :
       {arena.*venue.background, arena.*venue.lights, arena.left.*venue.saw, arena.right.*venue.saw}) {
    shown->SetActive(true);
  }
  return arena;
}

// Hides each side's wall and puts its blade 5.6 from the origin, against the blade's own right
// axis. That is twice as far out as the robots stand. The position is set and not added to, so it
// does not matter where the blade was before.
void DriveSawsIn(const Arena& arena) {
  for (const ArenaSide& side : {arena.left, arena.right}) {
    side.wall->SetActive(false);
    side.sawBlade->SetPosition(side.sawBlade->Right() * -kSawsInX);
  }
}

void DrawArenas(Studio& studio, const Request& request) {
  Sheet sheet(request.columns > 0 ? request.columns : 2);
  const auto shoot = [&](const std::string& name) {
    studio.Run(kSettleSeconds);
    sheet.Add(studio.Shoot(Widescreen(request)), name);
  };
  for (const Venue& venue : kVenues) {
    GameObject& subject = studio.NewSubject();
    const Arena arena = BuildVenue(subject, venue);
    // The name comes from the built node, so a venue must be built before it can be skipped.
    const std::string& name = (arena.*venue.background)->Name();
    if (!IsAskedFor(request, name)) continue;
    AddRobot(subject, venue.leftFamily, -kSpawnX, 90);
    AddRobot(subject, venue.rightFamily, kSpawnX, 270);
    if (venue.showsSaws) DriveSawsIn(arena);
    shoot(name);
  }
  for (const bool isUnderground : {false, true}) {
    GameObject& subject = studio.NewSubject();
    const Hangars hangars = Hangars::Build(subject);
    const std::string& name = (isUnderground ? hangars.underground : hangars.lit)->Name();
    if (!IsAskedFor(request, name)) continue;
    hangars.base->SetActive(!isUnderground);
    hangars.underground->SetActive(isUnderground);
    AddRobot(subject, isUnderground ? "Minotaur" : "Medium", 0, Hangars::kRobotYaw);
    shoot(name);
  }
  sheet.Save(request.out.empty() ? "docs/images/arenas.png" : request.out);
}

void DrawEffects(Studio& studio, const Request& request) {
  const int side = request.size > 0 ? request.size : 240;
  // Eight columns by default, which puts two effects of four moments in each row.
  Sheet sheet(request.columns > 0 ? request.columns : 2 * static_cast<int>(std::size(kMoments)));
  GameObject& subject = studio.NewSubject();
  Camera& camera = *BuildVenue(subject, kEffectVenue).camera;
  camera.Node().SetLocalPosition({0, 1.6f, -6.5f});
  // The pictures are square, hence an aspect of 1.
  camera.SetNarrowestAspect(1);
  AddRobot(subject, kEffectVenue.leftFamily, 0, 90);

  for (const std::string& file : Content::List("effects", ".json")) {
    const std::string name = std::filesystem::path(file).stem();
    if (!IsAskedFor(request, name)) continue;
    GameObject& effect = ParticleEffect::Instantiate(subject, name);
    effect.SetLocalPose({{0.3f, 1.3f, 0}, Euler(0, 90, 0)});
    const float duration = effect.GetComponent<ParticleEffect>()->Duration();
    float shown = 0;
    for (const float moment : kMoments) {
      // An effect that lasts 2 seconds is drawn at 0.08, 0.28, 0.6 and 1.1; one with a duration of
      // 0 counts as 3 seconds and is drawn at 0.12, 0.42, 0.9 and 1.65.
      const float time = moment * (duration > 0 ? duration : kSettleSeconds);
      // The exchange gives the previous time and stores the new one, so Run gets only the step
      // between two pictures.
      studio.Run(time - std::exchange(shown, time));
      sheet.Add(studio.Shoot({side, side}), fmt::format("{} {:.2f} s", name, time));
    }
    // The next effect shares this scene, so the last one must be gone before it starts.
    effect.Destroy();
  }
  sheet.Save(request.out.empty() ? "effects.png" : request.out);
}

const Command kArenas("arenas", "Draws the arenas and hangars from the game's cameras, or only those named",
                      DrawArenas);
const Command kEffects("effects", "Draws four moments of each effect, or only of those named", DrawEffects);

}  // namespace
}  // namespace clank::art
