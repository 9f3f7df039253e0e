#pragma once

#include <array>
#include <string_view>

/// The keys of a player's read-only and internal shelves.
namespace clank::server::keys {

inline constexpr std::string_view kTier = "ChampionshipTier";
inline constexpr std::string_view kMastery = "MasteryLevel";
inline constexpr std::string_view kWinCache = "ChampionshipWinCache";
inline constexpr std::string_view kWinCount = "ChampWinCount";
inline constexpr std::string_view kGlobalRank = "GlobalRankResult";
inline constexpr std::string_view kGemGrant = "CustomGemAdd";
inline constexpr std::string_view kCommand = "CustomCall";
inline constexpr std::string_view kUGLeagueRanking = "UGLeagueRanking";
inline constexpr std::string_view kUGPastResult = "UGLeaguePastResult";
/// Every gem granted so far, paid or not: the game tells by it what it has paid.
inline constexpr std::string_view kGemGrantTotal = "CustomGemAddTotal";
/// Counts the commands left, so that the game can tell one it has run from a new one.
inline constexpr std::string_view kCommandNumber = "CustomCallNumber";

/// "1" while the player is in a tag team that has formed.
inline constexpr std::string_view kHasJoinedTagTeam = "HasJoinedTagTeam";

/// One key for each of a player's three robots.
using RobotKeys = std::array<std::string_view, 3>;
inline constexpr RobotKeys kRobots = {"RobotData", "RobotData2", "RobotData3"};
inline constexpr RobotKeys kColors = {"RobotColorData", "RobotColorData2", "RobotColorData3"};
inline constexpr RobotKeys kMasteryRobots = {"MRobotData", "MRobotData2", "MRobotData3"};
inline constexpr RobotKeys kUGRobots = {"UGRobotData", "UGRobotData2", "UGRobotData3"};
inline constexpr RobotKeys kUGColors = {"UGRobotColorData", "UGRobotColorData2", "UGRobotColorData3"};

inline constexpr std::string_view kUGStanding[] = {kUGLeagueRanking, kUGPastResult, "UGTitleShotUsed",
                                                   "UGTitleRankIndex", "TitleMatchWinDefCount"};
/// What other players did to this one's titles, kept until the game has read it.
inline constexpr std::string_view kTitleHistory[] = {"TitleMatchDefended_Single", "TitleMatchDefended_TagTeam",
                                                     "TitleMatchDefended_3v3",    "TitleMatchLost_Single",
                                                     "TitleMatchLost_TagTeam",    "TitleMatchLost_3v3"};

// Internal.
inline constexpr std::string_view kGameStart = "GameStart";
inline constexpr std::string_view kRoundStamp = "RoundStamp";
inline constexpr std::string_view kTitleShotStamp = "TitleShotStamp";
inline constexpr std::string_view kDeletionMark = "DeletionMark";
inline constexpr std::string_view kPurchaseCount = "PurchaseCount";
inline constexpr std::string_view kCurrencyTally = "CurrencyTally";
inline constexpr std::string_view kDiagnostics = "Diagnostics";
/// Whose quick-fight defences the player has credited today.
inline constexpr std::string_view kDefencesCredited = "DefencesCredited";

}  // namespace clank::server::keys
