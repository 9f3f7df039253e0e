#include "economy/prompts/EmailAddress.h"

#include <cctype>

namespace clank {
namespace {

// The longest address that mail servers must take.
constexpr std::size_t kLongestAddress = 254;

bool IsAtomLetter(unsigned char letter) {
  constexpr std::string_view kSigns = "!#$%&'*+-/=?^_`{|}~";
  // Bytes of other scripts are allowed in internationalised mail.
  return std::isalnum(letter) != 0 || kSigns.find(static_cast<char>(letter)) != std::string_view::npos ||
         letter >= 0x80;
}

bool IsVisible(unsigned char letter) {
  return (letter > ' ' && letter < 0x7f) || letter >= 0x80;
}

/// Atoms joined by single dots, with none at either end.
bool IsDotAtom(std::string_view text) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto letter = static_cast<unsigned char>(text[i]);
    if (letter == '.') {
      if (text[i - 1] == '.') return false;
    } else if (!IsAtomLetter(letter)) {
      return false;
    }
  }
  return true;
}

/// "..." in which a backslash quotes the next letter, and blanks may stand.
bool IsQuotedString(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const auto letter = static_cast<unsigned char>(text[i]);
    if (letter == '\\') {
      if (++i + 1 >= text.size() || !(IsVisible(static_cast<unsigned char>(text[i])) || text[i] == ' ')) return false;
    } else if (letter == '"' || !(IsVisible(letter) || letter == ' ' || letter == '\t')) {
      return false;
    }
  }
  return true;
}

/// "[...]" without brackets or backslashes inside.
bool IsDomainLiteral(std::string_view text) {
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
  for (const char letter : text.substr(1, text.size() - 2)) {
    const auto code = static_cast<unsigned char>(letter);
    if (letter == '[' || letter == ']' || letter == '\\' || !IsVisible(code)) return false;
  }
  return true;
}

}  // namespace

bool IsEmailAddress(std::string_view text) {
  if (text.empty() || text.size() > kLongestAddress) return false;
  // A quoted local part may hold an "@" of its own, so the domain begins after the last one.
  const std::size_t at = text.rfind('@');
  if (at == std::string_view::npos) return false;
  const std::string_view local = text.substr(0, at);
  const std::string_view domain = text.substr(at + 1);
  return (IsDotAtom(local) || IsQuotedString(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

}  // namespace clank
