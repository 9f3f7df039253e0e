#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace clank::protocol {

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Nothing unless the whole text is a decimal number that fits.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number = 0;
  const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return number;
}

/// Whether a UTF-8 text has this many characters, none of them a control character.
bool IsPlainText(std::string_view text, int minCharacters, int maxCharacters);

/// The end of a UTF-8 text: as many whole characters as fit in this many bytes.
std::string_view LastBytes(std::string_view text, std::size_t bytes);

}  // namespace clank::protocol
