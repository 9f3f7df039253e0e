/*
 * Covers the static player state: balances, skills, rank, the selected robot and reincarnation.
 * Coins and gems are changed by delivering events after Launch, and the result is read from the
 * balances, the extra-gain events and the purchase tally. Other tests set the static fields
 * directly and call one function, so they depend on the values they assign first.
 */
#include <gmock/gmock.h>

#include <climits>

#include "backend/cloud/PlayFabSaveData.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "core/save/CSaveLoad.h"
#include "engine/storage/DataDirectory.h"
#include "fixtures/Profiles.h"
#include "modes/championship/ChampionshipBracket.h"
#include "support/Launch.h"

namespace clank::test {
namespace {

using P = CPlayerData;

constexpr int kCoinSkill = 6;
constexpr int kGemSkill = 7;

TEST(PlayerData, GainsEarnTheSkillBonusAndBalancesStayWithinZeroAndTheCap) {
  Launch();
  const auto& extras = Heard<CEventPlayer_ExtraCoinGemAdded>();
  // The coin skill adds 3 % a level: 1000 coins at level 10 earn 300 more, and 5 coins at level 1
  // earn 0.15, which rounds to nothing. Losses earn no bonus and end at 0. The rows with INT_MAX
  // and INT_MIN make sure that neither the bonus nor the sum wraps around.
  const struct {
    int balance, skill, change, extra, result;
  } cases[] = {{0, 10, 1000, 300, 1300},
               {0, 1, 5, 0, 5},
               {0, 50, 1, 2, 3},  // 1.5 and 4.5 go to the even neighbour.
               {0, 50, 3, 4, 7},
               {100, 10, -150, 0, 0},
               {999'999'990, 0, 100, 0, P::kMaxCoins},
               {P::kMaxCoins, 50, INT_MAX, INT_MAX, P::kMaxCoins},
               {5, 0, INT_MIN, 0, 0}};
  for (const auto& each : cases) {
    const std::size_t extrasBefore = extras.size();
    P::m_CoinAmount = each.balance;
    P::m_SkillPoint[kCoinSkill] = each.skill;
    Deliver(CEventPlayer_AddCoin{each.change});
    EXPECT_EQ(P::CoinAmount(), each.result) << each.change;
    // An extra of 0 means that no event was sent, so an old event at the end of the list must not
    // be taken for a new one.
    EXPECT_EQ(extras.size() > extrasBefore ? extras.back().m_ExtraAmount : 0, each.extra) << each.change;
  }

  P::m_SkillPoint[kGemSkill] = 10;
  Deliver(CEventPlayer_AddGem{10});
  EXPECT_EQ(P::GemAmount(), P::kStartingGems + 13);
  EXPECT_TRUE(extras.back().m_IsGem);
  Deliver(CEventPlayer_SetGem{250'000});
  EXPECT_EQ(P::GemAmount(), 99'999);
  // The last two places add up the gains. That of the coins is held at the largest int, and that
  // of the gems is 10 + 3, which setting the balance leaves alone.
  EXPECT_EQ(P::m_CurrentGoldGemIAP, "0_0_0_0_0_0_0_0_0_0_2147483647_13_");
}

TEST(PlayerData, TheTallySetsBalancesAddsPurchasesAndMendsItself) {
  P::m_CurrentGoldGemIAP = "5_x_2";
  // Doing everything twice tells setting from adding: the gem count stays 420, while a counted
  // purchase reaches 2. The unreadable x is replaced, and the short list is filled up to twelve
  // places.
  for (int twice = 0; twice < 2; ++twice) {
    P::UpdateIAPData(EIAPDataType::GemCount, 420, false, false);
    P::UpdateIAPData(EIAPDataType::IAPGem2, 1, true, false);
    P::UpdateIAPData(EIAPDataType::RemoveAds, 1, false, true);
  }
  EXPECT_EQ(P::m_CurrentGoldGemIAP, "5_420_2_0_2_0_0_0_0_0_0_0_");
}

TEST(PlayerData, EachSkillFeedsItsOwnFactor) {
  EXPECT_EQ(P::GetSkillMultiplier_EnergyWeaponAtk(), 1) << "There is no list yet";
  // Each skill gets a level of its own, its place plus one, so a factor that reads the wrong place
  // gives a wrong number. Head HP is at place 2, has level 3 and yields 1 + 3 * 0.02 = 1.06. Coin
  // and gem yield the bonus without the 1.
  for (int level = 1; level <= P::kSkillCount; ++level) P::m_SkillPoint.push_back(level);
  const std::vector<float> factors{
      P::GetSkillMultiplier_MeleeAtk(),   P::GetSkillMultiplier_RangeAtk(),   P::GetSkillMultiplier_HeadHP(),
      P::GetSkillMultiplier_CoreHP(),     P::GetSkillMultiplier_ArmHP(),      P::GetSkillMultiplier_LegHP(),
      P::GetSkillMultiplier_Coin(),       P::GetSkillMultiplier_Gem(),        P::GetSkillMultiplier_FuseEXP(),
      P::GetSkillMultiplier_BluntAtk(),   P::GetSkillMultiplier_SlashAtk(),   P::GetSkillMultiplier_PierceAtk(),
      P::GetSkillMultiplier_SpinnerAtk(), P::GetSkillMultiplier_MissileAtk(), P::GetSkillMultiplier_EnergyWeaponAtk()};
  EXPECT_THAT(factors, testing::Pointwise(testing::FloatEq(), {1.01f, 1.02f, 1.06f, 1.08f, 1.1f, 1.12f, 0.21f, 0.24f,
                                                               1.27f, 1.39f, 1.42f, 1.45f, 1.48f, 1.51f, 1.54f}));
  EXPECT_EQ(P::GetSkillMultiplier_EN(), 10);
  EXPECT_EQ(P::GetSkillMultiplier_SuperCrateChance(), 33);
  EXPECT_EQ(P::GetSkillMultiplier_ExtraStarChance(), 36);
}

TEST(PlayerData, ChampionshipExpFollowsPlaceAndRank) {
  // Places 0 and 101 lie just outside the places that earn something.
  const std::array<int, 3> cases[] = {{1, 0, 0},    {1, 1, 100}, {2, 2, 200},  {3, 3, 400},  {4, 4, 60},
                                      {2, 10, 150}, {1, 11, 40}, {3, 50, 200}, {2, 100, 50}, {1, 101, 0}};
  for (const auto& [rank, place, exp] : cases) {
    P::m_PlayerRank = rank;
    EXPECT_EQ(P::GetChampionshipWinExp(place), exp) << place;
  }
}

TEST(PlayerData, SpeedLabelsChangeAtTheirBounds) {
  const std::pair<int, const char*> cases[] = {
      {-1, "No Core"},  {0, "Very Slow"}, {15, "Very Slow"}, {16, "Slow"},      {45, "Slow"},       {46, "Balanced"},
      {80, "Balanced"}, {81, "Fast"},     {95, "Fast"},      {96, "Very Fast"}, {100, "Very Fast"}, {101, "No Core"}};
  for (const auto& [speed, label] : cases) EXPECT_EQ(P::SpeedIntToText(speed), label) << speed;
}

TEST(PlayerData, TheCurrentRobotFollowsTheSelection) {
  P::CreateDefaultData();
  P::m_CurrentSelectedMachineIndex = 1;
  // Index 5 has no robot, so UG falls back to its first one. The BASE index counts from 0 and must
  // not affect MASTERY.
  P::m_CurrentSelectedUGMachineIndex = 5;
  P::m_Machine2.m_ArmSecondaryColorTint.y = 0.5f;
  EXPECT_EQ(&P::GetPlayerCurrentMachineRef(EGameMode::MASTERY), &P::m_Machine1);
  EXPECT_EQ(&P::GetPlayerCurrentMachineRef(EGameMode::UG), &P::m_UGMachine1);

  P::UpdateRobotDataDisplay(EGameMode::BASE);
  EXPECT_EQ(P::m_RShoulderWeapon, P::m_Machine2.m_RShoulderWeapon);
  EXPECT_EQ(P::ArmSecondaryColorTint.y, 0.5f);
  EXPECT_EQ(P::RobotName(), "Insert Name");
  EXPECT_EQ(P::m_Machine2.m_Name, "");
}

TEST(PlayerData, PromotionStopsAtTheTopAndOffersReincarnation) {
  P::m_PlayerRank = 19;
  EXPECT_EQ(P::AddPlayerRank(true), 20);
  EXPECT_TRUE(PlayFabSaveData::m_CanSyncInventoryToCloud);
  EXPECT_EQ(P::m_InstantWinTotalAmount, 1);

  Session::m_PlayerPlayFabID = "me";
  auto& bracket = ChampionshipBracket::m_ChampionshipPlayerDataList;
  bracket = {std::make_shared<ChampionshipPlayerData>(), std::make_shared<ChampionshipPlayerData>()};
  bracket[0]->winCount = bracket[1]->winCount = 9;
  P::m_PlayerRank = 23;
  // The rank stays at 23, and reincarnation is offered only if the bracket holds an entry with the
  // player's own ID. That entry's wins are then reset.
  EXPECT_EQ(P::AddPlayerRank(false), 23);
  EXPECT_FALSE(GameInstance::m_CanReincarnate) << "The player is not in the bracket";

  bracket[1]->playfabID = "me";
  EXPECT_EQ(P::AddPlayerRank(false), 23);
  EXPECT_TRUE(GameInstance::m_CanReincarnate);
  EXPECT_EQ(bracket[0]->winCount, 9);
  EXPECT_EQ(bracket[1]->winCount, 0);
}

TEST(PlayerData, ReincarnationRestartsTheCareerOnceAndKeepsPossessions) {
  InstallProfile("veteran");
  Launch();
  // The count is set after Launch, which loads the profile. The second reset must change nothing:
  // the 30 gems are paid once.
  P::m_ReincarnationCount = 1;
  P::ResetDataMastery();
  P::ResetDataMastery();
  RunFrames(1);
  EXPECT_EQ(P::GemAmount(), 480 + 30);
  EXPECT_EQ(P::m_CurrentStoryIndex, 0);
  EXPECT_EQ(GameInstance::m_MasteryLevelLocal, 1);
  EXPECT_TRUE(P::m_Machine2.HasCore());
  EXPECT_THAT(*DataDirectory::Read(CSaveLoad::m_FileName), testing::HasSubstr("\"m_PlayerRank\":1,"));
}

}  // namespace
}  // namespace clank::test
