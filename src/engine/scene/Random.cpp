/*
 * Passes the game's draws to one shared, replaceable source, which is made on first use. Equal or
 * reversed bounds are settled before the source is asked.
 */
#include "engine/scene/Random.h"

#include <algorithm>
#include <random>

namespace clank {
namespace {

// The standard fixes the generator's output but not the distributions', so the ranges are cut here.
class SeededSource final : public RandomSource {
 public:
  explicit SeededSource(std::uint64_t seed) : m_Generator(seed) {}

  int Int(int low, int high) override {
    // Widened to 64 bits first, since the full range of int has more values than an int can count.
    // From 3 to 5 the span is 3, so a raw draw of 7 gives 3 + 7 % 3 = 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(m_Generator() % span));
  }

  float Float(float low, float high) override {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    // Keeps the low 24 bits; when all are set the share is exactly 1, so `high` itself can come
    // up.
    const double share = static_cast<double>(m_Generator() & kSteps) / kSteps;
    return static_cast<float>(low + (double{high} - low) * share);
  }

 private:
  std::mt19937_64 m_Generator;
};

std::unique_ptr<RandomSource>& Source() {
  static std::unique_ptr<RandomSource> source = std::make_unique<SeededSource>(std::random_device{}());
  return source;
}

}  // namespace

int Random::Int(int low, int high) {
  return high <= low ? low : Source()->Int(low, high);
}

float Random::Float(float a, float b) {
  return a == b ? a : Source()->Float(std::min(a, b), std::max(a, b));
}

void Random::Seed(std::uint64_t seed) {
  SetSource(std::make_unique<SeededSource>(seed));
}

void Random::SetSource(std::unique_ptr<RandomSource> source) {
  Source() = std::move(source);
}

}  // namespace clank
