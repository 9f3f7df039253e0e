// The cloud save's marks, and opponents' names.

#include "core/app/GameInstance.h"

#include <span>

#include "engine/scene/Random.h"

namespace clank {
namespace {

using Marks = GameInstance::InventoryMarks;

// Writes one mark, in the underground array for EGameMode::UG and in the base array for the other
// modes it lets through.
void SetMark(Marks& base, Marks& underground, EGameMode gameMode, int index, bool value) {
  // Both arrays have the same type, so the size of base bounds the index for underground as well.
  // With seven marks, 0 to 6 pass and 7 is dropped.
  if (gameMode == EGameMode::MASTERY || index < 0 || index >= std::ssize(base)) return;
  (gameMode == EGameMode::UG ? underground : base)[index] = value;
}

constexpr const char* kTitles[] = {"Great",    "Tactical", "Compact", "High",      "Storm",   "Plane",
                                   "Strider",  "Hero",     "Armor",   "Vanguard",  "Mayhem",  "Royal",
                                   "Galactic", "Sentinel", "Bionic",  "Augmented", "Liberty", "Assault"};
constexpr const char* kMachines[] = {"Jaeger", "Warmech",  "Cobra",    "Decimator",  "Juggernaut", "Reaver",
                                     "Angel",  "Unit",     "Invictus", "Armageddon", "Anarchy",    "Andromeda",
                                     "Blade",  "Fortress", "Drone",    "Lust",       "Nightmare"};
constexpr const char* kCharacters[] = {"Rascal",  "Galactica", "Combatant", "Void",    "Avatar", "Goliath",
                                       "Dragoon", "Warmech",   "Wicked",    "God",     "Savage", "Argo",
                                       "Avian",   "Valiant",   "Wrath",     "Tempest", "Metal"};
constexpr const char* kLegends[] = {"Thunderstorm", "Reaper",    "Titanic", "Harmony", "Leviathan", "Scouter",
                                    "Discovery",    "Genesis",   "Aurora",  "Panzer",  "Colossus",  "Cyclops",
                                    "Berserker",    "Vengeance", "Legacy",  "Trooper", "Apollo"};

using Words = std::span<const char* const>;

// Joins one word from each list without a space, then adds a number if asked, as in StormCobra7.
std::string DrawName(Words first, Words second, bool hasNumber) {
  std::string name;
  for (const Words words : {first, second}) name += words[Random::IntBelow(0, static_cast<int>(words.size()))];
  if (hasNumber) name += std::to_string(Random::Int(1, 99));
  return name;
}

int DrawPercent() {
  return Random::IntBelow(0, 100);
}

}  // namespace

void GameInstance::EvaluateInventoryDirtyMark(int index, EGameMode gameMode) {
  SetMark(m_IsBaseInventoryDirtyList, m_IsUGInventoryDirtyList, gameMode, index, true);
}

// Sets the empty mark for a count of zero or less and clears it otherwise. The list is marked
// dirty either way, even if its empty mark did not change.
void GameInstance::EvaluateInventoryEmptyMark(int inventoryCount, int index, EGameMode gameMode) {
  SetMark(m_IsBaseInventoryEmptyList, m_IsUGInventoryEmptyList, gameMode, index, inventoryCount <= 0);
  EvaluateInventoryDirtyMark(index, gameMode);
}

std::string GameInstance::GetRandomName() {
  const int style = DrawPercent();
  const int variant = DrawPercent();
  // With even draws, 40 names in 100 begin with a title: 16 pair it with a machine and a number,
  // 24 with a legend.
  if (style < 40) return variant < 40 ? DrawName(kTitles, kMachines, true) : DrawName(kTitles, kLegends, false);
  if (variant < 50) return DrawName(kMachines, kCharacters, false);
  // A fresh draw is needed here, since variant is already known to be 50 or more and could not
  // split the remaining names in two.
  return DrawPercent() < 50 ? DrawName(kMachines, kLegends, false) : DrawName(kCharacters, kLegends, true);
}

}  // namespace clank
