#pragma once

#include <string_view>

#include "core/services/Service.h"

namespace clank {

/// What core tells the analytics service. The analytics provide it, and decide what is worth an event.
class AnalyticsReports {
 public:
  /// The coin balance has changed by `change`, which is negative for spending.
  virtual void CoinsChanged(int /*change*/) {}
  /// A trace and a marker, which the analytics may keep or not.
  virtual void DebugPrint(std::string_view /*log*/) {}
  virtual void AddCustomEvent(std::string_view /*eventName*/) {}
};

}  // namespace clank
