#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace clank::protocol {

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Nothing unless the whole text is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);

/// Whether a UTF-8 text has this many characters, none of them a control character.
bool IsPlainText(std::string_view text, int minCharacters, int maxCharacters);

}  // namespace clank::protocol
