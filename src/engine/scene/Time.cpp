/*
 * Tells the time of day from an injected function if there is one, or else from the system's clock
 * with fractions of a second.
 */
#include "engine/scene/Time.h"

#include <chrono>

namespace clank {
namespace {

std::function<double()> injectedClock;

}  // namespace

double WallClock::UtcNow() {
  if (injectedClock) return injectedClock();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::SetSource(std::function<double()> utcNow) {
  injectedClock = std::move(utcNow);
}

}  // namespace clank
