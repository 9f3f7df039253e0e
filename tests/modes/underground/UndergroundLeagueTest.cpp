#include <algorithm>

#include "backend/account/OperatorCommands.h"
#include "backend/cloud/PlayFabSaveData.h"
#include "backend/events/BackendEvents.h"
#include "battle/match/CGameMode.h"
#include "core/events/LeagueEvents.h"
#include "engine/scene/Time.h"
#include "modes/Ladder.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/opponents/RobotUpload.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank::test {
namespace {

using L = UndergroundLeague;
using enum EUGFighterDataType;

constexpr const char* kLeagueBoard = "UpdateChampLeaderboard3";

/// Players of the underground league, each signed in to the built-in server in turn.
class UGLeague : public Ladder {
 protected:
  void SetUp() override {
    Ladder::SetUp();
    Join("Opening");  // The season begins with the first request, and the house players join it.
    EXPECT_NE(Admin({"house-off"}), "House players switched off: 0\n");  // These tests need to know who plays.
    CPlayerData::m_HasFinishedTutorial = CPlayerData::m_HasUnlockedUGMode = true;
    CPlayerData::m_CurrentGameMode = EGameMode::UG;
  }

  /// What the sign-in reads of the league before it fetches.
  static void SignIn(const std::string& playfabID) {
    L::m_UGLeagueRank = std::stoi(ReadOnlyValue(playfabID, "UGLeagueRanking"));
  }

  /// A new account on the league's board, `wins` fights past the start of a season.
  static std::string Enter(const std::string& name, int wins = 0) {
    const std::string id = Join(name);
    CallServerFunction("ResetUGLeagueElo");
    for (int i = 0; i < wins; ++i) CallServerFunction("AddUGLeagueElo", {{"ugEloPointAdd", 1}});
    Settle();
    return id;
  }

  /// What a player of that account knows of the league before its first fetch.
  static void ForgetLeague() {
    L::m_UGLeaguePlayerDataList.clear();
    L::m_UGLeagueFightPlayerChampionshipData = nullptr;
    L::m_UGLeaguePlayerFightIndex = L::m_UGQuickFightPlayerFightIndex = -1;
    L::m_UGLeagueRank = -1;
    L::m_UGLeaguePoints = 0;
    L::m_GetUGLeaderboardAttemptCount = 0;
  }

  static void Fetch(int version = L::kCurrentSeason) {
    L::GetUGLeagueEloLeaderboardAroundPlayer(version);
    Settle();
  }

  static std::vector<std::string> PoolNames() {
    std::vector<std::string> names;
    for (const auto& row : L::m_UGLeaguePlayerDataList) names.push_back(row->name);
    std::ranges::sort(names);
    return names;
  }

  static std::string ReadOnlyValue(const std::string& playfabID, const std::string& key) {
    const protocol::UserDataResult read = Ask(protocol::GetUserReadOnlyData{playfabID, {key}});
    const auto found = read.Data.find(key);
    return found == read.Data.end() ? "(none)" : found->second;
  }

