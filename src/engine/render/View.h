#pragma once

namespace clank {

/// The 3D view in the Host's window, which shows what the main camera sees.
class View {
 public:
  /// Puts the view in the window unless it is there, or there is no window. Cameras see to this.
  static void Open();
};

}  // namespace clank
