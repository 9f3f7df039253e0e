#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace clank::protocol {

/// The seats of a room.
inline constexpr int kHostSeat = 0;
inline constexpr int kGuestSeat = 1;

/// Why the relay turns down a remote call from the given seat, or empty when it carries it. Only the fight's own calls
/// travel: those that decide the fight come from the host alone, and the others speak only for the sender's side,
/// though the host may switch either side's robot.
std::string RefusalOfCall(std::string_view name, const std::vector<std::int32_t>& args, int seat);

}  // namespace clank::protocol