  /// Publishes three underground robots of that energy for the account signed in.
  static void PublishUGRobots(int energy) {
    const std::string robot = Robot(CPlayerData::m_PlayerName, 1, energy, EGameMode::UG);
    RobotUpload::SetUserReadOnlyUGRobotData({robot, robot, robot}, {});
    Settle();
  }
};

TEST_F(UGLeague, FightsMoveTheLocalPointsAndTheServersAlike) {
  const std::string me = Enter("Mine");
  L::ResetUGLeagueElo();
  RunSeconds(1.5f);
  ASSERT_TRUE(L::m_FinishLoadedUGLeagueData);
  PlayFabSaveData::m_CanSyncInventoryToCloud = false;

  struct Step {
    int wins, losses;
    int points, rank;
  };
  const Step steps[] = {
      {10, 0, 113334, 11},                      // Ten straight wins from a new league, one star into rank 11.
      {2, 0, 123334, 12},  {0, 1, 120000, 12},  // Zero stars: still rank 12.
      {0, 1, 113334, 11},                       // Down, and one star into rank 11.
      {0, 1, 110000, 11},                       // The checkpoint holds.
  };
  for (const Step& step : steps) {
    for (int i = 0; i < step.wins; ++i) CGameMode::AddUGPoint();
    for (int i = 0; i < step.losses; ++i) CGameMode::ReduceUGPoint();
    Settle();
    EXPECT_EQ(L::m_UGLeaguePoints, step.points);
    EXPECT_EQ(L::m_UGLeagueRank, step.rank);
    EXPECT_EQ(OwnValue(kLeagueBoard), step.points);
    EXPECT_EQ(ReadOnlyValue(me, "UGLeagueRanking"), std::to_string(step.rank));
  }
  EXPECT_EQ(CPlayerData::m_HighestUGLeagueRankReached, 12);
  EXPECT_TRUE(PlayFabSaveData::m_CanSyncInventoryToCloud);
  EXPECT_EQ(L::GetUGMaxStarAmount(0), 3);
  EXPECT_EQ(L::GetUGCurrentStarAmount(0), 0);
  EXPECT_EQ(L::GetUGMaxStarAmount(-1), 2);
}

TEST_F(UGLeague, TheRunningSeasonFillsThePoolWithTheOthersOnce) {
  const std::string master = Enter("Master", 3);
  CallServerFunction("AddPlayerTagServerCall", {{"playerID", master}, {"playerTagName", "ML_4"}});
  Enter("Novice");
  SignIn(Enter("Mine", 1));
  CPlayerData::m_LastUGLeagueLeaderboardVersion = 0;
  GameInstance::m_IsDataDirtyList = {};
  const auto& newRounds = Heard<CEventUI_OpenUGLeagueNewRoundScreen>();
  Fetch();

  ASSERT_EQ(PoolNames(), (std::vector<std::string>{"Master", "Novice"}));
  const auto& rows = L::m_UGLeaguePlayerDataListPublic;
  const auto master4 = std::ranges::find_if(rows, [](auto& row) { return row->name == "Master"; });
  EXPECT_EQ((*master4)->masteryLevel, 4);
  EXPECT_EQ((*master4)->winCount, 45000);
  EXPECT_EQ(L::m_UGLeaguePoints, 25000);
  EXPECT_EQ(L::m_UGLeagueRank, 2);
  EXPECT_EQ(L::m_UGLeagueLeaderboardPosition, 2);
  EXPECT_GT(L::m_NextUGLeagueResetTime, static_cast<protocol::UtcTime>(WallClock::UtcNow()));

  // The first season ever is taken as the player's own, without a season's end.
  EXPECT_GE(CPlayerData::m_LastUGLeagueLeaderboardVersion, 1);
  EXPECT_EQ(CPlayerData::m_LastUGLeagueLeaderboardVersion, L::m_CurrentUGLeagueLeaderboardVersion);
  EXPECT_TRUE(GameInstance::m_IsDataDirtyList[static_cast<std::size_t>(DataDirty::m_LastUGLeagueLeaderboardVersion)]);
  EXPECT_TRUE(newRounds.empty());
  EXPECT_FALSE(GameInstance::m_PromptNewUGRoundScreen);

  // Another fetch adds no one twice. The opponent downloaded meanwhile has left the pool for the fight.
  Fetch();
  const std::vector<std::string> again = PoolNames();
  EXPECT_EQ(std::ranges::adjacent_find(again), again.end());
  EXPECT_EQ(again.size(), 1U);
}

TEST_F(UGLeague, ASeasonThatEndedIsSettledFromItsOwnBoardFirst) {
  Enter("Rival", 4);
  SignIn(Enter("Mine", 2));
  Fetch();
  const int season = L::m_CurrentUGLeagueLeaderboardVersion;
  const std::vector<std::string> pool = PoolNames();
  Admin({"advance-clock",
         std::to_string(L::m_NextUGLeagueResetTime - static_cast<protocol::UtcTime>(WallClock::UtcNow()) + 1)});
  const auto& newRounds = Heard<CEventUI_OpenUGLeagueNewRoundScreen>();
  Fetch();

  EXPECT_EQ(L::m_CurrentUGLeagueLeaderboardVersion, season + 1);
  EXPECT_EQ(L::m_UGLeaderboardDeltaVersion, 1);
  EXPECT_EQ(PoolNames(), pool);
  ASSERT_EQ(newRounds.size(), 1U);
  EXPECT_EQ(newRounds[0].m_Ranking, 2);
  EXPECT_EQ(newRounds[0].m_Points, 35000);
  EXPECT_TRUE(GameInstance::m_PromptNewUGRoundScreen);

  // One who took no part in the season that ended has no place in it.
  Join("Late");
  ForgetLeague();
  CPlayerData::m_LastUGLeagueLeaderboardVersion = season;
  Fetch();
  ASSERT_EQ(newRounds.size(), 2U);
  EXPECT_EQ(std::tie(newRounds[1].m_Ranking, newRounds[1].m_Points), std::tuple(-1, -1));
  EXPECT_TRUE(L::m_UGLeaguePlayerDataList.empty());

  // Outside the underground the prompt waits for its menu.
  CPlayerData::m_CurrentGameMode = EGameMode::BASE;
  GameInstance::m_PromptNewUGRoundScreen = false;
  Fetch();
  EXPECT_EQ(newRounds.size(), 2U);
  EXPECT_TRUE(GameInstance::m_PromptNewUGRoundScreen);
}

TEST_F(UGLeague, PastResultsGainARecordForEachSeasonThatEnded) {
  // 10 January 2027: the season that ended a month ago is December's.
  WallClock::SetSource([] { return 1799539200.0; });
  const std::string me = Join("Mine");
  CPlayerData::m_UGLeaguePastResult.clear();
  L::m_UGLeaderboardDeltaVersion = 2;
  L::UpdateUGLeaguePastResult(34, 512);
  L::m_UGLeaderboardDeltaVersion = 1;
  L::UpdateUGLeaguePastResult(0, -1);
  // December again, as after a run that recorded it and ended before it saved: one record a month.
  L::UpdateUGLeaguePastResult(0, -1);
  Settle();
  WallClock::SetSource({});

  EXPECT_EQ(CPlayerData::m_UGLeaguePastResult, "2026_11_34_512,2026_12_0_-1,");
  EXPECT_EQ(ReadOnlyValue(me, "UGLeaguePastResult"), CPlayerData::m_UGLeaguePastResult);
}

TEST_F(UGLeague, APoolThatRunsDryIsFetchedWider) {
  for (int i = 0; i < 20; ++i) Enter(fmt::format("Other{}", i));
  Enter("Mine");
  Fetch();
  EXPECT_EQ(L::m_UGLeaguePlayerDataList.size(), 14U);  // 15 rows, the player's own among them.

  L::m_UGLeagueFightPlayerChampionshipData = nullptr;
  L::m_UGLeaguePlayerDataList.clear();
  L::GetRandomUGLeaguePlayerRobotData(false);
  EXPECT_EQ(L::m_GetUGLeaderboardAttemptCount, 1);
  Settle();
  EXPECT_EQ(L::m_UGLeaguePlayerDataList.size(), 20U);  // 30 rows.
  EXPECT_EQ(L::m_GetUGLeaderboardAttemptCount, 0);     // An opponent has arrived.
}

TEST_F(UGLeague, ALonePlayersPoolIsFetchedAgainEveryFewSecondsUpTo90Rows) {
  Enter("Mine");
  // The first refill of 30 rows comes back as empty, and the next one waits.
  L::GetRandomUGLeaguePlayerRobotData(false);
  RunSeconds(1);
  EXPECT_EQ(L::m_GetUGLeaderboardAttemptCount, 2);
  std::vector<int> counts;
  for (int i = 0; i < 5; ++i) {
    RunSeconds(5);
    counts.push_back(L::m_GetUGLeaderboardAttemptCount);
  }
  EXPECT_EQ(counts, (std::vector<int>{3, 4, 5, 5, 5}));
  EXPECT_TRUE(L::m_UGLeaguePlayerDataList.empty());
}

TEST_F(UGLeague, AnOpponentWithoutARobotToFightIsDroppedAndAnotherChosen) {
  Enter("Broken");
  PublishUGRobots(0);
  const std::string fighter = Enter("Fighter");
  PublishUGRobots(10);
  Enter("Mine");
  const auto& heard = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();
  Fetch();
  Settle();

  // Whichever came first, the one that can fight is the one chosen and downloaded.
  ASSERT_TRUE(L::m_UGLeagueFightPlayerChampionshipData);
  EXPECT_EQ(L::m_UGLeagueFightPlayerChampionshipData->name, "Fighter");
  ASSERT_GE(L::m_UGLeaguePlayerFightIndex, 0);
  EXPECT_EQ(L::m_UGLeaguePlayerDataList.at(L::m_UGLeaguePlayerFightIndex)->playfabID, fighter);
  EXPECT_EQ(OpponentRecords::m_UGLeagueFightPlayerData.playfabID, fighter);
  EXPECT_EQ(OpponentRecords::m_UGLeagueFightPlayerData.machineList.size(), 3U);
  EXPECT_EQ(L::m_GetUGLeaderboardAttemptCount, 0);
  ASSERT_FALSE(heard.empty());
  EXPECT_TRUE(heard.back().m_IsSuccess);

  // Once fought, the opponent leaves the pool and the next is chosen.
  L::m_UGLeagueFightPlayerChampionshipData = nullptr;
  L::GetRandomUGLeaguePlayerRobotData(false);
  EXPECT_EQ(L::m_UGLeaguePlayerFightIndex, -1);
  EXPECT_TRUE(std::ranges::none_of(L::m_UGLeaguePlayerDataList, [](auto& row) { return row->name == "Fighter"; }));
}

TEST_F(UGLeague, ADeadChoiceIsForgottenSoThatChoosingAgainWorks) {
  Enter("Broken");
  PublishUGRobots(0);
  Enter("Mine");
  const auto& heard = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();
  Fetch();
  Settle();
  ASSERT_FALSE(heard.empty());
  EXPECT_FALSE(heard[0].m_IsSuccess);
  EXPECT_FALSE(L::m_UGLeagueFightPlayerChampionshipData);
  EXPECT_TRUE(L::m_UGLeaguePlayerDataList.empty());

  // A download that fails on the way is forgotten too.
  const std::string fighter = Enter("Fighter");
  PublishUGRobots(10);
  Join("Mine again");
  ForgetLeague();
  L::m_UGLeaguePlayerDataList = {std::make_shared<ChampionshipPlayerData>()};
  L::m_UGLeaguePlayerDataList[0]->playfabID = fighter;
  L::m_UGLeaguePlayerDataList[0]->name = "Fighter";
  WebApi::Disconnect();
  L::GetRandomUGLeaguePlayerRobotData(false);
  Settle();
  EXPECT_FALSE(heard.back().m_IsSuccess);
  EXPECT_FALSE(L::m_UGLeagueFightPlayerChampionshipData);
}

TEST_F(UGLeague, DownloadsAreMatchedToThePoolByIdAndEachIsAnswered) {
  const std::string first = Enter("First");
  PublishUGRobots(10);
  const std::string second = Enter("Second");
  PublishUGRobots(10);
  Join("Mine");
  for (const std::string& id : {first, second}) {
    L::m_UGLeaguePlayerDataList.push_back(std::make_shared<ChampionshipPlayerData>());
    L::m_UGLeaguePlayerDataList.back()->playfabID = id;
  }
  const auto& heard = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();

  // The pool changes while both downloads are on their way.
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(second, 1, QUICKFIGHT);
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(second, 1, WARHULKKING);
  L::RemoveUGDataFromList(0);
  Settle();
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_TRUE(heard[0].m_IsSuccess && heard[1].m_IsSuccess);
  EXPECT_EQ(L::m_UGQuickFightPlayerFightIndex, 0);
  EXPECT_EQ(L::m_UGLeaguePlayerFightIndex, 0);
  EXPECT_EQ(OpponentRecords::m_UGQuickFightPlayerData.playerName, "Second");

  // The quick fight leaves the league's opponent in the pool; places out of range are ignored.
  for (int index : {-1, 1, 7}) L::RemoveUGDataFromList(index);
  L::UGQuickFight_RemoveUGDataFromList();
  EXPECT_EQ(L::m_UGLeaguePlayerDataList.size(), 1U);
  EXPECT_EQ(L::m_UGQuickFightPlayerFightIndex, -1);
  L::UGQuickFight_RemoveUGDataFromList();
  EXPECT_EQ(L::m_UGLeaguePlayerDataList.size(), 1U);

  // Both downloads of one kind are answered, the later one kept.
  Settle();
  const auto quickFights = [&heard] {
    return std::ranges::count(heard, QUICKFIGHT, &CFabEvent_GetUGLeagueUserRobotDataSuccess::m_FighterDataType);
  };
  const auto answered = quickFights();
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(first, 0, QUICKFIGHT);
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(second, 0, QUICKFIGHT);
  Settle();
  EXPECT_EQ(quickFights(), answered + 2);
  EXPECT_EQ(OpponentRecords::m_UGQuickFightPlayerData.playfabID, second);
  EXPECT_FALSE(RobotDownload::m_IsGettingUGLeagueSingleUserData);
}

TEST_F(UGLeague, TheLegendBoardShowsTheRowsAroundThePlayer) {
  const std::string master = Enter("Master", 3);
  CallServerFunction("AddPlayerTagServerCall", {{"playerID", master}, {"playerTagName", "ML_2"}});
  Enter("Mine", 1);
  CPlayerData::m_ReincarnationCount = 5;
  const auto& heard = Heard<CFabEvent_GetUGLeagueLegendLeaderboardSuccess>();
  L::GetUGLeagueLegendLeaderboardAroundPlayer();
  Settle();

  ASSERT_EQ(heard.size(), 1U);
  EXPECT_TRUE(heard[0].m_Success);
  const auto& rows = L::m_UGLeagueLegendPlayerDataListPublic;
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(std::tie(rows[0]->name, rows[0]->ranking, rows[0]->winCount, rows[0]->masteryLevel, rows[0]->isPlayer),
            std::tuple("Master", 0, 45000, 2, false));
  EXPECT_EQ(std::tie(rows[1]->name, rows[1]->masteryLevel, rows[1]->isPlayer), std::tuple("Mine", 5, true));

  WebApi::Disconnect();
  L::GetUGLeagueLegendLeaderboardAroundPlayer();
  Settle();
  ASSERT_EQ(heard.size(), 2U);
  EXPECT_FALSE(heard[1].m_Success);
}

TEST_F(UGLeague, TheServersCommandReopensTheLastSeason) {
  Enter("Mine", 1);
  Fetch();
  Admin({"advance-clock",
         std::to_string(L::m_NextUGLeagueResetTime - static_cast<protocol::UtcTime>(WallClock::UtcNow()) + 1)});
  CPlayerData::m_LastUGLeagueLeaderboardVersion = L::m_CurrentUGLeagueLeaderboardVersion + 1;  // Settled.
  Fetch();
  const auto& newRounds = Heard<CEventUI_OpenUGLeagueNewRoundScreen>();
  RunOperatorCommand("UGLeagueLeaderboardMinus1");
  Fetch();
  EXPECT_EQ(L::m_UGLeaderboardDeltaVersion, 1);
  EXPECT_EQ(newRounds.size(), 1U);
}

}  // namespace
}  // namespace clank::test
