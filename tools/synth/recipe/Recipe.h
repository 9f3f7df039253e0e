#pragma once

#include <string>
#include <vector>

namespace clank::synth {

inline constexpr float kConcertA = 440;

enum class EWave { Sine, Triangle, Saw, Square, Metal, Noise, Crackle };

/// One oscillator with its envelope and filters. Times are in seconds and frequencies in hertz; docs/content.md
/// describes each field under its name in lower case.
struct Layer {
  EWave wave = EWave::Sine;
  float at = 0;
  float gain = 1;
  float pan = 0;

  float pitch = 0;  ///< At 0 the layer follows the note.
  float ratio = 1;
  float bend = 1;
  float glide = 0.05f;
  float vibrato = 0;
  float tremolo = 0;
  float rate = 5.5f;
  float fm = 0;
  float fmRatio = 1;

  float attack = 0.001f;
  float decay = 0.3f;
  float sustain = 0;
  float hold = 0;  ///< At 0 the layer is held for as long as the note.
  float release = 0.08f;

  float drive = 0;
  float lowpass = 0;
  float bandpass = 0;
  float highpass = 0;
  float resonance = 0.7f;
  float sweep = 1;
  float sweepTime = 0.1f;
};

struct Note {
  int step = 0;
  int steps = 1;
  float frequency = kConcertA;
  float strength = 1;
};

/// The notes that one voice plays.
struct Track {
  std::vector<Layer> voice;
  std::vector<Note> notes;
  float gain = 1;
  float pan = 0;
  float room = 0;  ///< How much goes to the reverberation.
  float echo = 0;  ///< How much goes to the echo.
};

struct Recipe {
  /// Layers that sound once, from the start.
  std::vector<Layer> layers;
  std::vector<Track> tracks;
  float stepSeconds = 0.125f;
  /// The length of a loop in steps, or 0 for a sound that ends.
  int loopSteps = 0;
  float room = 0;
  /// In decibels, relative to every other sound.
  float level = 0;
};

/// Throws an error that reads "file:line: what is wrong".
Recipe ReadRecipe(const std::string& file);

}  // namespace clank::synth
