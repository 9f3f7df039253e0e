#pragma once

#include <cstdint>
#include <memory>

namespace clank {

/// Where the draws of Random come from. It is only ever asked with `low` below `high`.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Int(int low, int high) = 0;
  virtual float Float(float low, float high) = 0;
};

/// The one random source of the game's rules. The same seed gives the same draws on every machine, so whatever is only
/// seen or heard must draw from a generator of its own.
class Random {
 public:
  /// A whole number from `low` to `high`, both included. `low` when `high` is below it.
  static int Int(int low, int high);
  /// A whole number from `low` up to but not including `end`. `low` when that range is empty.
  static int IntBelow(int low, int end) { return end <= low ? low : Int(low, end - 1); }
  /// A number between the two bounds, both included, in whichever order they come.
  static float Float(float a, float b);

  /// Starts the draws again from `seed`. Until then they start from the system's entropy.
  static void Seed(std::uint64_t seed);
  static void SetSource(std::unique_ptr<RandomSource> source);
};

}  // namespace clank
