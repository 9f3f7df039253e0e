/*
 * Carries out the text command that the player's record brings from the server. The whole text is
 * first looked up in a table of fixed words. If it is not there, it is split at underscores into a
 * word and its fields, for commands that carry values. An unknown one falls through both and does
 * nothing. The fate that comes back tells the caller whether to take the command off the server.
 */
#include "backend/account/OperatorCommands.h"

#include <span>

#include "core/app/GameInstance.h"
#include "core/framework/CEventManager.h"
#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"
#include "economy/analytics/NimbusAnalytic.h"
#include "engine/base/Format.h"
#include "modes/championship/Championship.h"

namespace clank {
namespace {

constexpr int kNewsletterGems = 500;
constexpr int kSkippedTutorialIndex = 600;
/// Stands for any place from 4 to 100.
constexpr int kTopHundredPlace = 50;

void ShowSeasonReward(int place) {
  CEventManager::QueueEvent(CFabEvent_OpenGlobalStarRewardScreen{place});
}

void PayNewsletterReward() {
  // Sets the claim before paying and looks at what it was, so a second command pays nothing.
  if (std::exchange(CPlayerData::m_ClaimedNewsletterGemReward, true)) return;
  NimbusAnalytic::NewsletterSignUp(true);
  PayGems(kNewsletterGems, true);
}

void SkipTutorial() {
  CPlayerData::m_HasFinishedTutorial = true;
  CPlayerData::m_TutorialIndex = kSkippedTutorialIndex;
}

void ForceMastery() {
  GameInstance::m_IsMasteryRestarting = false;
  Championship::AddUserReadOnlyMasteryLevel();
  CPlayerData::ResetDataMastery();
  CEventManager::QueueEvent(CEventPlayer_ChangeScene{ELevelName::Start});
}

// One table entry. Leaving the fate out means Cleared, so only a command that should repeat names
// one.
struct Command {
  std::string_view word;
  void (*run)();
  ECommandFate fate = ECommandFate::Cleared;
};

// Words must match in full, capitals included. The lambdas capture nothing, so they turn into
// plain function pointers. NoGlobalStar is the only entry that is kept.
constexpr Command kCommands[] = {
    {"GlobalResult1", [] { ShowSeasonReward(1); }},
    {"GlobalResult2", [] { ShowSeasonReward(2); }},
    {"GlobalResult3", [] { ShowSeasonReward(3); }},
    {"GlobalResult100", [] { ShowSeasonReward(kTopHundredPlace); }},
    {"GlobalLeaderboardMinus1", [] { --CPlayerData::m_LastGlobalLeaderboardVersion; }},
    {"UGLeagueLeaderboardMinus1", [] { --CPlayerData::m_LastUGLeagueLeaderboardVersion; }},
    {kNewsletterCommand, PayNewsletterReward},
    {"SkipTutorial", SkipTutorial},
    {"NoGlobalStar", [] { GameInstance::m_IsNoGlobalStar = true; }, ECommandFate::Kept},
    {"ForceMastery", ForceMastery},
};

/// A field that is missing reads as 0, which is what a new part has.
void AddPart(std::span<const std::string_view> fields) {
  std::size_t position = 0;
  // Takes one field a call, so the order of the calls below is the order of the fields.
  // AddPart_1_7 gives 1 as the kind, 7 as MakePart's second argument and 0 for the rest. Text that
  // is no number gives 0 too.
  const auto next = [&] { return position < fields.size() ? ParseInt(fields[position++]).value_or(0) : 0; };

  // Read in a statement of its own, as C++ does not fix the order in which arguments are
  // evaluated.
  const EPartSlot kind = EnumFromInt<EPartSlot>(next()).value_or(EPartSlot::None);
  const PartPtr part = MakePart(kind, next());
  const PartRow* row = PartTables::RowOf(*part);
  if (!row || part->IsEmptyPart()) return Log::Warning("The operator has sent a part that does not exist");

  part->m_Name = row->m_Name;
  // The order of these pointers is the order of the fields, so a swap here would change what a
  // sent command means.
  for (int* field : {&part->m_PartGrade, &part->m_StarsAmount, &part->m_TuneLevel}) *field = next();
  part->m_TuneType = EnumFromInt<ETuneType>(next()).value_or(ETuneType::None);
  for (int* field : {&part->m_Energy, &part->m_HP, &part->m_MaxDamage, &part->m_MinDamage, &part->m_Level}) {
    *field = next();
  }
  part->m_GameMode = EnumFromInt<EGameMode>(next()).value_or(EGameMode::BASE);
  InventoryBase::AddPart(part->m_GameMode, part);
}

// Only the first field counts for AddCoin and Message: AddCoin_250 queues 250 coins. Without
// fields nothing runs.
void RunWithFields(std::string_view word, std::span<const std::string_view> fields) {
  if (fields.empty()) return;
  if (word == "AddCoin") CEventManager::QueueEvent(CEventPlayer_AddCoin{ParseInt(fields[0]).value_or(0)});
  if (word == "AddPart") AddPart(fields);
  if (word == "Message") CEventManager::QueueEvent(CFabEvent_SendCustomMessage{std::string(fields[0])});
}

}  // namespace

ECommandFate RunOperatorCommand(std::string_view command) {
  for (const Command& known : kCommands) {
    if (known.word != command) continue;
    known.run();
    return known.fate;
  }
  const std::vector<std::string_view> pieces = Split(command, '_');
  RunWithFields(pieces.front(), std::span(pieces).subspan(1));
  return ECommandFate::Cleared;
}

// Tells the fate without running the command, which CollectCommand needs to know before it decides
// whether a repeat is wanted.
ECommandFate OperatorCommandFate(std::string_view command) {
  for (const Command& known : kCommands) {
    if (known.word == command) return known.fate;
  }
  return ECommandFate::Cleared;
}

void PayGems(int amount, bool isNewsletterReward) {
  GameInstance::m_StopCoinGemTextLerp = true;
  CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen{amount, isNewsletterReward});
  CEventManager::QueueEvent(CEventPlayer_AddGem{amount});
}

}  // namespace clank
