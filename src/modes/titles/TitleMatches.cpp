#include "modes/titles/TitleMatches.h"

#include "core/profile/CPlayerData.h"

namespace clank {

const std::array<std::string, TitleMatches::kTitles> TitleMatches::kTitleKeyWords = {"Single", "TagTeam", "3v3"};

int TitleMatches::TitleFightType(int titleID) {
  static constexpr std::array<int, kTitles> kFightTypes = {9, 10, 8};
  return titleID >= 0 && titleID < kTitles ? kFightTypes[static_cast<std::size_t>(titleID)] : -1;
}

void TitleMatches::ResetUGTitleMatchCurrentNameList() {
  m_UGTitleMatchCurrentID.assign(kTitles, "");
  m_UGTitleMatchCurrentName.assign(kTitles, "Unknown");
}

void TitleMatches::AddTitleDefendToQueue(int matchType, int defAmount) {
  auto& queue = CPlayerData::m_DefendCountList;
  if (queue.size() <= 2) queue.insert(queue.end(), 3, 0);
  if (matchType >= 0 && matchType < std::ssize(queue)) queue[static_cast<std::size_t>(matchType)] += defAmount;
}

// Not sent yet: the server has no title functions so far.
void TitleMatches::TitleShotNextRoundCheck() {}
void TitleMatches::ResetUGTitleShotUsed() {}
void TitleMatches::SetUGTitleShotUsed(const std::string& /*playfabID*/, int /*currentUsedAmount*/) {}
void TitleMatches::GetTitleMatchWinLostReadOnlyData(const std::string& /*playfabID*/) {}
void TitleMatches::GetCurrentTitleMatchHolder() {}
void TitleMatches::UpdateTitleMatchReadyOnlyData(bool /*isPlayerWin*/, int /*titleID*/) {}
void TitleMatches::AddTitleMatchWinDefCount(int /*matchTypeIndex*/, int /*defendCount*/, bool /*isWin*/) {}
void TitleMatches::UGTitleRankUp(int /*currentRank*/) {}

}  // namespace clank
