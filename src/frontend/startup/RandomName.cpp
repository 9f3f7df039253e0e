/*
 * Builds a random display name from two words and sometimes a number. DrawPairing picks the two
 * lists and whether a number follows, then RandomizeName draws a word from each, joins them
 * without a space and logs the result. Nothing checks for repeats, so two calls can return the
 * same name.
 */
#include "frontend/startup/RandomName.h"

#include <span>

#include "engine/base/Log.h"
#include "engine/scene/Random.h"

namespace clank {
namespace {

using Words = std::span<const char* const>;

// clang-format off
constexpr const char* kWords1[] = {
    "Great", "Tactical", "Compact", "High", "Storm", "Plane", "Strider", "Hero", "Armor", "Vanguard", "Mayhem", "Royal",
    "Galactic", "Sentinel", "Bionic", "Augmented", "Liberty", "Assault"};
constexpr const char* kWords2[] = {
    "Jaeger", "Warmech", "Cobra", "Decimator", "Juggernaut", "Reaver", "Angel", "Unit", "Invictus", "Armageddon",
    "Anarchy", "Andromeda", "Blade", "Fortress", "Drone", "Lust", "Nightmare"};
constexpr const char* kWords3[] = {
    "Rascal", "Galactica", "Combatant", "Void", "Avatar", "Goliath", "Dragoon", "Warmech", "Wicked", "God", "Savage",
    "Argo", "Avian", "Valiant", "Wrath", "Tempest", "Metal"};
constexpr const char* kWords4[] = {
    "Thunderstorm", "Reaper", "Titanic", "Harmony", "Leviathan", "Scouter", "Discovery", "Genesis", "Aurora", "Panzer",
    "Colossus", "Cyclops", "Berserker", "Vengeance", "Legacy", "Trooper", "Apollo"};
// clang-format on

constexpr int kHighestNumber = 9999;

struct Pairing {
  Words first;
  Words second;
  bool hasNumber = false;
};

// The draw runs from 0 to 99, so Chance(30) holds for 0 to 29.
bool Chance(int percent) {
  return Random::IntBelow(0, 100) < percent;
}

// The odds are 12% for lists 1 and 2 with a number, 18% for 2 and 3, 14% for 1 and 4, 21% for 2
// and 4, and 35% for 3 and 4 with a number.
Pairing DrawPairing() {
  const bool startsPlain = Chance(40);
  if (Chance(30)) return startsPlain ? Pairing{kWords1, kWords2, true} : Pairing{kWords2, kWords3};
  // Without the casts both arrays would decay to pointers and lose the length that a span needs.
  if (Chance(50)) return {startsPlain ? Words(kWords1) : Words(kWords2), kWords4};
  return {kWords3, kWords4, true};
}

const char* DrawWord(Words words) {
  // The list must not be empty, as the index runs from 0 to its size less one.
  return words[static_cast<std::size_t>(Random::IntBelow(0, static_cast<int>(words.size())))];
}

}  // namespace

std::string RandomizeName() {
  const Pairing pairing = DrawPairing();
  std::string name = DrawWord(pairing.first);
  name += DrawWord(pairing.second);
  if (pairing.hasNumber) name += std::to_string(Random::Int(1, kHighestNumber));
  Log::Info("{}", name);
  return name;
}

}  // namespace clank
