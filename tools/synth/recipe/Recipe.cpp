/*
 * Turns the text of a recipe into the layers, tracks and settings that the mixer plays. Each line
 * loses its comment and is split into words, and the first word decides what the rest means: a
 * wave adds a layer to the open voice, anything else is a command or a setting. Lines take effect
 * in order, so a voice or a phrase has to be defined above its first use. The helpers report a
 * mistake as invalid_argument, to which the reading of the file adds the place.
 */
#include "synth/recipe/Recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

namespace clank::synth {
namespace {

using Words = std::span<const std::string>;
template <class T>
using Names = std::map<std::string, T, std::less<>>;

const Names<EWave> kWaves = {{"sine", EWave::Sine},      {"triangle", EWave::Triangle}, {"saw", EWave::Saw},
                             {"square", EWave::Square},  {"metal", EWave::Metal},       {"noise", EWave::Noise},
                             {"crackle", EWave::Crackle}};

const Names<float Layer::*> kLayerSettings = {{"at", &Layer::at},
                                              {"gain", &Layer::gain},
                                              {"pan", &Layer::pan},
                                              {"pitch", &Layer::pitch},
                                              {"ratio", &Layer::ratio},
                                              {"bend", &Layer::bend},
                                              {"glide", &Layer::glide},
                                              {"vibrato", &Layer::vibrato},
                                              {"tremolo", &Layer::tremolo},
                                              {"rate", &Layer::rate},
                                              {"fm", &Layer::fm},
                                              {"fmratio", &Layer::fmRatio},
                                              {"attack", &Layer::attack},
                                              {"decay", &Layer::decay},
                                              {"sustain", &Layer::sustain},
                                              {"hold", &Layer::hold},
                                              {"release", &Layer::release},
                                              {"drive", &Layer::drive},
                                              {"lowpass", &Layer::lowpass},
                                              {"bandpass", &Layer::bandpass},
                                              {"highpass", &Layer::highpass},
                                              {"resonance", &Layer::resonance},
                                              {"sweep", &Layer::sweep},
                                              {"sweeptime", &Layer::sweepTime}};

const Names<float Track::*> kTrackSettings = {
    {"gain", &Track::gain}, {"pan", &Track::pan}, {"room", &Track::room}, {"echo", &Track::echo}};

const Names<float Recipe::*> kRecipeSettings = {
    {"step", &Recipe::stepSeconds}, {"room", &Recipe::room}, {"level", &Recipe::level}};

const Names<int> kSemitonesAboveC = {{"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3},
                                     {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8},
                                     {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};

const Names<float> kHitStrengths = {{"x", 1.0f}, {"o", 0.45f}};

constexpr int kOctave = 12;
// A4 counted in semitones from C0: 4 * 12 + 9 = 57.
constexpr int kConcertASemitone = 4 * kOctave + 9;

template <class T>
const T& LookUp(const Names<T>& names, std::string_view name, std::string_view kind) {
  const auto found = names.find(name);
  if (found == names.end()) throw std::invalid_argument(fmt::format("unknown {} \"{}\"", kind, name));
  return found->second;
}

template <class T>
T Number(std::string_view word) {
  T value{};
  const std::from_chars_result read = std::from_chars(word.begin(), word.end(), value);
  // Reading stops at the first character that does not fit, so the end is checked too: "4x" is
  // refused, not taken as 4.
  if (read.ec != std::errc{} || read.ptr != word.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
  }
  return value;
}

template <class T>
void Set(T& target, const Names<float T::*>& settings, Words pairs) {
  if (pairs.size() % 2 != 0) throw std::invalid_argument("every setting needs one number");
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    target.*LookUp(settings, pairs[i], "setting") = Number<float>(pairs[i + 1]);
  }
}

/// Takes a suffix such as "*4" off the word and gives its number.
int TakeSuffix(std::string_view& word, char mark, int fallback) {
  const std::size_t place = word.find(mark);
  if (place == std::string_view::npos) return fallback;
  const int number = Number<int>(word.substr(place + 1));
  word = word.substr(0, place);
  return number;
}

float Transposed(float frequency, int semitones) {
  return frequency * std::exp2(static_cast<float>(semitones) / kOctave);
}

// For "C4" the semitone is 0 + 12 * 4 = 48, nine below concert A, which gives 440 * 2^(-9/12),
// about 261.6 Hz.
float FrequencyOf(std::string_view note) {
  const std::size_t digit = note.find_first_of("0123456789");
  if (digit == std::string_view::npos) throw std::invalid_argument(fmt::format("unknown note or phrase \"{}\"", note));
  const int semitone =
      LookUp(kSemitonesAboveC, note.substr(0, digit), "note") + kOctave * Number<int>(note.substr(digit));
  return Transposed(kConcertA, semitone - kConcertASemitone);
}

/// Notes and rests, end to end.
struct Phrase {
  std::vector<Note> notes;
  int steps = 0;

  // The other phrase starts where this one ends, so the length grows only after its notes have
  // been shifted. It must not be this same phrase, whose notes would grow while they are being
  // read.
  void Append(const Phrase& other, int semitones) {
    for (const Note& note : other.notes) {
      notes.push_back({steps + note.step, note.steps, Transposed(note.frequency, semitones), note.strength});
    }
    steps += other.steps;
  }
};

class Reader {
 public:
  void ReadFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!lines) throw std::runtime_error(fmt::format("{}: the file cannot be read", file.string()));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
      std::istringstream code(line.substr(0, line.find("//")));
      const std::vector<std::string> words(std::istream_iterator<std::string>(code), {});
      try {
        if (!words.empty()) ReadLine(words, file.parent_path());
      } catch (const std::invalid_argument& problem) {
        // A mistake in a file pulled in by "use" arrives as a runtime_error and passes this
        // handler, so it keeps the name and line of the inner file.
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, problem.what()));
      }
    }
    // A used file may end with a voice still open. Wave lines after the "use" belong to the recipe
    // again, not to that voice.
    m_OpenVoice = &recipe.layers;
  }

  Recipe recipe;

 private:
  void ReadLine(Words words, const std::filesystem::path& folder) {
    const std::string& command = words[0];
    if (kWaves.contains(command))
      return Set(m_OpenVoice->emplace_back(Layer{kWaves.at(command)}), kLayerSettings, words.subspan(1));
    // Any line that is not a wave closes the open voice, even a setting.
    m_OpenVoice = &recipe.layers;
    if (words.size() < 2) throw std::invalid_argument(fmt::format("something must follow \"{}\"", command));

    if (command == "use") {
      ReadFile(folder / "voices" / (words[1] + ".voices"));
    } else if (command == "voice") {
      // Opening a name again adds to its layers. The pointer stays good as more voices come, since
      // a map does not move its elements.
      m_OpenVoice = &m_Voices[words[1]];
    } else if (command == "phrase") {
      // Read in full before the name is created or extended, so a phrase may repeat itself: after
      // "phrase a C4", the line "phrase a a" makes it two notes long.
      const Phrase more = ReadPhrase(words.subspan(2));
      m_Phrases[words[1]].Append(more, 0);
    } else if (command == "play") {
      ReadTrack(words.subspan(1));
    } else if (command == "loop") {
      recipe.loopSteps = Number<int>(words[1]);
    } else {
      Set(recipe, kRecipeSettings, words);
    }
  }

  // In "play bass gain 0.5 = C2 . G2:2" the voice is bass, one setting precedes the notes, and the
  // phrase lasts 1 + 1 + 2 = 4 steps.
  void ReadTrack(Words words) {
    const auto equals = std::find(words.begin() + 1, words.end(), "=");
    if (equals == words.end()) throw std::invalid_argument("\"=\" must come before the notes");
    const Phrase phrase = ReadPhrase({equals + 1, words.end()});
    // The loop line must stand above the tracks for their lengths to be held against it.
    if (recipe.loopSteps != 0 && phrase.steps != recipe.loopSteps) {
      throw std::invalid_argument(
          fmt::format("the track has {} steps and the loop {}", phrase.steps, recipe.loopSteps));
    }
    // The voice is copied, so layers added to it further down do not reach this track.
    Track track{LookUp(m_Voices, words[0], "voice"), phrase.notes};
    Set(track, kTrackSettings, {words.begin() + 1, equals});
    recipe.tracks.push_back(std::move(track));
  }

  Phrase ReadPhrase(Words words) const {
    Phrase phrase;
    for (std::string_view word : words) {
      if (word == "|" || word == "=") continue;
      // All that follows a mark must be a number, so suffixes come off from the last to the first:
      // "C4:2@12*3" gives up 3, then 12, then 2, while "C4*3@12" is refused.
      const int repeats = TakeSuffix(word, '*', 1);
      const int semitones = TakeSuffix(word, '@', 0);
      const Phrase item = ReadItem(word);
      for (int i = 0; i < repeats; ++i) phrase.Append(item, semitones);
    }
    return phrase;
  }

  /// A phrase's name, a rest, a drum hit, a note or a chord.
  Phrase ReadItem(std::string_view word) const {
    // Phrases come first, so one called "x" hides the drum hit. The word still has its ":" here,
    // so "riff:2" does not stretch a phrase called riff.
    if (m_Phrases.contains(word)) return LookUp(m_Phrases, word, "phrase");
    Phrase item{.steps = TakeSuffix(word, ':', 1)};
    if (kHitStrengths.contains(word)) {
      item.notes.push_back({0, item.steps, kConcertA, LookUp(kHitStrengths, word, "hit")});
    } else if (word != ".") {
      std::istringstream chord{std::string(word)};
      // The notes of a chord start together and its length counts once: "C4+E4:2" is two notes in
      // two steps.
      for (std::string note; std::getline(chord, note, '+');) item.notes.push_back({0, item.steps, FrequencyOf(note)});
    }
    return item;
  }

  Names<std::vector<Layer>> m_Voices;
  Names<Phrase> m_Phrases;
  // Points into this same object, so a Reader must not be copied or moved.
  std::vector<Layer>* m_OpenVoice = &recipe.layers;
};

}  // namespace

Recipe ReadRecipe(const std::string& file) {
  Reader reader;
  reader.ReadFile(file);
  // Voices and phrases that no track plays do not count.
  if (reader.recipe.layers.empty() && reader.recipe.tracks.empty())
    throw std::runtime_error(file + ": nothing is played");
  return std::move(reader.recipe);
}

}  // namespace clank::synth
