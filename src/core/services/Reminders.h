#pragma once

#include <cstdint>

#include "core/services/Service.h"

namespace clank {

/// The device's reminders that core sets as the player leaves the game and clears as the player returns. The
/// notifications provide it. Times are in seconds from now.
class Reminders {
 public:
  virtual void RemindOfChampionshipReset(float /*secondsLeft*/) {}
  virtual void RemindOfLongAbsence(std::int64_t /*seconds*/) {}
  /// Both of the above.
  virtual void CancelReminders() {}
  /// Every reminder the game has set, for a player who has turned them off.
  virtual void CancelAllReminders() {}
};

}  // namespace clank
