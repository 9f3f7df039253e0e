#include "synth/render/Mixer.h"

#include <map>
#include <stdexcept>

#include "synth/render/Filter.h"
#include "synth/render/LayerSound.h"
#include "synth/render/Loudness.h"
#include "synth/render/Space.h"

namespace clank::synth {
namespace {

/// Time for reverberation and echoes to die away.
constexpr std::size_t kTail = SampleCount(2);
constexpr int kStepsPerEcho = 3;
constexpr float kRumbleCut = 25;
/// In decibels.
constexpr float kNoSound = -100;
/// An effect is cut where it has sunk below this for good, so that it frees its channel early.
constexpr float kInaudible = 0.002f;
constexpr std::size_t kFadeOut = SampleCount(0.03);

/// What the tracks are played into.
struct Desk {
  Stereo mix;
  Signal roomSend;
  Signal echoSend;
  std::uint32_t layersPlayed = 0;

  void Lengthen(std::size_t length) {
    if (length <= roomSend.size()) return;
    for (Signal* signal : {&mix[0], &mix[1], &roomSend, &echoSend}) signal->resize(length);
  }
};

void Add(Signal& bus, std::size_t start, const Signal& sound, float gain) {
  if (gain == 0) return;
  float* target = bus.data() + start;
  for (const float sample : sound) *target++ += sample * gain;
}

void PlayLayer(Desk& desk, const Track& track, const Layer& layer, double stepSeconds) {
  constexpr std::uint32_t kSeedSpacing = 104729;
  const std::uint32_t seed = ++desk.layersPlayed * kSeedSpacing;
  const float pan = std::clamp(track.pan + layer.pan, -1.0f, 1.0f);

  // Music repeats a few notes many times, so each is rendered once.
  std::map<std::pair<float, int>, Signal> rendered;
  for (const Note& note : track.notes) {
    Signal& sound = rendered[{note.frequency, note.steps}];
    if (sound.empty()) sound = RenderLayer(layer, note.frequency, static_cast<float>(note.steps * stepSeconds), seed);

    const std::size_t start = SampleCount(note.step * stepSeconds + layer.at);
    const float gain = track.gain * note.strength;
    desk.Lengthen(start + sound.size() + kTail);
    Add(desk.mix[0], start, sound, gain * std::sqrt(1 - pan));
    Add(desk.mix[1], start, sound, gain * std::sqrt(1 + pan));
    Add(desk.roomSend, start, sound, gain * track.room);
    Add(desk.echoSend, start, sound, gain * track.echo);
  }
}

void RemoveRumble(Signal& signal) {
  Filter filter;
  filter.Tune(kRumbleCut, 0.7f);
  for (float& sample : signal) sample = filter.Run(sample).high;
}

/// What rings on past the end of a loop is heard over its start, just as if it had been played before.
void FoldInto(Signal& signal, std::size_t length) {
  for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

void CutTail(Stereo& sound) {
  std::size_t length = sound[0].size();
  while (length > kFadeOut && std::abs(sound[0][length - 1]) + std::abs(sound[1][length - 1]) < 2 * kInaudible)
    --length;
  for (Signal& side : sound) {
    side.resize(length);
    for (std::size_t i = 0; i < kFadeOut; ++i) side[length - 1 - i] *= static_cast<float>(i) / kFadeOut;
  }
}

}  // namespace

Stereo Render(const Recipe& recipe) {
  std::vector<Track> tracks = recipe.tracks;
  tracks.push_back({.voice = recipe.layers, .notes = {Note{}}, .room = recipe.room});

  Desk desk;
  for (const Track& track : tracks) {
    for (const Layer& layer : track.voice) PlayLayer(desk, track, layer, recipe.stepSeconds);
  }
  AddEcho(desk.mix, desk.echoSend, SampleCount(kStepsPerEcho * recipe.stepSeconds));
  AddReverberation(desk.mix, desk.roomSend);

  const bool isLoop = recipe.loopSteps > 0;
  for (Signal& side : desk.mix) {
    RemoveRumble(side);
    if (isLoop) FoldInto(side, SampleCount(recipe.loopSteps * static_cast<double>(recipe.stepSeconds)));
  }
  if (!(Loudness(desk.mix) > kNoSound)) throw std::runtime_error("the recipe makes no sound");
  SetLoudness(desk.mix, kStandardLoudness + recipe.level);
  if (!isLoop) CutTail(desk.mix);
  return std::move(desk.mix);
}

}  // namespace clank::synth
