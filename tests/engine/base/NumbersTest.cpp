/*
 * Checks the number helpers at their edges: rounding, text conversion, enumeration names and
 * seeded random draws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

TEST(Numbers, HalvesRoundToEvenAndConversionsSaturate) {
  // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A value beyond int stops at its
  // limit, and NaN becomes 0.
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, AreWrittenAndReadAsText) {
  EXPECT_EQ(FormatThousands(999), "999");
  EXPECT_EQ(FormatThousands(-123456), "-123,456");
  EXPECT_EQ(FormatThousands(1000000), "1,000,000");
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble("0.25"), 0.25);
  for (const char* text : {"", "1,5", "1.2.3", "nan", "1e999", "+-1"}) EXPECT_FALSE(ParseDouble(text)) << text;
  // One more than INT_MAX is refused, not clamped as in RoundToInt.
  EXPECT_FALSE(ParseInt("2147483648"));
}

enum class EWeather { Unknown = -1, Sun, Rain2 };

TEST(Numbers, EnumerationsKnowTheirMembers) {
  EXPECT_EQ(kEnumCount<EWeather>, 3u);
  EXPECT_EQ(EnumName(EWeather::Unknown), "Unknown");
  EXPECT_EQ(ParseEnum<EWeather>("Rain2"), EWeather::Rain2);
  // The members run from -1 to 1, so 2 is just past the end and has an empty name.
  EXPECT_EQ(EnumName(static_cast<EWeather>(2)), "");
  EXPECT_FALSE(EnumFromInt<EWeather>(-2));
}

TEST(Random, DrawsKeepToTheirRangesAndRepeatWithTheSeed) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(Random::Int(-1, 1));
    const float reversed = Random::Float(0, -5);
    EXPECT_TRUE(reversed >= -5 && reversed <= 0);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // With the bounds reversed, the integer draw returns the first one.
  EXPECT_EQ(Random::Int(4, 2), 4);

  Random::Seed(7);
  // The full range holds 2^32 values, a count that does not fit in an int.
  const int first = Random::Int(INT_MIN, INT_MAX);
  Random::Seed(7);
  EXPECT_EQ(Random::Int(INT_MIN, INT_MAX), first);
}

}  // namespace
}  // namespace clank
