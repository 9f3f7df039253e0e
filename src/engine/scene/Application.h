#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace clank {

/// The running program, as the game sees it.
class Application {
 public:
  /// One decimal number, such as "1.0".
  static std::string_view Version();

  /// Quits at the end of the frame.
  static void Quit() { s_WantsToQuit = true; }
  /// True from the first OnApplicationQuit call on.
  static bool HasQuit() { return s_HasQuit; }
  /// No frames run while the application is paused.
  static bool IsPaused() { return s_IsPaused; }

  /// Whether the host may draw every frame in which something moves. Otherwise it draws fewer once the player has left
  /// the game alone for a few seconds, as at a menu, where little moves and the picture may cost a software renderer
  /// several cores.
  static bool WantsEveryFrameDrawn() { return s_EveryFrameHolders > 0; }

  /// Hands a web or mail address to the desktop. Without a window it is only logged.
  static void OpenUrl(const std::string& url);
  /// Tells the player of an address that the desktop could not open, so that they can open it themselves.
  static void SetUnopenedUrlHandler(std::function<void(const std::string& url)> handler);

  // For hosts, between frames.

  /// Makes the OnApplicationPause calls when the state changes.
  static void SetPaused(bool paused);
  /// For the device's own services, which hear of a pause or resume before any component does.
  static void AddPauseListener(std::function<void(bool paused)> listener);
  /// Makes the OnApplicationQuit calls, once.
  static void QuitNow();
  /// The opener says whether the desktop took the address.
  static void SetUrlOpener(std::function<bool(const std::string& url)> opener);

 private:
  friend class Scene;
  friend class EveryFrameDrawn;
  static inline int s_EveryFrameHolders = 0;
  static inline bool s_WantsToQuit = false;
  static inline bool s_HasQuit = false;
  static inline bool s_IsPaused = false;
};

}  // namespace clank
