#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whoever knows a device id or an account code owns the account. Neither is ever logged or shown to another player.

namespace clank::protocol {

/// This many bytes from the system's random source, in hexadecimal. The default makes a device id.
std::string NewSecret(std::size_t bytes = 16);

/// What the server stores and reports in place of a secret.
std::string HashSecret(std::string_view secret);

/// 120 random bits to be read and typed by a person, such as "7K2M-Q9XD-4TRB-H0VC-N8EW-1GZA".
std::string NewAccountCode();

/// The code in the form above, however it was cased and spaced. Nothing when the text is not an account code.
std::optional<std::string> ParseAccountCode(std::string_view typed);

}  // namespace clank::protocol
