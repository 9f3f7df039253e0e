#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace clank {

struct HostOptions {
  /// Without a window the same levels, layouts and hit tests run, and nothing is drawn or heard.
  bool window = false;
  bool fullscreen = false;
  int width = 1280;
  int height = 720;
  std::string title = "Clankfray";
};

/// The process's tie to the desktop: the window, its input and the clock that paces frames. There is one at a time,
/// made before any screen or sound. Its end destroys every object.
class Host {
 public:
  /// Ends the process with a message when a window is asked for and there is no display.
  explicit Host(const HostOptions& options = {});
  ~Host();

  static bool HasWindow();

  /// Plays in real time until the application quits. Closing the window, SIGINT and SIGTERM all quit in good order.
  void Run();

  /// Waits until the next frame is due and runs it. It is drawn if anything shown has changed or moved, unless the one
  /// after is due already. Once the player has left the game alone for a while, fewer frames are drawn.
  void StepInRealTime();
  /// Takes in what the system has sent and runs one frame, without waiting and without drawing.
  void Step();
  /// Shows the current state in the window, whether or not it has changed, and returns once it is there.
  void Draw();
  /// The pictures that the window has shown so far.
  static std::int64_t FramesDrawn();
  /// Draws the current state into a PNG file. Throws without a window.
  void Screenshot(const std::string& path);
  /// Gives the window, or the canvas of a host without one, this size in pixels.
  void Resize(int width, int height);

 private:
  struct Parts;
  std::unique_ptr<Parts> m_Parts;
};

}  // namespace clank
