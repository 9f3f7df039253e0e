/*
 * Converts between numbers and text, and cuts, trims and escapes strings. The three public parsers
 * share one template, which trims first and then requires std::from_chars to use up all that is
 * left. Trim and Split return views, so the caller's text must outlive them.
 */
#include "engine/base/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace clank {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and fails,
  // instead of passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatThousands(long long value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Working from the right keeps the places still to come valid: 1234567 gets commas at 4, then at
  // 1. For -123 the first place is 1, just behind the minus, so none goes in.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return Parse<double>(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The rest after the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
  // text gives one empty piece.
  for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char letter : text) {
    const bool isPlain = kUnreserved.find(letter) != std::string_view::npos;
    // Without the cast, a byte above 127 could be negative and be printed with a sign.
    encoded += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
  }
  return encoded;
}

}  // namespace clank
