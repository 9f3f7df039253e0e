#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace clank::test {

/// Any logged error fails the test, unless one of these exists to collect it.
class ExpectedErrors {
 public:
  ExpectedErrors() { ++s_Count; }
  ~ExpectedErrors() { --s_Count; }

  static bool AreExpected() { return s_Count > 0; }

  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  static inline int s_Count = 0;

  LogListener m_Listener{[this](ELogLevel level, std::string_view message) {
    if (level == ELogLevel::Error) errors.emplace_back(message);
    if (level == ELogLevel::Warning) warnings.emplace_back(message);
  }};
};

}  // namespace clank::test
