/*
 * Decides whether a player in a given seat may send a named call with given arguments.
 * RefusalOfCall finds the call in a fixed table, then checks the argument count, the ranges and
 * last the sender, and returns the first objection as text or an empty string for a permitted
 * call.
 */
#include "protocol/realtime/RelayCalls.h"

#include <algorithm>
#include <array>

namespace clank::protocol {
namespace {

enum class ESender {
  Host,
  /// The first argument is the sender's own side.
  OwnSide,
  /// The sender's own side, or either side from the host.
  OwnSideOrHost,
};

struct CallRule {
  std::string_view name;
  ESender sender;
  /// How many arguments, and the highest value each may take; all start at 0.
  std::vector<std::int32_t> highest;
};

constexpr std::int32_t kLastSide = 1;
constexpr std::int32_t kLastRobot = 2;
constexpr std::int32_t kLastJoint = 2;
constexpr std::int32_t kLastFlag = 1;

// Built on the first call and kept until the program ends, so iterators into it stay valid.
const std::array<CallRule, 12>& Rules() {
  static const std::array<CallRule, 12> rules{{
      {"RPCPlayerJoinedLobby", ESender::OwnSide, {kLastSide, kLastFlag}},
      {"RPCPlayerReadyToStart", ESender::OwnSide, {kLastSide}},
      {"RPCMatchStart", ESender::Host, {}},
      {"RPCBoostUp", ESender::OwnSide, {kLastSide}},
      {"RPCBoostLeft", ESender::OwnSide, {kLastSide}},
      {"RPCBoostRight", ESender::OwnSide, {kLastSide}},
      {"RPCSwitchRobot", ESender::OwnSideOrHost, {kLastSide, kLastRobot}},
      {"RPCRobotDestroyed", ESender::Host, {kLastSide, kLastRobot}},
      {"RPCBrokenJoint", ESender::Host, {kLastSide, kLastRobot, kLastJoint}},
      {"RPCMatchEnd", ESender::Host, {kLastSide}},
      {"RPCPlayerReadyRestartMatch", ESender::OwnSide, {kLastSide}},
      {"RPCPlayerReadyBackToMainMenu", ESender::OwnSide, {kLastSide}},
  }};
  return rules;
}

}  // namespace

std::string RefusalOfCall(std::string_view name, const std::vector<std::int32_t>& args, int seat) {
  const auto rule = std::ranges::find(Rules(), name, &CallRule::name);
  if (rule == Rules().end()) return "The relay carries no such call";
  // Must precede the loop, which indexes both lists together, and the use of args.front(), which
  // needs an argument; each rule bound to a side has one.
  if (args.size() != rule->highest.size()) return "The call has the wrong number of arguments";
  for (std::size_t index = 0; index < args.size(); ++index) {
    if (args[index] < 0 || args[index] > rule->highest[index]) return "An argument is out of range";
  }
  switch (rule->sender) {
    case ESender::Host:
      if (seat != kHostSeat) return "Only the host sends this call";
      break;
    case ESender::OwnSideOrHost:
      // The host may send RPCSwitchRobot with {1, 2}, but seat 1 sending {0, 2} falls through and
      // is refused.
      if (seat == kHostSeat) break;
      [[fallthrough]];
    case ESender::OwnSide:
      if (args.front() != seat) return "A player speaks only for his own side";
      break;
  }
  return {};
}

}  // namespace clank::protocol
