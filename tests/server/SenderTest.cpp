/*
 * Calls a service directly with a sender's address and the fixture's clock, to check how many
 * accounts one address may create within the window.
 */
#include "server/ServerTest.h"
#include "server/storage/NewAccounts.h"

namespace clank::test {
namespace {

using ServerSenders = ServerTest;

TEST_F(ServerSenders, OneAddressMakesOnlySoManyAccountsAnHour) {
  server::Service limited(database, {.accountsPerHour = 3});
  const auto from = [&](std::string address) {
    // Copies the address, since the lambda outlives this call, but refers to now, so that moving
    // the clock later affects senders already made.
    return Player{[&, address](const std::string& batch) { return limited.Handle(batch, now, address); }};
  };
  const auto create = [](const Player& sender, const std::string& device) {
    return sender.Try(Call::Of(LoginWithCustomID{device, true}));
  };
  const Player home = from("192.0.2.1");
  for (int device = 0; device < 3; ++device) EXPECT_EQ(Outcome(create(home, std::to_string(device))), "ok");
  const Answer refused = create(home, "3");
  EXPECT_EQ(Outcome(refused), "TooManyRequests");
  EXPECT_NE(refused.Failure->HttpCode, Error::kNoAccount);  // Which the game would take for a deleted account.

  EXPECT_EQ(Outcome(create(home, "0")), "ok");
  // Asked without leave to create, this shows that the refused attempt left no account behind.
  EXPECT_EQ(Outcome(home, LoginWithCustomID{"3"}), "AccountNotFound");
  EXPECT_EQ(Outcome(create(from("192.0.2.2"), "3")), "ok");
  for (int device = 4; device < 10; ++device) EXPECT_EQ(Outcome(create(Stranger(), std::to_string(device))), "ok");

  now += server::NewAccounts::kWindow;
  EXPECT_EQ(Outcome(create(home, "10")), "ok");
}

}  // namespace
}  // namespace clank::test
