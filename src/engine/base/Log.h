#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace clank {

enum class ELogLevel { Info, Warning, Error };

/// The console log. A warning is trouble from outside that the game copes with; an error is a fault of our own.
class Log {
 public:
  using Listener = std::function<void(ELogLevel level, std::string_view message)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(ELogLevel level, std::string_view message);

  /// Keeps messages below `level` off the console. Listeners still get them.
  static void SetConsoleLevel(ELogLevel level);
};

/// Hears every message for as long as it exists, except those that a listener itself writes.
class LogListener {
 public:
  explicit LogListener(Log::Listener listener);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Log::Listener m_Listener;
};

}  // namespace clank
