#include <benchmark/benchmark.h>

#include "engine/model/Recipe.h"

namespace clank {
namespace {

/// What the first sight of every robot family costs, from reading the recipes to finished meshes.
void BuildEveryRobotFamily(benchmark::State& state) {
  std::size_t triangles = 0;
  for ([[maybe_unused]] auto pass : state) {
    triangles = 0;
    for (const std::string& path : Content::List("models/robots", ".json")) {
      for (const auto& [name, mesh] : BuildModel(Content::Load(path)).meshes) {
        for (const auto& slot : mesh->triangles) triangles += slot.size() / 3;
      }
    }
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BuildEveryRobotFamily)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clank
