/*
 * Draws robots in one resting pose, with a mannequin on a fresh subject for each, either in colour
 * or as black shapes on white. Two commands share DrawRobots and differ only in its last argument.
 * Its shoot helper poses the robot and adds one picture for each angle, so several angles give
 * several pictures with the same label, one after another.
 */
#include <QPainter>

#include "art/main/Command.h"
#include "art/studio/Mannequin.h"
#include "art/studio/Sheet.h"
#include "engine/base/Enum.h"

namespace clank::art {
namespace {

constexpr int kColumns = 6;
constexpr std::string_view kStance = "robot/Idle";

struct MixedBuild {
  /// In the order of kBodyKinds.
  ECore families[4];
  ColorVector3 primaryTint{};
  ColorVector3 secondaryTint{};
};

const MixedBuild kMixedBuilds[] = {
    {{ECore::Wolf, ECore::Garuda, ECore::Heavy, ECore::Blitz}},
    {{ECore::Ronin, ECore::Cyclops, ECore::Minotaur, ECore::Max}},
    {{ECore::Orca, ECore::Bumblebee, ECore::Light, ECore::Kabuto}},
    {{ECore::Minotaur, ECore::Blitz, ECore::Warhulk2, ECore::Heavy}, {1, -1, -1}, {0.6f, 0.3f, -0.8f}},
    {{ECore::Cyclops, ECore::Spectre, ECore::Viper, ECore::Dingo}, {-1, 0.2f, 1}, {1, 1, 1}},
    {{ECore::Kabuto, ECore::Wolf, ECore::Ronin, ECore::Warhulk1}, {1, 1, 1}, {-1, -0.2f, 1}},
};

// SourceIn takes the colour from the fill and keeps the picture's own alpha, so only the robot
// turns black. DestinationOver then lays white behind it, and an edge pixel with half alpha ends
// up mid grey.
QImage Silhouette(QImage cutOut) {
  QPainter painter(&cutOut);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(cutOut.rect(), Qt::black);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
  painter.fillRect(cutOut.rect(), Qt::white);
  // The painter must let go of the image here, as its destructor would run only after the return
  // value is made.
  painter.end();
  return cutOut;
}

void DrawRobots(Studio& studio, const Request& request, bool asSilhouettes) {
  const int side = request.size > 0 ? request.size : 320;
  const QSize size(side, side * 9 / 8);
  Sheet sheet(request.columns > 0 ? request.columns : kColumns);
  const auto shoot = [&](Mannequin& robot, const std::string& label) {
    robot.Strike(kStance, 0);
    for (const std::string& angle : request.angles.empty() ? std::vector<std::string>{"38:10"} : request.angles) {
      studio.Frame(Angle::Parse(angle), size);
      sheet.Add(asSilhouettes ? Silhouette(studio.ShootCutOut(size)) : studio.Shoot(size), label);
    }
  };

  // Every name of ECore except the first.
  const std::vector<std::string> everyFamily(kEnumNames<ECore>.begin() + 1, kEnumNames<ECore>.end());
  for (const std::string& name : request.names.empty() ? everyFamily : request.names) {
    Mannequin robot(studio.NewSubject());
    robot.WearAll(name);
    shoot(robot, name);
  }
  // The mixed builds belong to the full sheet in colour; naming a family or asking for silhouettes
  // leaves them out.
  if (request.names.empty() && !asSilhouettes) {
    for (const MixedBuild& build : kMixedBuilds) {
      Mannequin robot(studio.NewSubject());
      for (int i = 0; i < 4; ++i) robot.Wear(kBodyKinds[i], build.families[i]);
      robot.Paint(build.primaryTint, build.secondaryTint);
      shoot(robot, "Mixed build");
    }
  }
  sheet.Save(request.out.empty() ? (asSilhouettes ? "silhouettes.png" : "docs/images/robots.png") : request.out);
}

const Command kRobots("robots", "Draws the named robot families, or all of them and some mixed builds",
                      [](Studio& studio, const Request& request) { DrawRobots(studio, request, false); });
const Command kSilhouettes("silhouettes", "Draws robot families in black, to see whether their shapes tell them apart",
                           [](Studio& studio, const Request& request) { DrawRobots(studio, request, true); });

}  // namespace
}  // namespace clank::art
