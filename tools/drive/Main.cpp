// Plays the real game from a script. docs/driver.md is the guide.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <CLI/CLI.hpp>

#include "app/launch/Game.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"
#include "engine/text/Localization.h"
#include "fixtures/Profiles.h"
#include "platform/settings/Settings.h"

namespace clank::drive {
namespace {

constexpr double kDefaultClock = 1'780'315'200;  // Noon UTC on 1 June 2026, far from any midnight or end of a month.

struct Options {
  std::string script;
  std::string dataDirectory;
  std::string profile;
  std::string server;
  /// A language's code, such as "de", chosen before the first launch as if on an earlier run.
  std::string language;
  /// KEY=VALUE pairs that override settings for the run.
  std::vector<std::string> settings;
  std::uint64_t seed = 1;
  double clock = kDefaultClock;
  bool isRealTime = false;
  HostOptions host;
};

// The game's state is never reset, so each launch is a process of its own. This is the memory that they share.
struct Progress {
  int line = 0;
  int launches = 0;
  double clockAtLaunch = 0;
  bool wantsRelaunch = false;
};

// Runs the script from where it stands until it ends or asks for a relaunch.
void Launch(const Options& options, int script, Progress& progress) {
  std::optional<std::string> firstError;
  const LogListener errors([&](ELogLevel level, std::string_view message) {
    if (level == ELogLevel::Error && !firstError) firstError = message;
  });
  const auto failOnError = [&] {
    if (firstError) throw std::runtime_error("the game logged an error: " + *firstError);
  };

  DataDirectory::Open(options.dataDirectory);
  Settings::Load();
  if (!options.server.empty()) Settings::Set("server", options.server);
  // As on a device where the player allowed notifications and the game service long ago; notificationPermission= and
  // gameServiceSignIn= have them ask.
  Settings::Set("notificationPermission", "allow");
  Settings::Set("gameServiceSignIn", "accept");
  for (const std::string& setting : options.settings) {
    const std::size_t equals = setting.find('=');
    Settings::Set(setting.substr(0, equals), equals == std::string::npos ? "" : setting.substr(equals + 1));
  }
  const bool installsProfile = !options.profile.empty() && progress.launches == 0;
  if (installsProfile) InstallProfile(options.profile);
  if (!options.language.empty() && progress.launches == 0) Localization::SetCurrentLanguageCode(options.language);
  WallClock::SetSource([&progress] { return progress.clockAtLaunch + Time::Now(); });
  Random::Seed(options.seed + progress.launches);
  {
    Game game(options.host);
    if (installsProfile) InstallAccount(options.profile);
    Driver driver(game.GetHost(), progress.clockAtLaunch, options.seed + progress.launches, options.isRealTime);
    while (!driver.WantsRelaunch()) {
      failOnError();
      const std::optional<std::string> line = ReadLine(script);
      if (!line) break;
      ++progress.line;
      driver.Execute(SplitWords(*line));
    }
    progress.wantsRelaunch = driver.WantsRelaunch();
  }
  failOnError();
  progress.clockAtLaunch += Time::Now();
}

// Whether `work` ran to its end in a child process.
bool SucceedsInChild(const std::function<void()>& work, const std::function<void(std::string_view)>& report) {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    // The game goes with the driver, also when the driver is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) std::_Exit(EXIT_FAILURE);
    try {
      work();
    } catch (const std::exception& failure) {
      report(failure.what());
      std::exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
  }
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) report("the game crashed");
  return status == 0;
}

bool Play(const Options& options) {
  const int script = options.script.empty() ? STDIN_FILENO : open(options.script.c_str(), O_RDONLY);
  void* const shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (script < 0 || shared == MAP_FAILED) {
    std::perror("clankfray-drive");
    return false;
  }
  Progress& progress = *new (shared) Progress{.clockAtLaunch = options.clock};
  const auto report = [&](std::string_view problem) {
    fmt::print(stderr, "{}:{}: {}\n", options.script.empty() ? "input" : options.script, progress.line, problem);
  };

  do {
    if (!SucceedsInChild([&] { Launch(options, script, progress); }, report)) return false;
    ++progress.launches;
  } while (progress.wantsRelaunch);
  return true;
}

}  // namespace
}  // namespace clank::drive

int main(int argc, char** argv) {
  const clank::TemporaryDirectory emptyDirectory;
  clank::drive::Options options{.dataDirectory = emptyDirectory.Path()};
  std::pair<int, int> size{options.host.width, options.host.height};

  CLI::App flags("Plays Clankfray from a script.", "clankfray-drive");
  flags.add_option("script", options.script, "One command a line; without it, standard input")
      ->check(CLI::ExistingFile);
  flags.add_flag("--window", options.host.window, "Play in the real window and in real time");
  flags.add_flag("--real-time", options.isRealTime, "Play in real time without a window, as beside another game");
  flags.add_option("--size", size, "Of the window, or the shape of the canvas without one")->delimiter('x');
  flags.add_option("--data-dir", options.dataDirectory, "Without it, an empty directory that is deleted afterwards");
  flags.add_option("--profile", options.profile, "A fixture profile to start from, such as starter");
  flags.add_option("--server", options.server, "The URL of a shared server, in place of the built-in one");
  flags.add_option("--language", options.language, "The code of the language chosen on an earlier run, such as de");
  flags.add_option("--set", options.settings, "KEY=VALUE: a setting for this run, such as platform=iOS");
  flags.add_option("--seed", options.seed, "Of the game's random draws")->capture_default_str();
  flags.add_option("--clock", options.clock, "The wall clock at launch, in UTC seconds since 1970");
  CLI11_PARSE(flags, argc, argv);
  std::tie(options.host.width, options.host.height) = size;

  return clank::drive::Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
