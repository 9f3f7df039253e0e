#pragma once

#include <string_view>

// What an operator can leave for a player's next login. docs/server.md lists the commands.

namespace clank {

inline constexpr std::string_view kNewsletterCommand = "NewsletterReward";

/// Whether a command is to be taken off the server, or runs again at every login.
enum class ECommandFate { Cleared, Kept };

/// One that makes no sense does nothing, and is cleared.
ECommandFate RunOperatorCommand(std::string_view command);
/// What running it would give.
ECommandFate OperatorCommandFate(std::string_view command);

/// Adds the gems, and shows them to the player.
void PayGems(int amount, bool isNewsletterReward);

}  // namespace clank
