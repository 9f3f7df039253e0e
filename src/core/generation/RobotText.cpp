/*
 * Converts a robot to and from one line of text, using a single list of fields for both
 * directions. VisitFields hands the fields over in a fixed order; the writer appends each one and
 * the reader takes the next piece for it, so the two cannot drift apart.
 */
#include "core/generation/RobotText.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Enum.h"
#include "engine/base/Format.h"

namespace clank {
namespace {

/// Older texts end after the names.
constexpr std::size_t kRequiredFields = 21;

template <class Robot>
auto Models(Robot& robot) {
  return std::tie(robot.core, robot.head, robot.arm, robot.leg, robot.LWeapon, robot.RWeapon, robot.LShoulderWeapon,
                  robot.RShoulderWeapon, robot.chip, robot.chip2, robot.chip3);
}

template <class Robot, class Visit>
void VisitFields(Robot& robot, Visit visit) {
  // The order is the text format. A new field belongs at the end, or existing texts would be read
  // into the wrong fields.
  const auto rest = std::tie(robot.LWeaponAtk, robot.RWeaponAtk, robot.LShoulderWeaponAtk, robot.RShoulderWeaponAtk,
                             robot.HP, robot.EN, robot.ENMax, robot.AtkTotal, robot.m_Name, robot.m_OwnerName,
                             robot.masteryLevel, robot.gameMode);
  std::apply([&visit](auto&... field) { (visit(field), ...); }, std::tuple_cat(Models(robot), rest));
}

}  // namespace

std::string WriteRobotText(const CustomMachineData& robot) {
  std::string text;
  VisitFields(robot, [&text]<class T>(const T& field) {
    if constexpr (std::is_same_v<T, std::string>) {
      // A "_" inside a name would shift each later field by one.
      text += WithoutSeparators(field);
    } else {
      text += std::to_string(static_cast<int>(field));
    }
    text += '_';
  });
  return text;
}

std::optional<CustomMachineData> ReadRobotText(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, '_');
  // Eleven models, eight totals and two names make 21. A text with just those pieces leaves
  // masteryLevel and gameMode at their defaults.
  if (pieces.size() < kRequiredFields) return std::nullopt;
  CustomMachineData robot;
  robot.isRealPlayerData = true;
  std::size_t next = 0;
  VisitFields(robot, [&]<class T>(T& field) {
    if (next == pieces.size()) return;
    if constexpr (std::is_same_v<T, std::string>) {
      field = pieces[next++];
    } else {
      field = static_cast<T>(ParseInt(pieces[next++]).value_or(0));
    }
  });
  return robot;
}

bool HasOnlyKnownModels(const CustomMachineData& robot) {
  // One unnamed model number is enough for false.
  return std::apply([](auto... model) { return (!EnumName(model).empty() && ...); }, Models(robot));
}

std::string WithoutSeparators(std::string name) {
  std::ranges::replace_if(
      name, [](char letter) { return letter == '_' || letter == ','; }, ' ');
  return name;
}

}  // namespace clank
