#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace clank {

/// The exceptions that reach the frame loop, which goes on after them.
class Failures {
 public:
  using Hook = std::function<void(std::string_view what, std::string_view place)>;

  /// Logs an error and calls the hook. `place` names what was running.
  static void Report(std::string_view place, const std::exception& failure);
  /// For a crash reporter. An empty function removes it.
  static void SetHook(Hook hook);
};

}  // namespace clank
