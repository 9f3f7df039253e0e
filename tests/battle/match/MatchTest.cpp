/*
 * Plays fights of several types through the game mode and checks who stands, who wins and what is
 * paid. A test launches the veteran's profile, sets the static game state where the level depends
 * on it, and drives the fight with wrecks, button handlers and simulated time. HoldStill freezes
 * the robots and blunts their weapons, so that what follows comes from the test's own steps or
 * from the saws. Event lists are taken before the step that is to fill them.
 */
#include <gtest/gtest.h>

#include "backend/gateway/Session.h"
#include "battle/camera/CameraMovement.h"
#include "battle/match/Fights.h"
#include "battle/saws/TimeUpSawBlade.h"
#include "core/events/FightEvents.h"
#include "core/events/ProfileEvents.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "levels/scenery/Arena.h"
#include "modes/championship/ChampionshipBracket.h"
#include "support/Menu.h"
#include "support/Pointing.h"

namespace clank::test {
namespace {

using namespace FightType;

bool IsDeployed(const RobotCharacter& robot) {
  return robot.Node().IsActiveInHierarchy() && !robot.m_IsDead;
}

// The reset comes first, because it would wipe the empty parts if they were made before it.
void EmptySlot(MachineStruct& machine) {
  machine = {};
  machine.CreateEmptyParts();
}

// Switching

TEST(Match, TheRobotChosenBeforeTheStartIsTheOnlyOneThatFights) {
  LaunchVeteran();
  EnterFight(kQuickFight);
  Match().OnPressSwitchPlayerRobotButton(2);
  // The slots run from 0 to 2, so these lie just outside at either end. Neither press may disturb
  // the choice of slot 2.
  for (const int noSlot : {-1, 3}) {
    Match().OnPressSwitchPlayerRobotButton(noSlot);
    Match().OnPressSwitchEnemyRobotButton(noSlot);
  }
  Match().TapScreenStartGame();

  EXPECT_FALSE(IsDeployed(PlayerRobot(0)));
  EXPECT_FALSE(PlayerRobot(0).m_GameStarted);
  EXPECT_TRUE(IsDeployed(PlayerRobot(2)));
  Wreck(PlayerRobot(2));
  EXPECT_TRUE(CGameMode::m_IsMatchOver);
}

// Asks for a reserve while the first robot stands, and is refused; waits five seconds after its
// death, and nobody comes in; then presses for slot 2, and is obeyed. The two types load different
// levels.
TEST(Match, AReserveComesInOnlyForADeadRobotAndOnlyWhenAsked) {
  LaunchVeteran();
  for (const int type : {kUGLeague, kStoryBoss}) {
    StartFight(type);
    HoldStill();
    Match().OnPressSwitchPlayerRobotButton(1);
    EXPECT_FALSE(IsDeployed(PlayerRobot(1))) << type;
    EXPECT_FALSE(Shows("FightDisplay/pickNextRobot")) << type;

    // The fight waits for the player, and says so plainly.
    Wreck(PlayerRobot(0));
    RunSeconds(5);
    EXPECT_FALSE(IsDeployed(PlayerRobot(1)) || IsDeployed(PlayerRobot(2))) << type;
    EXPECT_TRUE(Shows("FightDisplay/pickNextRobot")) << type;

    Match().OnPressSwitchPlayerRobotButton(2);
    EXPECT_TRUE(IsDeployed(PlayerRobot(2))) << type;
    EXPECT_FALSE(Shows("FightDisplay/pickNextRobot")) << type;
    // The reserve drops in from above: over 4 units up right after the press, near the floor three
    // seconds later.
    EXPECT_GT(PlayerRobot(2).m_Mesh->Position().y, 4) << type;
    RunSeconds(3);
    EXPECT_NEAR(PlayerRobot(2).m_Mesh->Position().y, 0, 0.2f) << type;
  }
}

TEST(Match, EmptySlotsAreNeverDeployed) {
  LaunchVeteran();
  FaceOpponents({Rival(), {}, Rival()});
  // With index 1 empty on both sides, the next robot after index 0 must be index 2. Once that is
  // dead too, the answer is -1.
  EmptySlot(CPlayerData::m_UGMachine2);
  CPlayerData::m_IsEnableAutoFight = true;
  StartFight(kUGThreeASide);
  HoldStill();

  Wreck(PlayerRobot(0));
  Wreck(EnemyRobot(0));
  EXPECT_EQ(CGameMode::GetAvailablePlayerRobotIndex(), 2);
  EXPECT_EQ(CGameMode::GetAvailableEnemyRobotIndex(), 2);
  RunSeconds(3);
  EXPECT_TRUE(IsDeployed(PlayerRobot(2)));
  EXPECT_TRUE(IsDeployed(EnemyRobot(2)));

  Wreck(EnemyRobot(2));
  EXPECT_TRUE(CGameMode::m_IsMatchOver && Match().m_IsWinMatch);
  EXPECT_EQ(CGameMode::GetAvailableEnemyRobotIndex(), -1);
}

// Reads the positions before the start tap, while nobody has moved. The sides mirror each other
// about x = 0, with the first slot 1 unit farther out than its partner.
TEST(Match, EveryRobotStartsOnItsMark) {
  LaunchVeteran();
  EnterFight(kUGTagTeam);
  EXPECT_FLOAT_EQ(PlayerRobot(0).m_Mesh->Position().x, -2.8f);
  EXPECT_FLOAT_EQ(PlayerRobot(1).m_Mesh->Position().x, -1.8f);
  EXPECT_FLOAT_EQ(EnemyRobot(1).m_Mesh->Position().x, 1.8f);
  EXPECT_FLOAT_EQ(EnemyRobot(0).m_Mesh->Position().x, 2.8f);
}

TEST(Match, ThePlayerTakesOverTheSurvivingPartner) {
  LaunchVeteran();
  StartFight(kUGTagTeam);
  ASSERT_TRUE(PlayerRobot(1).m_Movement->m_IsAI);

  Wreck(PlayerRobot(0));
  EXPECT_FALSE(CGameMode::m_IsMatchOver);
  EXPECT_FALSE(PlayerRobot(1).m_Movement->m_IsAI);
  EXPECT_EQ(&Match().SelectedPlayerRobot(), &PlayerRobot(1));
}

TEST(Match, ATagTeamOfOneASideStillEnds) {
  LaunchVeteran();
  // The lone enemy stands in the second slot. The empty first one must not count as a robot still
  // to be beaten, or the match would never end.
  FaceOpponents({{}, Rival()});
  EmptySlot(CPlayerData::m_UGMachine2);
  EmptySlot(CPlayerData::m_UGMachine3);
  StartFight(kUGTagTeam);
  RunSeconds(1);

  Wreck(EnemyRobot(1));
  EXPECT_TRUE(CGameMode::m_IsMatchOver && Match().m_IsWinMatch);
  RunSeconds(6);
}

TEST(Match, OfTwoDeathsInOneFrameTheFirstDecides) {
  LaunchVeteran();
  const auto& wins = Heard<CEventPlayer_PlayerWin>();
  StartFight(kQuickFight);
  // No frame runs between the two calls, so both deaths fall in the same one. The player's comes
  // second and must neither turn the win into a loss nor add another win event.
  Wreck(*CGameMode::m_CurrentEnemyRobot);
  Wreck(PlayerRobot(0));
  RunSeconds(6);

  EXPECT_TRUE(Match().m_IsWinMatch);
  EXPECT_EQ(CPlayerData::WinStreak(), 1);
  EXPECT_EQ(wins.size(), 1U);
}

TEST(Match, TheFinalBossTakesThePlaceOfTheUsualOne) {
  LaunchVeteran();
  GameInstance::m_IsFinalBoss = true;
  GameInstance::m_CurrentBossIndex = 5;
  StartFight(kStoryBoss);
  EXPECT_FALSE(Match().m_NormalBossRobot->IsActiveInHierarchy());
  RunSeconds(1);

  Wreck(*Match().m_FinalBossRobot);
  EXPECT_TRUE(CPlayerData::m_HasWinCurrentStoryBoss);
  EXPECT_TRUE(GameInstance::m_IsDataDirtyList[static_cast<std::size_t>(DataDirty::m_HasWinCurrentStoryBoss)]);
}

// Online

TEST(Match, OnlineOnlyTheHostsVerdictEndsTheFightAndItPaysOnce) {
  LaunchVeteran();
  GameInstance::m_IsOnlinePlay = GameInstance::m_IsServerHost = true;
  // Slot 0 is empty and the profile's selection points to 2, yet the fight is to open with robot
  // 1, the first filled slot.
  EmptySlot(CPlayerData::m_UGMachine1);
  CPlayerData::m_CurrentSelectedUGMachineIndex = 2;
  StartFight(kUGThreeASide);
  EXPECT_TRUE(IsDeployed(PlayerRobot(1)));

  // Three dead enemies leave an online match open until NetworkHostWin is called. The second call
  // must not raise the win count again.
  for (int slot = 0; slot < CGameMode::kSlotCount; ++slot) Wreck(EnemyRobot(slot));
  EXPECT_FALSE(CGameMode::m_IsMatchOver);
  CGameMode::NetworkHostWin();
  CGameMode::NetworkHostWin();
  EXPECT_TRUE(CGameMode::m_IsMatchOver && Match().m_IsWinMatch);
  EXPECT_EQ(CPlayerData::m_UGQuickFightWinAmount, 1);
}

// The saws

TEST(Saws, StartOnTimeAndEndAFightInWhichNobodyMoves) {
  LaunchVeteran();
  const auto& starts = Heard<CEventPlayer_SawbladeActivated>();
  StartFight(kRankingChallenge);
  HoldStill();
  PlayerRobot(0).m_Mesh->SetPosition({-1, 0, 0});
  // Nothing has started after 14.9 seconds, and after 15.1 there are two events, one for each
  // blade.
  RunSeconds(14.9f);
  EXPECT_TRUE(starts.empty());
  RunSeconds(0.2f);
  EXPECT_EQ(starts.size(), 2U);

  ASSERT_TRUE(RunUntil([] { return CGameMode::m_IsMatchOver; }, 12));
  EXPECT_TRUE(Match().m_IsWinMatch);
  EXPECT_EQ(CPlayerData::m_BuzzsawWinTotalAmount, 1);
  const float hpLeft = PlayerRobot(0).m_HP;
  RunSeconds(3);
  EXPECT_EQ(PlayerRobot(0).m_HP, hpLeft);
}

TEST(Saws, GoHomeForAReserveAndCountAgainOnceItIsIn) {
  LaunchVeteran();
  StartFight(kUGLeague);
  HoldStill();
  EnemyRobot(0).m_Mesh->SetPosition({0, 0, 0});
  const GameObject& blade = Match().m_SawBladeLeft->Node();
  RunSeconds(29);
  EXPECT_FLOAT_EQ(blade.Position().x, -Arena::kSawBladeX);
  ASSERT_TRUE(RunUntil([] { return PlayerRobot(0).m_IsDead; }));

  // Forty seconds would be enough for the blades to set out again if their count ran on. It must
  // wait for the reserve, and then begin anew.
  RunSeconds(40);
  EXPECT_NEAR(blade.Position().x, -Arena::kSawBladeX, 0.01f);
  EXPECT_NEAR(Match().m_WallL->Position().x, -Match().m_WallR->Position().x, 0.01f);
  EXPECT_NEAR(Match().m_WallL->Position().y, 0, 0.01f);

  Match().OnPressSwitchPlayerRobotButton(1);
  RunSeconds(29);
  EXPECT_GT(PlayerRobot(1).m_HP, PlayerRobot(1).m_HPMax * 0.99f);
  EXPECT_TRUE(RunUntil([] { return PlayerRobot(1).m_IsDead; }));
}

TEST(Saws, StayOutOfABossFight) {
  LaunchVeteran();
  const auto& starts = Heard<CEventPlayer_SawbladeActivated>();
  StartFight(kStoryBoss);
  HoldStill();
  RunSeconds(40);
  EXPECT_TRUE(starts.empty());
}

// The camera

TEST(BattleCamera, ClosesInWithTheFightersAndEndsOnTheWinner) {
  LaunchVeteran();
  StartFight(kUGDuel);
  HoldStill();
  const GameObject& camera = Match().m_Camera->Node();
  const float farZ = camera.Position().z;

  PlayerRobot(0).m_Mesh->SetPosition({1, 0, 0});
  EnemyRobot(0).m_Mesh->SetPosition({2.5f, 0, 0});
  RunSeconds(4);
  // The camera centres between the fighters: (1 + 2.5) / 2 = 1.75. A larger z means that it has
  // moved closer.
  EXPECT_NEAR(camera.Position().x, 1.75f, 0.05f);
  EXPECT_GT(camera.Position().z, farZ + 1);

  Wreck(PlayerRobot(0));
  RunSeconds(8);
  EXPECT_NEAR(camera.Position().x, EnemyRobot(0).m_Mesh->Position().x, 0.05f);
  EXPECT_NEAR(Camera::Main()->FieldOfView(), 18, 0.1f);
}

TEST(BattleCamera, IsLevelAgainAfterOverlappingShakes) {
  LaunchVeteran();
  EnterFight(kQuickFight);
  const GameObject& camera = Camera::Main()->Node();
  const Quat atRest = camera.Rotation();
  Deliver(CEventPlayer_ShakeCamera{0.5f});
  RunFrames(5);
  EXPECT_NE(camera.Rotation(), atRest);
  // This shake arrives while the first still has the camera tilted. If it took that tilt for the
  // pose to return to, the camera would stay crooked.
  Deliver(CEventPlayer_ShakeCamera{5});
  RunSeconds(0.5f);
  EXPECT_EQ(camera.Rotation(), atRest);
}

// The controls

TEST(FightControls, KeysAndButtonsDoTheSame) {
  LaunchVeteran();
  EnterFight(kRankingChallenge);
  PressKey(EKey::Up);
  EXPECT_FALSE(CGameMode::m_MatchStarted);
  PressKey(EKey::Space);
  ASSERT_TRUE(CGameMode::m_MatchStarted);
  CGameMode::m_CurrentEnemyRobot->m_Movement->StopMovement();

  // Two seconds let the robot land from the jump before, and a full booster keeps one jump from
  // starving the next. Rising above 1.5 within a second counts as a jump.
  const auto jumps = [](const std::function<void()>& press) {
    RunSeconds(2);
    PlayerRobot(0).m_Booster = PlayerRobot(0).m_BoosterMax;
    press();
    return RunUntil([] { return PlayerRobot(0).m_Mesh->Position().y > 1.5f; }, 1);
  };
  PlayerRobot(0).m_Movement->m_MoveSpeed = 0;
  EXPECT_TRUE(jumps([] { PressKey(EKey::Up); }));
  EXPECT_TRUE(jumps([] { PressKey(EKey::W); }));
  EXPECT_TRUE(jumps([] { Tap("boostUp"); }));
}

// The championship

TEST(Series, TheBonusGrowsWithWinsAndHelpsThoseBehind) {
  struct Case {
    int wins, place, bonus;
  };
  // Wins and place both matter: 9 wins in first place give 5, while 6 wins in sixth place give 16.
  // The stored ranking counts from 0, hence the place less one.
  for (const Case& c : {Case{0, 12, 0}, Case{1, 1, 0}, Case{2, 2, 3}, Case{5, 5, 5}, Case{6, 6, 16}, Case{9, 1, 5},
                        Case{12, 10, 30}, Case{13, 1, 10}, Case{14, 11, 63}}) {
    GameInstance::m_ChampionshipWinCount = c.wins;
    ChampionshipBracket::m_ChampPlayerRanking = c.place - 1;
    EXPECT_EQ(CGameMode::GetChampionshipWinStreakBonus(), c.bonus) << c.wins << " wins in place " << c.place;
  }
}

TEST(Series, ItsLastWinAddsWinsAndBonusToThePlayersRow) {
  LaunchVeteran();
  const auto row = std::make_shared<ChampionshipPlayerData>();
  row->playfabID = Session::m_PlayerPlayFabID;
  row->winCount = 20;
  ChampionshipBracket::m_ChampionshipPlayerDataList = {row};
  ChampionshipBracket::m_ChampPlayerRanking = 2;
  GameInstance::m_ChampionshipMatchCount = 5;
  GameInstance::m_ChampionshipWinCount = 3;
  StartFight(kChampionship);
  Wreck(*CGameMode::m_CurrentEnemyRobot);

  // The three earlier wins and this one make 4, and four wins at ranking 2, the third place, earn
  // a bonus of 5.
  EXPECT_EQ(row->winCount, 20 + 4 + 5);
  EXPECT_EQ(GameInstance::m_ChampionshipWinCount, 0);
  EXPECT_TRUE(GameInstance::m_PlayerWinLastRound);
}

TEST(Series, EndingItWithoutAWinLeadsStraightToTheMenu) {
  LaunchVeteran();
  GameInstance::m_ChampionshipMatchCount = 2;
  EnterFight(kChampionship);
  Match().OnPressChampionshipEndButton();
  // The tap comes after the end button and must be ignored, or a fight would start in a series
  // that is already closed.
  Match().TapScreenStartGame();

  EXPECT_FALSE(CGameMode::m_MatchStarted);
  EXPECT_EQ(GameInstance::m_ChampionshipMatchCount, 0);
  EXPECT_TRUE(RunUntil([] { return Scene::LevelName() == "Start"; }));
}

TEST(Match, AFightIsDrawnEveryFrameAndTheMenuOnlyWhileTouched) {
  LaunchVeteran();
  EXPECT_FALSE(Application::WantsEveryFrameDrawn());
  for (const int type : {kQuickFight, kUGLeague}) {
    EnterFight(type);
    EXPECT_TRUE(Application::WantsEveryFrameDrawn()) << type;
    Match().BackToMainMenu();
    ASSERT_TRUE(RunUntil([] { return Scene::LevelName() == "Start"; }));
    EXPECT_FALSE(Application::WantsEveryFrameDrawn()) << type;
  }
}

// Ways out

TEST(Match, ARestartPressedTwiceChargesOnce) {
  LaunchVeteran();
  StartFight(kUGDuel);
  Wreck(EnemyRobot(0));
  RunSeconds(1);  // The win's streak gold is paid in first.
  const int coins = CPlayerData::m_CoinAmount;
  // Both presses come before another frame runs, so the second finds the restart still pending.
  // The price of 10,000 may be taken once.
  Match().RestartUGFightClubLevel();
  Match().RestartUGFightClubLevel();
  RunSeconds(6);

  EXPECT_EQ(CPlayerData::m_CoinAmount, coins - 10'000);
  EXPECT_FALSE(CGameMode::m_IsMatchOver);
  EXPECT_TRUE(IsDeployed(EnemyRobot(0)));
}

}  // namespace
}  // namespace clank::test
