/*
 * Stores the robots and colors that the caller sends, and removes title history, all on the
 * caller's read-only shelf. Both publishing functions go through one loop, which takes a check as
 * a parameter and refuses the call when a text fails it. The loop pairs the argument at each slot
 * with the key at the same slot, so both lists must keep the same order.
 */
#include <algorithm>

#include "protocol/rules/RobotStrings.h"
#include "server/functions/Function.h"
#include "server/storage/Keys.h"

namespace clank::server {
namespace {

using protocol::ERobotLeague;

constexpr keys::RobotKeys kRobotArguments = {"RobotDataString", "RobotDataString2", "RobotDataString3"};
constexpr keys::RobotKeys kColorArguments = {"RobotColorDataString", "RobotColorDataString2", "RobotColorDataString3"};

// An empty argument leaves its key alone: a key that is there always holds something that decodes.
template <class Check>
void Publish(FunctionCall& call, const keys::RobotKeys& arguments, const keys::RobotKeys& targets, Check isWhole) {
  for (std::size_t slot = 0; slot < arguments.size(); ++slot) {
    const std::string name(arguments[slot]);
    const std::string& text = call.Text(name);
    if (text.empty()) continue;
    Require(isWhole(text), EError::InvalidRequest, name + " is malformed");
    call.ReadOnly().Set(targets[slot], text);
  }
}

void PublishRobots(FunctionCall& call, const keys::RobotKeys& targets, ERobotLeague league) {
  Publish(call, kRobotArguments, targets, [=](std::string_view text) { return protocol::IsRobotString(text, league); });
}

void PublishBase(FunctionCall& call) {
  PublishRobots(call, keys::kRobots, ERobotLeague::Base);
  Publish(call, kColorArguments, keys::kColors, protocol::IsRobotColorString);
  // Only 1 copies the same three robot arguments to the mastery keys as well; 0 and -1 leave those
  // as they were.
  if (call.Number("MasteryUpdate", -1, 1) == 1) PublishRobots(call, keys::kMasteryRobots, ERobotLeague::Base);
}

void PublishUnderground(FunctionCall& call) {
  PublishRobots(call, keys::kUGRobots, ERobotLeague::Underground);
  Publish(call, kColorArguments, keys::kUGColors, protocol::IsRobotColorString);
}

void RemoveTitleHistory(FunctionCall& call) {
  for (const std::string& key : call.Texts("KeysToRemove")) {
    // The tier, the mastery level and the robots lie on this same shelf, so without this check a
    // call could remove them too.
    Require(std::ranges::count(keys::kTitleHistory, key) > 0, EError::Forbidden, "Only title history can be removed");
    call.ReadOnly().Remove(key);
  }
}

}  // namespace

Functions RobotFunctions() {
  return {
      {"UpdatePlayerReadOnlyData", PublishBase},
      {"UpdatePlayerUGRobotReadOnlyData", PublishUnderground},
      {"RemovePlayerReadOnlyData", RemoveTitleHistory},
  };
}

}  // namespace clank::server
