#include "protocol/rules/Text.h"

#include <algorithm>
#include <charconv>

namespace clank::protocol {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool IsPlainText(std::string_view text, int minCharacters, int maxCharacters) {
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
  const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
  const auto characters = std::ranges::count_if(text, startsCharacter);
  return characters >= minCharacters && characters <= maxCharacters && std::ranges::none_of(text, isControl);
}

}  // namespace clank::protocol
