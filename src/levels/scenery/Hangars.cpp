/*
 * Sets up the menu stage with one camera and two hangars, leaving the base hangar visible in its
 * lit scheme.
 */
#include "levels/scenery/Hangars.h"

#include "levels/scenery/Sets.h"

namespace clank {
namespace {

constexpr Vec3 kCameraPosition{0, 2.35f, -8.8f};
// Over a distance of 8.8 this lowers the line of sight by about 1.24, so it passes above the
// origin at a height near 1.1.
constexpr float kCameraPitch = 8;
constexpr float kFieldOfView = 29;

}  // namespace

Hangars Hangars::Build(GameObject& parent) {
  GameObject& camera = parent.CreateChild("Camera");
  camera.SetLocalPose({kCameraPosition, Euler(kCameraPitch, 0, 0)});
  GameObject& base = parent.CreateChild("BaseHangar");
  const Hangars hangars{camera.AddComponent<Camera>(kFieldOfView), base, AddSet(parent, "UGHangar"),
                        AddSet(base, "Hangar"), AddSet(base, "DarkHangar")};
  hangars.lit->SetActive(true);
  return hangars;
}

}  // namespace clank
