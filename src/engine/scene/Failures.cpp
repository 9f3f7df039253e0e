/*
 * Sends a reported exception to the log first, then to a single replaceable hook if one is set.
 */
#include "engine/scene/Failures.h"

#include "engine/base/Log.h"

namespace clank {
namespace {

Failures::Hook currentHook;

}  // namespace

void Failures::Report(std::string_view place, const std::exception& failure) {
  Log::Error("{}: {}", place, failure.what());
  if (currentHook) currentHook(failure.what(), place);
}

void Failures::SetHook(Hook hook) {
  currentHook = std::move(hook);
}

}  // namespace clank
