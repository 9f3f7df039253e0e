/*
 * Parses the command line and runs the chosen command in a studio. Commands are constants in other
 * files whose constructors enter them in the list behind Command::All before main starts, and Run
 * makes a subcommand of each. The order in Run matters: the line is parsed, then a display is
 * sought, and only then is the studio made.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "art/main/Command.h"
#include "engine/base/Log.h"

namespace clank::art {

Command::Command(std::string name, std::string help, Action run)
    : name(std::move(name)), help(std::move(help)), run(std::move(run)) {
  All().push_back(this);
}

std::vector<const Command*>& Command::All() {
  // A local static is made on first use, so it exists for whichever file's command is constructed
  // first.
  static std::vector<const Command*> all;
  return all;
}

namespace {

/// Starts the tool again on a virtual display, unless there is a display already or Xvfb is missing.
void EnsureDisplay(int argc, char** argv) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
  std::vector<const char*> line = {"xvfb-run", "-a", "-s", "-screen 0 2560x1440x24"};
  // The extra element is the null that ends argv, which execvp needs at the end of its list too.
  line.insert(line.end(), argv, argv + argc + 1);
  // This returns only if it fails, and the tool then goes on without a display. In the new process
  // DISPLAY is set, so it does not start itself again.
  execvp(line.front(), const_cast<char**>(line.data()));
}

int Run(int argc, char** argv) {
  CLI::App app("Draws Clankfray's content to pictures.", "clankfray-art");
  Request request;
  for (const Command* command : Command::All()) {
    app.add_subcommand(command->name, command->help)->fallthrough()->add_option("names", request.names, "What to draw");
  }
  app.require_subcommand(1);
  app.add_option("-o,--out", request.out, "The file or folder to write");
  app.add_option("-a,--angles", request.angles, "front, back, left, right, top, hero or YAW[:PITCH], between commas")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_option("-s,--size", request.size, "The height of one picture in pixels")->check(CLI::Range(16, 2160));
  app.add_option("-c,--columns", request.columns, "Pictures in a row")->check(CLI::PositiveNumber);
  app.add_option("-t,--time", request.time, "Seconds of game time to run before each picture");
  CLI11_PARSE(app, argc, argv);
  EnsureDisplay(argc, argv);

  bool hasFailed = false;
  const LogListener errors([&](ELogLevel level, std::string_view) { hasFailed |= level == ELogLevel::Error; });
  Studio studio;
  for (const Command* command : Command::All()) {
    if (app.got_subcommand(command->name)) command->run(studio, request);
  }
  return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace clank::art

int main(int argc, char** argv) {
  try {
    return clank::art::Run(argc, argv);
  } catch (const std::exception& error) {
    clank::Log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}
