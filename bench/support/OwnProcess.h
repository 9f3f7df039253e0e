#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace clank::bench {

using Figures = std::map<std::string, double>;

/// Runs `measure` in a child process with an empty data directory and returns its figures, or nothing when the child
/// crashed, threw or logged an error. The game's state is never reset, so whatever plays it runs this way.
std::optional<Figures> InOwnProcess(const std::function<Figures()>& measure);

/// Runs `measure` in its own process for each iteration, and reports its figures as the benchmark's counters.
void Report(benchmark::State& state, const std::function<Figures()>& measure);

/// Seconds of real time that `work` takes.
double SecondsTaken(const std::function<void()>& work);

/// The memory that this process holds now, and the most that it has held, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace clank::bench
