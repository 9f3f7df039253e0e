/*
 * Judges whether the live rank and reincarnation count can belong to a player who has not finished
 * the tutorial, and reports it when they cannot.
 */
#include "core/save/SaveGuard.h"

#include "core/profile/CPlayerData.h"
#include "core/services/ServerAccount.h"
#include "engine/scene/Application.h"

namespace clank {

bool IsProgressPlausible() {
  constexpr int kLastTutorialRank = 2;
  // With the tutorial unfinished, rank 2 without a reincarnation passes; rank 3 fails, and so does
  // one reincarnation at any rank.
  return CPlayerData::m_HasFinishedTutorial ||
         (CPlayerData::m_ReincarnationCount <= 0 && CPlayerData::m_PlayerRank <= kLastTutorialRank);
}

bool CheckProgressIsPlausible(std::string_view operation) {
  if (IsProgressPlausible()) return true;

  const std::string report = fmt::format(
      "Error: Local {} failed - CPlayerData.PlayerRank > 1 && !CPlayerData.m_HasFinishedTutorial", operation);
  Log::Warning("{}", report);
  // The server's copy of the report has the game version in front, which the local log line lacks.
  Service<ServerAccount>::Get().UpdateOnlineDebugText(fmt::format("Version : {} {}", Application::Version(), report));
  return false;
}

}  // namespace clank
