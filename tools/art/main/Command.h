#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/studio/Studio.h"

namespace clank::art {

/// What the command line asks for. Each command reads the options that mean something to it.
struct Request {
  std::vector<std::string> names;
  /// Empty for the command's own default, as 0 is for the numbers.
  std::string out;
  std::vector<std::string> angles;
  int size = 0;
  int columns = 0;
  float time = 0;
};

/// One command of the tool. Defining a `const Command` in a file of commands/ adds it.
struct Command {
  using Action = std::function<void(Studio& studio, const Request& request)>;

  Command(std::string name, std::string help, Action run);

  static std::vector<const Command*>& All();

  std::string name;
  std::string help;
  Action run;
};

}  // namespace clank::art
