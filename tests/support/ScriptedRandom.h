#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Random.h"

namespace clank::test {

/// Answers whole-number draws from a script, and after that with their lowest value, as it does all others.
class ScriptedRandom final : public RandomSource {
 public:
  using Range = std::pair<int, int>;

  /// The result lasts until the next call.
  static ScriptedRandom& Install(std::deque<int> draws = {}) {
    auto source = std::make_unique<ScriptedRandom>();
    ScriptedRandom& installed = *source;
    installed.m_Draws = std::move(draws);
    Random::SetSource(std::move(source));
    return installed;
  }

  /// Of every whole-number draw so far, both ends included. A range of one value is never drawn.
  std::vector<Range> ranges;

 private:
  int Int(int low, int high) override {
    ranges.emplace_back(low, high);
    if (m_Draws.empty()) return low;
    const int draw = m_Draws.front();
    m_Draws.pop_front();
    EXPECT_TRUE(draw >= low && draw <= high) << draw << " is not from " << low << " to " << high;
    return draw;
  }
  float Float(float low, float /*high*/) override { return low; }

  std::deque<int> m_Draws;
};

}  // namespace clank::test
