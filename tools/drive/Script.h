#pragma once

#include <optional>
#include <string>
#include <vector>

namespace clank::drive {

struct Word {
  std::string text;
  bool isQuoted = false;
};

/// The words of a line. Double quotes keep blanks in a word, and a word that starts with "#" begins a comment.
/// Throws on a quote that is not closed.
std::vector<Word> SplitWords(const std::string& line);

/// The next line from a file descriptor, or nothing at the end. It reads no further, so another process can go on
/// there.
std::optional<std::string> ReadLine(int descriptor);

/// A time such as "0.5", "90s", "10m", "2h" or "4d", in seconds. Throws on anything else.
double ParseDuration(const std::string& text);

}  // namespace clank::drive
