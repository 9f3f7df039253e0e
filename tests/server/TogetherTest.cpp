/*
 * Checks that nested database transactions undo no more than they must, and that the server
 * answers batches handled together exactly as it answers them one by one. The first test drives a
 * Database directly through Transact and Savepoint. The second keeps two services on separate
 * databases, signs the same two players up on both, sends equal batches to each and compares the
 * replies, then the players' stored state. The fixture's now is shared by both services, so it has
 * to be moved before a round begins.
 */
#include "server/ServerTest.h"

namespace clank::test {
namespace {

using ServerTogether = ServerTest;

TEST_F(ServerTogether, ACallThatFailsInASavepointLeavesTheRestOfTheTransaction) {
  server::Database db(database);
  db.RunOnce("CREATE TABLE scratch (n INTEGER NOT NULL)");
  const auto add = [&](int n) { db.Run("INSERT INTO scratch VALUES (?)", n); };
  db.Transact(server::EAccess::Write, [&] {
    add(1);
    // The refusal is caught inside the transaction, outside the savepoint, so the row 2 written
    // before it is undone while the transaction goes on.
    EXPECT_THROW(db.Savepoint([&] {
      add(2);
      server::Require(false, EError::InvalidRequest, "refused after a write");
    }),
                 server::Refusal);
    db.Savepoint([&] { add(3); });
  });
  EXPECT_THROW(db.Transact(server::EAccess::Write,
                           [&] {
                             // This savepoint ends well, yet its row must go too: finishing a
                             // savepoint does not commit it while the transaction around it can
                             // still fail.
                             db.Savepoint([&] { add(4); });
                             throw std::runtime_error("the whole transaction fails");
                           }),
               std::runtime_error);
  // Of 1, 2, 3 and 4, the failed savepoint takes 2 and the failed transaction takes 4.
  EXPECT_THAT(db.Values<int>("SELECT n FROM scratch ORDER BY n"), ElementsAre(1, 3));
}

// The same players on two databases, one carrying out the batches one after another and the other all together, in
// the season of their sign-up and again as the next one begins.
TEST_F(ServerTogether, BatchesThatArriveTogetherAreAnsweredAsOneAfterAnother) {
  server::Service together{NewDatabase()};
  struct Side {
    server::Service& service;
    Player ann;
    Player bob;
  };
  const auto joined = [&](server::Service& service) {
    // now is read through this at each call, not copied, so later questions are asked at the time
    // of the current round.
    const Line line = [&service, this](const std::string& batch) { return service.Handle(batch, now); };
    // Braces evaluate from left to right, so Ann signs up before Bob on both services.
    return Side{service, Player::LogIn(line, "ann-device"), Player::LogIn(line, "bob-device")};
  };
  Side sides[] = {joined(service), joined(together)};

  const auto save = [](const std::string& key, const std::string& value) {
    return Call::Of(UpdateUserData{{{key, value}}});
  };
  const auto points = Call::Of(ExecuteCloudScript{"AddGlobalPointStatistics", {{"globalPointAdd", 5}}});
  const auto refused = Call::Of(ExecuteCloudScript{"SetGlobalPointStatistics", {{"globalPointSet", 1}}});
  const auto batchesOf = [&](const Side& side) {
    // The order matters: Ann's second batch reads what her first wrote, and Bob's last writes 4
    // over the 3 in C, then reads it back. Among them stand a ticket with its first character
    // dropped and a 0 appended, a broken JSON text and a login without a ticket.
    return std::vector<std::string>{
        Encode(
            Batch{side.ann.ticket,
                  {save("A", "1"), points, Call{"Dance", Call::Of(GetUserData{}).Request}, refused, save("B", "2")}}),
        Encode(Batch{side.bob.ticket.substr(1) + "0", {save("Forged", "1")}}),
        "{\"Calls\": [",
        Encode(Batch{side.bob.ticket, {save("C", "3"), save(std::string(300, 'k'), "long"), points}}),
        Encode(Batch{side.ann.ticket, {Call::Of(GetUserData{})}}),
        Encode(Batch{"", {Call::Of(LoginWithAndroidDeviceID{"nobody's"})}}),
        Encode(Batch{side.bob.ticket, {save("C", "4"), Call::Of(GetUserData{{"C"}})}}),
    };
  };

  // The values are days, despite the name: the rounds run at kStart and 31 days later.
  for (const UtcTime month : {0, 31}) {
    now = kStart + month * kSecondsPerDay;
    SCOPED_TRACE(month);
    std::vector<Reply> alone;
    for (const std::string& batch : batchesOf(sides[0])) alone.push_back(service.Handle(batch, now));
    const std::vector<std::string> batches = batchesOf(sides[1]);
    std::vector<server::Service::Request> requests;
    for (const std::string& batch : batches) requests.push_back({batch, ""});
    const std::vector<Reply> replies = together.HandleTogether(requests, now);

    // The loop below indexes both lists by the size of one, so a difference in length has to stop
    // the test here.
    ASSERT_EQ(replies.size(), alone.size());
    for (std::size_t index = 0; index < alone.size(); ++index) {
      EXPECT_EQ(replies[index].status, alone[index].status) << index;
      EXPECT_EQ(replies[index].body, alone[index].body) << index;
    }
    for (const Side& side : sides) {
      EXPECT_THAT(side.ann.Ask(GetUserData{}).Data, ElementsAre(testing::Pair("A", "1"), testing::Pair("B", "2")));
      EXPECT_EQ(side.bob.Ask(GetUserData{}).Data, sides[0].bob.Ask(GetUserData{}).Data);
      // Each round adds 5 once. The second round expects 5 again, not 10, because the new season
      // counts from zero.
      EXPECT_EQ(StatisticOf(side.ann, "GlobalPoint"), 5);
      EXPECT_EQ(StatisticOf(side.bob, "GlobalPoint"), 5);
    }
  }
}

}  // namespace
}  // namespace clank::test
