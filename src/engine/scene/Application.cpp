/*
 * Holds the program's paused and quit states and tells listeners and components when they change.
 * Links go to an opener that is set from outside, with a handler for those it could not open.
 */
#include "engine/scene/Application.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneState.h"

namespace clank {
namespace {

std::function<bool(const std::string&)> urlOpener;
std::function<void(const std::string&)> unopenedUrlHandler;
std::vector<std::function<void(bool)>> pauseListeners;

}  // namespace

std::string_view Application::Version() {
  return CLANKFRAY_VERSION;
}

void Application::OpenUrl(const std::string& url) {
  if (urlOpener) {
    // The handler is called only when an opener is set and returns false.
    if (!urlOpener(url) && unopenedUrlHandler) unopenedUrlHandler(url);
  } else {
    Log::Info("Would open {}", url.substr(0, url.find('?')));  // The query may hold the player's details.
  }
}

void Application::SetPaused(bool paused) {
  // The quit test comes first, so the paused state stays as it is after quitting. A repeated value
  // is not announced again.
  if (s_HasQuit || std::exchange(s_IsPaused, paused) == paused) return;
  for (const auto& listener : pauseListeners) listener(paused);
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Application::AddPauseListener(std::function<void(bool paused)> listener) {
  pauseListeners.push_back(std::move(listener));
}

void Application::QuitNow() {
  // The flag is set before the broadcast, so a component that calls QuitNow from OnApplicationQuit
  // does not start a second round.
  if (std::exchange(s_HasQuit, true)) return;
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  urlOpener = std::move(opener);
}

void Application::SetUnopenedUrlHandler(std::function<void(const std::string& url)> handler) {
  unopenedUrlHandler = std::move(handler);
}

}  // namespace clank
