/*
 * Reads the plain text that drive scripts are made of: lines from a descriptor, the words of a
 * line, and lengths of time.
 */
#include "drive/Script.h"

#include <unistd.h>

#include <stdexcept>

#include "engine/base/Format.h"

namespace clank::drive {

std::vector<Word> SplitWords(const std::string& line) {
  std::vector<Word> words;
  // "#" counts only where a word starts: a#b stays one word, and so does a quoted "#1".
  for (std::string_view rest = Trim(line); !rest.empty() && rest.front() != '#'; rest = Trim(rest)) {
    const bool isQuoted = rest.front() == '"';
    if (isQuoted) rest.remove_prefix(1);
    const std::size_t end = rest.find_first_of(isQuoted ? "\"" : " \t");
    if (isQuoted && end == rest.npos) throw std::runtime_error("a quote is not closed");
    words.push_back({std::string(rest.substr(0, end)), isQuoted});
    rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
  }
  return words;
}

std::optional<std::string> ReadLine(int descriptor) {
  std::string line;
  // One byte per read, so nothing past the newline is taken. An empty line returns "", and a last
  // line without a newline is still returned.
  for (char next = 0; read(descriptor, &next, 1) == 1; line += next) {
    if (next == '\n') return line;
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

double ParseDuration(const std::string& text) {
  // The empty unit fits every text, so it must stay last. "10m" passes over d and h, then gives 10
  // * 60 = 600.
  constexpr std::pair<std::string_view, double> kUnits[] = {{"d", 86400}, {"h", 3600}, {"m", 60}, {"s", 1}, {"", 1}};
  for (const auto& [unit, seconds] : kUnits) {
    if (!text.ends_with(unit)) continue;
    const std::optional<double> amount = ParseDouble(text.substr(0, text.size() - unit.size()));
    if (amount && *amount >= 0) return *amount * seconds;
  }
  throw std::runtime_error(text + " is no length of time");
}

}  // namespace clank::drive
