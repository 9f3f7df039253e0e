/*
 * Checks the synthesizer in two ways. One test loads the clips already rendered from the content's
 * recipes and holds them to limits on loudness, peak and edges. The others write a few lines of
 * recipe to the data directory, read them back and render them in memory.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/storage/Content.h"
#include "engine/storage/DataDirectory.h"
#include "synth/render/Loudness.h"
#include "synth/render/Mixer.h"

namespace clank::synth {
namespace {

Recipe Parse(std::string_view text) {
  DataDirectory::Write("Test.sound", text);
  return ReadRecipe(DataDirectory::PathOf("Test.sound"));
}

/// What the build made of a recipe.
Stereo BuiltSound(const std::string& recipe) {
  // Only the stem counts: sounds/a/Hit.sound would be looked up as SFX/Hit.
  const AudioClipPtr clip = AudioClip::Load("SFX/" + std::filesystem::path(recipe).stem().string());
  if (!clip) throw std::runtime_error(recipe + " was not rendered");
  Stereo sound;
  std::size_t side = 0;
  // Samples alternate between the sides, so even ones go to side 0 and odd ones to side 1. A
  // sample of -16384 becomes -0.5.
  for (const std::int16_t sample : clip->ReadSamples()) sound[side++ % 2].push_back(static_cast<float>(sample) / 32768);
  return sound;
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(Synth, EverySoundIsEvenlyLoudAndNeitherClipsNorClicks) {
  const std::vector<std::string> recipes = Content::List("sounds", ".sound");
  // Without this, an empty list would pass with nothing checked.
  ASSERT_FALSE(recipes.empty());
  for (const std::string& path : recipes) {
    SCOPED_TRACE(path);
    const Recipe recipe = ReadRecipe(Content::Locate(path));
    const Stereo sound = BuiltSound(path);
    EXPECT_NEAR(Loudness(sound), kStandardLoudness + recipe.level, 1.5f);
    for (const Signal& side : sound) {
      EXPECT_LT(Peak(side), 0.95f);
      if (recipe.loopSteps > 0) {
        EXPECT_GE(side.size(), SampleCount(30));
        // A loop goes from its last sample straight to its first, so a gap between them would
        // click.
        EXPECT_NEAR(side.back(), side.front(), 0.03f);
      } else {
        EXPECT_NEAR(side.front(), 0, 0.001f);
        EXPECT_NEAR(side.back(), 0, 0.001f);
      }
    }
  }
}

TEST(Synth, ANoteThatOutlastsALoopRingsOnOverItsStart) {
  // The loop lasts 4 steps of 0.1 s, and the note starts on the last, at 0.3 s. What sounds in the
  // first 10 ms is therefore its tail, wrapped round.
  const Signal left = Render(Parse("step .1\nloop 4\nvoice hum\nsine attack .02 decay 1\nplay hum = .:3 C#3"))[0];
  ASSERT_EQ(left.size(), SampleCount(0.4));
  EXPECT_GT(Peak({left.begin(), left.begin() + SampleCount(0.01)}), 0.1f);
  EXPECT_NEAR(left.back(), left.front(), 0.01f);
}

TEST(Synth, ATransposedNoteSoundsAtItsPitch) {
  const Signal left = Render(Parse("step 1\nvoice hum\nsine sustain 1\nphrase a = A3:2\nplay hum = a@7"))[0];
  // Each rise through zero is one cycle, counted over one second. A3 is 220 Hz, and 7 semitones up
  // is 220 * 2^(7/12) = 329.6 Hz.
  int cycles = 0;
  for (std::size_t i = SampleCount(0.5); i < SampleCount(1.5); ++i) cycles += left[i - 1] < 0 && left[i] >= 0;
  EXPECT_NEAR(cycles, 329.6, 1);
}

TEST(Synth, NoiseComesOutTheSameEveryTime) {
  const Recipe recipe = Parse("noise\ncrackle pitch 200");
  EXPECT_TRUE(Render(recipe) == Render(recipe));
}

TEST(Synth, AMistakeIsReportedWithItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"sine\nsine pitc 3", "Test.sound:2: unknown setting \"pitc\""},
      {"sine pitch 3x", "Test.sound:1: \"3x\" is not a number"},
      {"sine pitch", "Test.sound:1: every setting needs one number"},
      {"voice a\nsine\nplay a = H4", "Test.sound:3: unknown note \"H\""},
      {"loop 8\nvoice a\nsine\nplay a = x:3*2", "Test.sound:4: the track has 6 steps and the loop 8"},
      {"sine gain 0", "makes no sound"}};
  for (const auto& mistake : cases) {
    // Reading and rendering share the lambda, so an error from either counts.
    EXPECT_THAT([&] { Render(Parse(mistake.first)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(std::string(mistake.second))));
  }
}

}  // namespace
}  // namespace clank::synth
