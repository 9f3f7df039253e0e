/*
 * Publishes robots as one player and downloads them as another, for friends, ranking challenges,
 * underground fights, online matches and tag partners. Each test joins the publishers first and
 * "Mine" last, so the requests come from a player other than those who published. An answer
 * arrives after Settle as an event that tells success, while the robots themselves land in a
 * record of OpponentRecords. These records are shared and reused, so several tests download twice
 * to show that nothing of the earlier player is left.
 */
#include "core/generation/CPartGenerator.h"
#include "modes/Ladder.h"
#include "modes/opponents/OpponentRecords.h"
#include "modes/opponents/PublishedRobots.h"
#include "modes/opponents/RobotDownload.h"
#include "modes/opponents/RobotUpload.h"
#include "modes/titles/TitleMatches.h"
#include "modes/underground/UndergroundLeague.h"

namespace clank::test {
namespace {

using RobotSharing = Ladder;
using enum EUGFighterDataType;

TEST_F(RobotSharing, AFriendGetsTheSelectedRobotInItsSlotAndNothingOfTheLastFriend) {
  const std::string first = Join("First");
  RobotUpload::SetUserReadOnlyRobotData({Robot("One", 1), Robot("Two", 1), Robot("Three", 1)}, {}, false);
  const std::string second = Join("Second");
  // Second publishes just the selected robot, at index 1. The downloaded HP is compared with
  // m_Machine2 at the end, so the later Join must leave that robot as it is.
  CPlayerData::m_Machine2 = CPlayerData::m_Machine1;
  CPlayerData::m_Machine2.m_HeadColorTint = {1, 0, 0};
  CPlayerData::m_CurrentSelectedMachineIndex = 1;
  RobotUpload::UpdatePlayerRobotData(false);
  const std::string empty = Join("Mine");

  const auto& heard = Heard<CFabEvent_GetChampionshipLeagueUserRobotDataSuccess>();
  // The order matters: First fills all three slots and Second comes last with one, so a robot left
  // over from First would show in slot 0.
  for (const std::string& id : {empty, first, second}) {
    RobotDownload::GetChampionshipLeagueUserReadOnlyRobotData(id, ONLINEMATCH);
    Settle();
    EXPECT_EQ(heard.back().m_IsSuccess, id != empty);
  }
  const PlayerCustomPlayfabData& record = OpponentRecords::m_OnlineBaseMatchPlayerData;
  ASSERT_EQ(record.machineList.size(), 3U);
  EXPECT_EQ(record.playerName, "Second");
  EXPECT_EQ(record.machineList[1].HP, CPlayerData::m_Machine2.GetHPTotal());
  // The tint set as 1 comes back as 255, because the record holds colours on a scale up to 255.
  EXPECT_EQ(record.machineList[1].m_HeadColorTint.x, 255);
  MachineStruct absent;
  absent.CreateEmptyParts();
  // Slot 0 has to yield a machine without a core, even though First had published a robot there.
  EXPECT_FALSE(CPartGenerator::CreateCustomMachine(absent, record.machineList[0]).HasCore());
}

TEST_F(RobotSharing, ARankingChallengePrefersTheBestRobotOfAReincarnation) {
  const std::string master = Join("Master");
  // The last argument chooses between two stored sets, and the one written with true is preferred:
  // "New" with 999 loses to it. Within that set "Flat" is passed over despite its 90, and of the
  // two robots with 50 the earlier one wins.
  RobotUpload::SetUserReadOnlyRobotData({Robot("Flat", 90, 0), Robot("Old", 50), Robot("Tied", 50)}, {}, true);
  RobotUpload::SetUserReadOnlyRobotData({Robot("New", 999), "", ""}, {}, false);
  const std::string novice = Join("Novice");
  // Novice has no set written with true, so the other one is searched. The gap in the middle is
  // skipped and 2 beats 1.
  RobotUpload::SetUserReadOnlyRobotData({Robot("Weak", 1), "", Robot("Strong", 2)}, {}, false);
  const std::string empty = Join("Mine");

  const auto& heard = Heard<CFabEvent_GetGlobalUserRobotDataSuccess>();
  const auto challenge = [&](const std::string& id) {
    RobotDownload::GetGlobalSingleUserReadOnlyRobotData(id);
    Settle();
    // The machine data is read after a success alone, since after a failure it may still hold the
    // robot of an earlier challenge.
    return heard.back().m_IsSuccess ? OpponentRecords::m_GlobalSingleFightMachineData.m_Name : "nobody";
  };
  EXPECT_EQ(challenge(master), "Old");
  EXPECT_EQ(challenge(empty), "nobody");
  EXPECT_EQ(challenge(novice), "Strong");
  WebApi::Disconnect();
  EXPECT_EQ(challenge(master), "nobody");
}

TEST_F(RobotSharing, UndergroundGapsAreFilledAndEachKindOfFightGetsItsAnswer) {
  const std::string holder = Join("Holder");
  Admin({"house-off"});  // The quick fight's empty pool stays empty.
  CPlayerData::m_UGMachine1 = CPlayerData::m_Machine1;
  // Index 7 lies outside the three slots. The robot in the first slot must still be published, and
  // is found as machine1 at the end.
  CPlayerData::m_CurrentSelectedUGMachineIndex = 7;
  RobotUpload::UpdatePlayerUGRobotData();
  const std::string flat = Join("Flat");
  const std::string useless = Robot("Flat", 1, 0, EGameMode::UG);
  RobotUpload::SetUserReadOnlyUGRobotData({useless, useless, useless}, {});
  Join("Mine");
  UndergroundLeague::m_UGLeaguePlayerDataList = {std::make_shared<ChampionshipPlayerData>()};
  // Flat is the sole player in the pool. The first quick fight request returns 0, and once Flat's
  // robots have proved useless the same call returns -1.
  UndergroundLeague::m_UGLeaguePlayerDataList[0]->playfabID = flat;
  TitleMatches::m_UGTitleMatchCurrentName = {"", "Champion"};

  const auto& heard = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();
  EXPECT_EQ(RobotDownload::GetUGPlayerRobotData(), 0);
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(flat, 0, TITLEMATCH);
  // The second argument picks the name from m_UGTitleMatchCurrentName: 1 gives "Champion". The
  // record therefore carries the title's name while the robot keeps its owner, "Holder".
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(holder, 1, TITLEMATCH);
  Settle();

  // A second request of a kind is answered too, and the later one is the record kept.
  ASSERT_EQ(heard.size(), 3U);
  EXPECT_TRUE(heard[0].m_FighterDataType == QUICKFIGHT && !heard[0].m_IsSuccess);
  EXPECT_TRUE(heard[1].m_FighterDataType == TITLEMATCH && !heard[1].m_IsSuccess);
  EXPECT_TRUE(heard[2].m_FighterDataType == TITLEMATCH && heard[2].m_IsSuccess);
  EXPECT_EQ(RobotDownload::GetUGPlayerRobotData(), -1);
  const PlayerCustomPlayfabData& record = OpponentRecords::m_UGTitleMatchPlayerData;
  EXPECT_EQ(record.playerName, "Champion");
  EXPECT_EQ(record.machine1.m_OwnerName, "Holder");
  // The test gave Holder a robot in the first slot alone, so this third one is a filler with HP of
  // its own. An online match leaves such gaps empty.
  EXPECT_EQ(record.machineList.at(2).m_Name, "Robo");
  EXPECT_GT(record.machineList.at(2).HP, 0);
}

TEST_F(RobotSharing, AnOnlineOpponentsWholeLineUpArrivesAndAnEmptySlotStaysEmpty) {
  const std::string first = Join("First");
  RobotUpload::SetUserReadOnlyUGRobotData({Robot("Old", 1, 1, EGameMode::UG), "", ""}, {});
  const std::string second = Join("Second");
  CPlayerData::m_UGMachine1 = CPlayerData::m_UGMachine3 = CPlayerData::m_Machine1;
  // The second slot is emptied on purpose, to put a gap between two robots and show that the later
  // one does not move up.
  CPlayerData::m_UGMachine2 = {};
  CPlayerData::m_UGMachine2.CreateEmptyParts();
  RobotUpload::PublishLineUp(EGameMode::UG);
  Join("Mine");

  const auto& heard = Heard<CFabEvent_GetUGLeagueUserRobotDataSuccess>();
  const PlayerCustomPlayfabData& record = OpponentRecords::m_OnlineMatchPlayerData;
  // The record is captured by reference, so each call describes the slots as the latest download
  // left them.
  const auto hasCores = [&record] {
    std::vector<bool> slots;
    for (const CustomMachineData& robot : record.machineList) slots.push_back(robot.core != ECore::None);
    return slots;
  };
  // What was never published stays empty: the other player fights with what he has, and no random robot.
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(first, 0, ONLINEMATCH);
  Settle();
  EXPECT_TRUE(heard.back().m_IsSuccess);
  EXPECT_EQ(hasCores(), (std::vector<bool>{true, false, false}));
  // The whole line-up, a gap where the player has no robot, and nothing of the first opponent.
  RobotDownload::GetUGLeagueUserReadOnlyRobotData(second, 0, ONLINEMATCH);
  Settle();
  EXPECT_TRUE(heard.back().m_IsSuccess);
  EXPECT_EQ(hasCores(), (std::vector<bool>{true, false, true}));
  // Both players have a robot in slot 0, so the cores cannot tell them apart there and the owner's
  // name has to.
  EXPECT_EQ(record.machineList[0].m_OwnerName, "Second");
}

TEST_F(RobotSharing, ANewPartnerInheritsNothingFromTheLast) {
  const std::string partner = Join("Partner");
  RobotUpload::SetUserReadOnlyRobotData({Robot("One", 1), "", Robot("Three", 1)}, {}, false);
  const std::string empty = Join("Mine");
  const auto robotOf = [](const std::string& id, int index) {
    // The index must be set before the request, as it says which of the partner's robots is
    // wanted.
    RobotDownload::m_TagPartnerMachineIndex = index;
    RobotDownload::UpdateTagTeamPartnerRobotData(id);
    Settle();
    return OpponentRecords::m_TagPartnerRobotsData.playerName + OpponentRecords::m_TagTeamPartnerMachineData.m_Name;
  };
  EXPECT_EQ(robotOf(partner, 2), "PartnerThree");
  // Slot 1 was published empty, so the partner's robot "One" stands in for it.
  EXPECT_EQ(robotOf(partner, 1), "PartnerOne");
  // A partner without robots must clear both the player's name and the robot's, or the joined text
  // would still hold parts of "PartnerOne".
  EXPECT_EQ(robotOf(empty, 0), "");
}

}  // namespace
}  // namespace clank::test
