#include "engine/render/Visual.h"

namespace clank {
namespace {

std::vector<Visual*>& RunningVisuals() {
  // Never deleted: the scene may still disable components while the process ends.
  static auto& running = *new std::vector<Visual*>;
  return running;
}

}  // namespace

const std::vector<Visual*>& Visual::Running() {
  return RunningVisuals();
}

void Visual::OnEnable() {
  RunningVisuals().push_back(this);
}

void Visual::OnDisable() {
  std::erase(RunningVisuals(), this);
}

}  // namespace clank
