#include "protocol/rules/Secrets.h"
#include "server/ServerTest.h"
#include "server/api/Operation.h"
#include "server/functions/Function.h"

namespace clank::test {
namespace {

using ServerNoWayIn = ServerTest;

Call Function(std::string_view name, ValueMap arguments) {
  return Call::Of(ExecuteCloudScript{std::string(name), std::move(arguments)});
}

TEST_F(ServerNoWayIn, EveryAttemptIsRefusedAndChangesNothing) {
  const Player victim = Join("Victim");
  const Player thief = Join("Thief");
  victim.Ask(LinkGoogleAccount{NewAccountCode()});
  Admin({"set-tier", "Thief", "5"});
  const std::string hash = victim.Ask(GetAccountInfo{}).AndroidDeviceHash;
  const std::string secret = thief.ticket.substr(thief.id.size());

  struct Attempt {
    std::string ticket;
    Call call;
    const char* outcome;
  };
  std::vector<Attempt> attempts;
  const auto asThief = [&](const Call& call, const char* outcome) {
    attempts.push_back({thief.ticket, call, outcome});
  };

  // The server's own tables drive these, so whatever is added to them is tried too.
  for (const std::string& ticket : {std::string(), victim.id, victim.id + secret, HashSecret(victim.ticket),
                                    victim.id + std::string(secret.size(), '0'), std::string("' OR ''='")}) {
    for (const server::Operation& operation : server::AllOperations()) {
      if (operation.name.starts_with("LoginWith")) continue;
      attempts.push_back({ticket, {std::string(operation.name)}, "NotAuthenticated"});
    }
    for (const server::Function& function : server::AllFunctions()) {
      attempts.push_back({ticket, Function(function.name, {}), "NotAuthenticated"});
    }
  }
  for (const server::Function& function : server::AllFunctions()) {
    asThief(Function(function.name, {{"playerID", victim.id}}), "Forbidden");
  }

  asThief(Call::Of(LoginWithAndroidDeviceID{hash}), "AccountNotFound");
  asThief(Call::Of(LoginWithCustomID{victim.id}), "AccountNotFound");
  asThief(Call::Of(LoginWithGoogleAccount{victim.id, true}), "InvalidRequest");
  asThief(Call::Of(LinkGameCenterAccount{victim.id, true}), "InvalidRequest");
  asThief(Call::Of(LinkIOSDeviceID{"", true}), "InvalidRequest");
  asThief(Call::Of(GetPlayerTags{victim.id}), "Forbidden");
  asThief({"UpdateUserReadOnlyData"}, "NotFound");
  asThief(Function("GrantEverything", {}), "NotFound");
  asThief(Function("SetCustomGemAdd", {{"playerID", thief.id}, {"customGemAdd", "500"}}), "Forbidden");
  asThief(Function("SetCustomCall", {{"playerID", thief.id}, {"customCall", "AddCoin_9"}}), "Forbidden");
  asThief(Function("SetGlobalRankResult", {{"playerID", thief.id}, {"globalRankResult", "1"}}), "Forbidden");
  asThief(Function("SetGlobalPointStatistics", {{"globalPointAdd", 9}}), "Forbidden");
  asThief(Function("RemovePlayerReadOnlyData", {{"KeysToRemove", TextList{"TitleMatchLost_3v3", "ChampionshipTier"}}}),
          "Forbidden");
  asThief(Function("AddGlobalPointStatistics", {{"globalPointAdd", -5}}), "InvalidRequest");
  asThief(Function("AddChampionshipElo", {{"eloPointAdd", std::int64_t{1} << 40}}), "InvalidRequest");
  asThief(Function("AddUserReadOnlyChampionshipTier", {{"nextTier", 24}}), "InvalidRequest");
  asThief(Function("MarkDeletion", {{"cancelDelete", "no"}}), "InvalidRequest");
  asThief(Function("AddPlayerTagServerCall", {{"playerTagName", "x.ML_99"}}), "InvalidRequest");
  asThief(Function("SetGoldGemIAPData", {{"currentGoldGemIAP", std::string(100'000, 'x')}}), "TooLarge");
  for (const char* request : {"[]", R"({"Data": 5})", R"({"Data": {"a": {}}})", R"({"Data": {"a": "b\u0000c"}})",
                              R"({"KeysToRemove": [1]})"}) {
    asThief({"UpdateUserData", {request}}, "InvalidRequest");
  }
  asThief({"GetLeaderboard", {R"({"StatisticName": "GlobalPoint", "Version": 4294967297})"}}, "InvalidRequest");

  const std::string before = Dump();
  for (const Attempt& attempt : attempts) {
    EXPECT_EQ(Outcome(Player{thief.line, thief.id, attempt.ticket}.Try(attempt.call)), attempt.outcome)
        << attempt.call.Operation << ' ' << attempt.call.Request.json.substr(0, 200);
  }
  EXPECT_EQ(Dump(), before);
}

TEST_F(ServerNoWayIn, OthersSeeOnlyWhatIsPublic) {
  const Player victim = Join("Victim");
  const Player thief = Join("Thief");
  victim.Ask(UpdateUserData{{{"RobotData", "private"}}});
  victim.Run("UpdateOnlineDebugText", {{"addText", "private"}});
  Admin({"grant-gems", "Victim", "5"});
  Admin({"set-mastery", "Victim", "2"});

  const TextMap mastery = {{"MasteryLevel", "2"}};
  EXPECT_EQ(thief.Ask(GetUserReadOnlyData{victim.id}).Data, mastery);
  EXPECT_EQ(thief.Ask(GetUserReadOnlyData{victim.id, {"CustomGemAdd", "MasteryLevel"}}).Data, mastery);
  for (const char* nobody : {"", "0123456789ABCDEF"})
    EXPECT_THAT(thief.Ask(GetUserReadOnlyData{nobody}).Data, IsEmpty());
  EXPECT_EQ(thief.ResultOf({"GetUserData", {R"({"PlayFabId": ")" + victim.id + "\"}"}}), R"({"Data":{}})");

  const std::string visible = Encode(AccountInfo{victim.id, "Victim"});
  EXPECT_EQ(Encode(thief.Ask(GetAccountInfo{victim.id})), visible);
  EXPECT_EQ(Encode(thief.Ask(GetAccountInfo{.TitleDisplayName = "Victim"})), visible);
}

TEST_F(ServerNoWayIn, ABatchRunsInOrderPastARefusalAndCannotAskForTooMuch) {
  const Player ann = Join("Ann");
  Batch batch{ann.ticket, {{"Nonsense"}, Call::Of(UpdateUserData{{{"Parts", std::string(250'000, 'p')}}})}};
  batch.Calls.resize(kMaxBatchCalls, Call::Of(GetUserData{}));
  const auto answers = Decode<Answers>(service.Handle(Encode(batch), now).body);
  EXPECT_EQ(Outcome(answers.front()), "NotFound");
  EXPECT_GT(answers.at(2).Result.value().json.size(), 250'000u);
  EXPECT_EQ(Outcome(answers.back()), "TooLarge");

  batch.Calls.emplace_back();
  EXPECT_EQ(service.Handle(Encode(batch), now).status, 413);
}

}  // namespace
}  // namespace clank::test
