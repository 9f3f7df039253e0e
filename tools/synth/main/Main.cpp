// clankfray-synth RECIPE WAV: renders one sound. The build runs it for every recipe in content/sounds/.

#include <fmt/core.h>

#include <sndfile.hh>
#include <stdexcept>

#include "synth/render/Mixer.h"

namespace clank::synth {
namespace {

void WriteWav(const std::string& path, const Stereo& sound) {
  Signal interleaved;
  // The WAV holds left and right by turns, so the two sides are woven into one run of samples.
  for (std::size_t i = 0; i < sound[0].size(); ++i) {
    for (const Signal& side : sound) interleaved.push_back(side[i]);
  }
  SndfileHandle file(path, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, std::tuple_size_v<Stereo>, kSampleRate);
  const auto count = static_cast<sf_count_t>(interleaved.size());
  // This write counts single samples, not left-right pairs, so a full one returns the interleaved
  // size. A file that could not be opened also shows up here, as nothing gets written.
  if (file.write(interleaved.data(), count) != count) throw std::runtime_error(path + ": " + file.strError());
}

}  // namespace
}  // namespace clank::synth

int main(int argc, char** argv) {
  using namespace clank::synth;
  try {
    if (argc != 3) throw std::runtime_error("usage: clankfray-synth RECIPE WAV");
    WriteWav(argv[2], Render(ReadRecipe(argv[1])));
  } catch (const std::exception& problem) {
    fmt::print(stderr, "{}\n", problem.what());
    // The status is what tells the build that the recipe failed.
    return 1;
  }
}
