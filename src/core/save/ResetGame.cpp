/*
 * Splits a reset in two: the profile is reset at once, while a stored flag has a later call delete
 * the main file.
 */
#include "core/save/ResetGame.h"

#include "core/save/CSaveLoad.h"
#include "engine/storage/Preferences.h"

namespace clank {
namespace {

constexpr std::string_view kResetKey = "ResetGame";

}  // namespace

void ResetGame::ResetGameData() {
  Preferences::SetInt(kResetKey, 1);
  CPlayerData::ResetData();
}

void ResetGame::DeleteMainFileIfAsked() {
  if (Preferences::GetInt(kResetKey) != 1) return;
  // File first, flag second: if the game stops in between, the next call deletes again.
  CSaveLoad::Delete();
  Preferences::SetInt(kResetKey, 0);
}

}  // namespace clank
