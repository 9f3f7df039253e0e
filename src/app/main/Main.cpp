/*
 * Reads the command line, opens the data directory, loads the settings and runs the game. The
 * order matters: a --server flag must replace the loaded setting before the profile directory is
 * chosen from it, and that directory must be open before the game is built.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/launch/Game.h"
#include "engine/scene/Application.h"
#include "engine/storage/DataDirectory.h"
#include "platform/settings/Settings.h"

int main(int argc, char** argv) {
  using namespace clank;

  std::string dataDirectory = DataDirectory::Default("clankfray");
  std::optional<std::string> server;
  HostOptions options{.window = true};

  CLI::App flags("Clankfray: build giant robots and make them fight.", "clankfray");
  flags.set_version_flag("--version", "Clankfray " + std::string(Application::Version()));
  flags.add_option("--data-dir", dataDirectory, "Where the profile and settings.json are kept")->capture_default_str();
  flags.add_option("--server", server, "Play on the shared server at this URL, not on the built-in one");
  flags.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 switches at any time)");
  // Returns from main by itself for --help, --version or a bad flag, before a directory is opened.
  CLI11_PARSE(flags, argc, argv);

  try {
    DataDirectory::Open(dataDirectory);
    Settings::Load();
    if (server) Settings::Set("server", *server);
    OpenProfileDirectory();
    // The temporary lives to the end of this statement, so the game is torn down inside the try.
    Game(options, EWebPace::Background).GetHost().Run();
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
