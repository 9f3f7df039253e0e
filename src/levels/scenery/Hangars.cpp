#include "levels/scenery/Hangars.h"

#include "levels/scenery/Sets.h"

namespace clank {
namespace {

constexpr Vec3 kCameraPosition{0, 2.35f, -8.8f};
constexpr float kCameraPitch = 8;
constexpr float kFieldOfView = 29;

}  // namespace

Hangars Hangars::Build(GameObject& parent) {
  GameObject& camera = parent.CreateChild("Camera");
  camera.SetLocalPose({kCameraPosition, Euler(kCameraPitch, 0, 0)});
  const Hangars hangars{camera.AddComponent<Camera>(kFieldOfView), AddSet(parent, "Hangar"),
                        AddSet(parent, "UGHangar")};
  hangars.base->SetActive(true);
  return hangars;
}

}  // namespace clank
