/*
 * Sends each message to stderr and then to the registered listeners, in the order they registered.
 * All of them share one state, made on first use and guarded by one mutex, as the console sink has
 * no lock of its own.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace clank {
namespace {

struct LogState {
  LogState() { console.set_pattern("%T %^%l%$: %v"); }

  std::recursive_mutex mutex;  // Qt may warn from a thread of its own.
  spdlog::logger console{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::vector<const Log::Listener*> listeners;
  bool isNotifying = false;
};

LogState& State() {
  static auto& state = *new LogState;  // Never freed, so that destructors may log at exit.
  return state;
}

spdlog::level::level_enum ConsoleLevel(ELogLevel level) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(ELogLevel level, std::string_view message) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.console.log(ConsoleLevel(level), message);
  // A listener that logs comes back here on the same thread, which the recursive mutex lets in.
  // Its message reaches the console and stops here, or it would call itself without end.
  if (std::exchange(state.isNotifying, true)) return;
  // Goes by index because a listener may register another, which can move the vector's storage.
  for (std::size_t i = 0; i < state.listeners.size(); ++i) (*state.listeners[i])(level, message);
  state.isNotifying = false;
}

void Log::SetConsoleLevel(ELogLevel level) {
  State().console.set_level(ConsoleLevel(level));
}

LogListener::LogListener(Log::Listener listener) : m_Listener(std::move(listener)) {
  const std::lock_guard lock(State().mutex);
  // The list holds the member's address, which stays valid because a LogListener can't be copied
  // and removes itself when destroyed.
  State().listeners.push_back(&m_Listener);
}

LogListener::~LogListener() {
  const std::lock_guard lock(State().mutex);
  std::erase(State().listeners, &m_Listener);
}

}  // namespace clank
