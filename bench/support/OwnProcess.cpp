/*
 * Runs a measurement in a forked child and brings its named numbers back through a text file in a
 * temporary directory, as the parent does not see the child's memory. The child writes the file
 * only after a run with no exception and no logged error. The parent waits, then takes a missing
 * file as failure, so a crash needs no handling of its own.
 */
#include "support/OwnProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"

namespace clank::bench {
namespace {

constexpr std::string_view kFiguresFile = "figures";

[[noreturn]] void MeasureAndExit(const std::string& directory, const std::function<Figures()>& measure) {
  bool hasFailed = false;
  const LogListener listener([&](ELogLevel level, std::string_view) { hasFailed |= level == ELogLevel::Error; });
  Log::SetConsoleLevel(ELogLevel::Warning);
  try {
    DataDirectory::Open(directory);
    std::string lines;
    for (const auto& [name, value] : measure()) lines += fmt::format("{} {}\n", name, value);
    if (!hasFailed) DataDirectory::Write(kFiguresFile, lines);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
  // Ends the child without the destructors and exit handlers it copied from the parent. The status
  // is success even after a failure, as only the figures file tells how it went.
  std::_Exit(EXIT_SUCCESS);
}

double StatusMegabytes(std::string_view field) {
  const std::string status = ReadFile("/proc/self/status").value();
  // The kernel gives kB: "VmRSS: 204800 kB" becomes 200, as stod skips the blanks and stops at the
  // unit.
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace

std::optional<Figures> InOwnProcess(const std::function<Figures()>& measure) {
  const TemporaryDirectory directory;
  const pid_t child = fork();
  if (child == 0) MeasureAndExit(directory.Path(), measure);
  // A failed fork gives -1: no child, no file and so no figures.
  if (child > 0) waitpid(child, nullptr, 0);

  const std::optional<std::string> text = ReadFile(fmt::format("{}/{}", directory.Path(), kFiguresFile));
  if (!text) return std::nullopt;
  Figures figures;
  std::istringstream lines(*text);
  // Blanks split a name from its value, so a figure's name must hold none.
  for (std::string name; lines >> name;) lines >> figures[name];
  return figures;
}

void Report(benchmark::State& state, const std::function<Figures()>& measure) {
  for ([[maybe_unused]] auto iteration : state) {
    const std::optional<Figures> figures = InOwnProcess(measure);
    if (!figures) return state.SkipWithError("the measurement failed; see the log");
    for (const auto& [name, value] : *figures) state.counters[name] = value;
  }
}

double SecondsTaken(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
  return StatusMegabytes("VmHWM:");
}

}  // namespace clank::bench
