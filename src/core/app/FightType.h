#pragma once

/// The values of GameInstance::m_CurrentSceneIndex. What each one means is its row in core/fights/FightTypes.h.
namespace clank::FightType {

inline constexpr int kTestingGround = -1;
inline constexpr int kMainMenu = 0;
inline constexpr int kTournament = 1;
inline constexpr int kQuickFight = 2;
/// The player and a partner's robot against two others.
inline constexpr int kTagTeam = 3;
inline constexpr int kChampionship = 4;
inline constexpr int kStoryBoss = 5;
inline constexpr int kRankingChallenge = 6;
/// Three robots a side, one after the other.
inline constexpr int kUGLeague = 7;
/// Also the online fight.
inline constexpr int kUGThreeASide = 8;
inline constexpr int kUGDuel = 9;
inline constexpr int kUGTagTeam = 10;
/// The player's robot fights at one and a half times its size.
inline constexpr int kUGGiant = 11;
inline constexpr int kBossRaid = 12;

}  // namespace clank::FightType
