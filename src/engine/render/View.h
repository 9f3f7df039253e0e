#pragma once

namespace clank {

/// The 3D view in the Host's window, which shows what the main camera sees.
class View {
 public:
  /// Puts the view in the window unless it is there, or there is no window. Cameras see to this.
  static void Open();
  /// While a screen covers the whole window, the pictures leave the view out: they cost less, and the first picture of
  /// a level does not wait for the view's shaders.
  static void SetCovered(bool isCovered);
  static bool IsCovered();
};

}  // namespace clank
