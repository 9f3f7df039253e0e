#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace clank {

/// The places where the engine's services join a frame. A frame runs in this order:
/// Input, Start, (FixedUpdate, Physics) if a step is due, Update, timed steps, Animation, AfterAnimation, LateUpdate,
/// destruction and level change, EndOfFrame. Draw follows only the frames that may be shown, and must not change the
/// game; the window shows one only where something in it has changed.
enum class FramePhase { Input, Physics, Animation, AfterAnimation, EndOfFrame, Draw };

/// A level that is ready to replace the current one, and waits to be told.
class LevelLoad {
 public:
  /// The change happens at the end of the frame.
  void Activate() const;

 private:
  friend class Scene;
  explicit LevelLoad(std::string level) : m_Level(std::move(level)) {}

  std::string m_Level;
};

/// The object tree, the levels that fill it and the frame that drives it.
class Scene {
 public:
  /// Fills `level`, which stays inactive until the builder returns.
  using LevelBuilder = std::function<void(GameObject& level)>;

  /// The root of all that goes with the current level. There is an empty one before the first level is loaded.
  static GameObject& Level();
  /// The root of all that outlives level changes.
  static GameObject& Persistent();
  static const std::string& LevelName() { return Level().Name(); }

  /// Every T there is, active or not; the persistent ones come first.
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found = Persistent().GetComponentsInChildren<T>();
    Level().Collect(found);
    return found;
  }

  static void RegisterLevel(std::string name, LevelBuilder builder);
  /// Throws when no such level is registered.
  [[nodiscard]] static LevelLoad PrepareLevel(std::string name);
  /// Replaces the level at the end of the frame.
  static void LoadLevel(std::string name) { PrepareLevel(std::move(name)).Activate(); }

  /// Calls `work` in that phase of every frame from now on. Services attach themselves when they are first used.
  static void Attach(FramePhase phase, std::function<void()> work);

  /// Runs one frame of 1/60 s. Does nothing while the application is paused or after it has quit.
  /// Only a level builder's exception gets out of it: the game cannot go on without its level.
  static void RunFrame();
  /// While the scene is held, a frame runs only its Input and EndOfFrame phases: game time stands still, no component
  /// is called and no level changes, but input, network answers and the screens go on. For a full-screen overlay that
  /// the game must not run under. It is no pause: no OnApplicationPause calls are made.
  static void SetHeld(bool isHeld);
  static bool IsHeld();
  /// Runs the Draw phase.
  static void Draw();
  /// Destroys every object now. For hosts, between frames.
  static void Clear();
};

}  // namespace clank
