#pragma once

#include <gtest/gtest.h>

#include "backend/gateway/Requests.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "fixtures/Profiles.h"
#include "modes/championship/Championship.h"
#include "protocol/api/Leaderboards.h"
#include "protocol/api/PlayerData.h"
#include "protocol/api/SignIn.h"
#include "protocol/rules/Secrets.h"
#include "support/Ask.h"
#include "support/Launch.h"
#include "support/Server.h"

namespace clank::test {

/// Runs until every chain of requests has been answered.
inline void Settle() {
  RunFrames(6);
}

/// One game that plays as each of several accounts in turn, without what follows a real sign-in.
class Ladder : public testing::Test {
 protected:
  void SetUp() override {
    InstallProfile("veteran");
    Launch();
    Settle();
    StartServer();
    CPlayerData::m_ReincarnationCount = 0;
  }

  /// Goes on as a new account, and returns its id.
  static std::string Join(const std::string& name, int rating = 11000, int wins = 0) {
    Session::m_PlayerPlayFabID = Ask(protocol::LoginWithAndroidDeviceID{protocol::NewSecret(), true}).PlayFabId;
    Session::m_HasLogin = true;
    CPlayerData::m_PlayerName = name;
    SendRequest(protocol::UpdateUserTitleDisplayName{name});
    CallServerFunction("SetChampionshipElo", {{"eloPointSet", rating}, {"forceSet", 1}});
    if (wins > 0) Championship::AddChampionshipWinCountCache(Session::m_PlayerPlayFabID, wins);
    Settle();
    return Session::m_PlayerPlayFabID;
  }

  /// A published robot with these totals.
  static std::string Robot(const std::string& name, int hp, int energy = 10, EGameMode mode = EGameMode::BASE) {
    return fmt::format("1_1_1_1_0_0_0_0_0_0_0_0_0_0_0_{}_0_{}_0_{}_{}_0_{}_", hp, energy, name,
                       CPlayerData::m_PlayerName, static_cast<int>(mode));
  }

  static int OwnValue(const std::string& statistic) {
    return Ask(protocol::GetLeaderboardAroundPlayer{statistic, 1, std::nullopt}).Leaderboard.at(0).StatValue;
  }
};

}  // namespace clank::test
