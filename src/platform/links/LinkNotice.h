#pragma once

#include <string>

namespace clank {

/// Where the desktop has no browser or mail program to open an address, a notice over the game says so and shows the
/// address, so that the player can open it elsewhere.
class LinkNotice {
 public:
  /// Once, at start.
  static void Install();
  static void Show(const std::string& url);
};

}  // namespace clank
