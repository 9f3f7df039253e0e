/*
 * Runs the game frame by frame over the state that SceneState holds, and offers the static calls
 * by which levels and services join in. Requests such as a level change are only noted when made;
 * RunFrame acts on them at a fixed point, after the components have had their calls. The order of
 * the calls in RunFrame is therefore the contract that services and components build on.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/scene/Application.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneState.h"

namespace clank {
namespace {

static_assert(Time::kPhysicsStepsPerSecond <= Time::kFramesPerSecond, "A frame runs one physics step at most");

// Whole steps due after that many frames, rounded down. Frames 1 to 7 give 0, 1, 2, 3, 4, 5 and 5,
// so frames 1 and 7 run no step and the five between them run one each.
std::int64_t PhysicsStepsAfter(std::int64_t frames) {
  return frames * Time::kPhysicsStepsPerSecond / Time::kFramesPerSecond;
}

}  // namespace

void LevelLoad::Activate() const {
  // A second activation before the change replaces the first.
  SceneState::Get().nextLevel = m_Level;
}

GameObject& Scene::Level() {
  return *SceneState::Get().level;
}

GameObject& Scene::Persistent() {
  return *SceneState::Get().persistent;
}

void Scene::RegisterLevel(std::string name, LevelBuilder builder) {
  SceneState::Get().builders[std::move(name)] = std::move(builder);
}

LevelLoad Scene::PrepareLevel(std::string name) {
  if (!SceneState::Get().builders.contains(name)) throw std::invalid_argument("There is no level named " + name);
  return LevelLoad(std::move(name));
}

void Scene::Attach(FramePhase phase, std::function<void()> work) {
  SceneState::Get().attached[static_cast<int>(phase)].push_back(std::move(work));
}

void Scene::SetHeld(bool isHeld) {
  SceneState::Get().isHeld = isHeld;
}

bool Scene::IsHeld() {
  return SceneState::Get().isHeld;
}

void Scene::RunFrame() {
  if (Application::IsPaused() || Application::HasQuit()) return;
  SceneState& state = SceneState::Get();
  // The frame count is not raised here, so Time::Now() stands still. Doomed objects and a
  // requested level are left for the first frame after the hold.
  if (state.isHeld) {
    Input::BeginFrame();
    state.RunPhase(FramePhase::Input);
    state.RunPhase(FramePhase::EndOfFrame);
    if (Application::s_WantsToQuit) Application::QuitNow();
    return;
  }
  const std::int64_t frame = ++Time::s_FrameCount;

  Input::BeginFrame();
  state.RunPhase(FramePhase::Input);
  state.RunStarts();
  if (PhysicsStepsAfter(frame) > PhysicsStepsAfter(frame - 1)) {
    state.RunFrameCall(Component::kFixedUpdate, &Component::FixedUpdate);
    state.RunPhase(FramePhase::Physics);
  }
  state.RunFrameCall(Component::kUpdate, &Component::Update);
  // Comes after Update, so a step sees what this frame's updates did, and before Animation, which
  // sees what the step did.
  state.steps.ResumeDue();
  state.RunPhase(FramePhase::Animation);
  state.RunPhase(FramePhase::AfterAnimation);
  state.RunFrameCall(Component::kLateUpdate, &Component::LateUpdate);

  state.DestroyDoomed();
  // The request is taken out before the level is built, so a level that the builder itself asks
  // for is kept for the next frame.
  if (const auto level = std::exchange(state.nextLevel, std::nullopt)) state.ChangeLevel(*level);
  state.RunPhase(FramePhase::EndOfFrame);
  if (Application::s_WantsToQuit) Application::QuitNow();
}

void Scene::Draw() {
  SceneState::Get().RunPhase(FramePhase::Draw);
}

void Scene::Clear() {
  SceneState& state = SceneState::Get();
  // The last calls of one root's components may put objects in the other.
  while (Level().ChildCount() > 0 || Persistent().ChildCount() > 0 || !FindAll<Component>().empty()) {
    state.ReplaceRoot(state.level, "");
    state.ReplaceRoot(state.persistent, "Persistent");
  }
}

}  // namespace clank
