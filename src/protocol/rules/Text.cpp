/*
 * Splits, checks and shortens UTF-8 text by looking at single bytes; characters are counted by
 * their first bytes, without checking that the encoding is valid.
 */
#include "protocol/rules/Text.h"

#include <algorithm>

namespace clank::protocol {
namespace {

bool StartsCharacter(unsigned char byte) {
  return (byte & 0xC0) != 0x80;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

bool IsPlainText(std::string_view text, int minCharacters, int maxCharacters) {
  const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
  const auto characters = std::ranges::count_if(text, StartsCharacter);
  return characters >= minCharacters && characters <= maxCharacters && std::ranges::none_of(text, isControl);
}

std::string_view LastBytes(std::string_view text, std::size_t bytes) {
  text.remove_prefix(text.size() - std::min(bytes, text.size()));
  // The cut may fall inside a character, so its leftover bytes are skipped: the last 1 byte of
  // "é", which takes two, gives an empty text.
  return {std::ranges::find_if(text, StartsCharacter), text.end()};
}

}  // namespace clank::protocol
