/*
 * Starts the server as a process of its own on the fixture's database and talks to it over real
 * sockets, with raw bytes through Socket or as a game through Player. Flags passed at the start
 * bring limits and timeouts within a test's reach, and a read status of 0 means that the
 * connection ended without an HTTP reply. The tests stall, crowd, stop and kill the process, then
 * check through a later login or read what clients still get and what the database kept. The last
 * one starts no process and cuts the fixture's own database connections instead.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "harness/ServerProcess.h"
#include "harness/Socket.h"
#include "protocol/rules/Text.h"
#include "server/ServerTest.h"
#include "server/house/Roster.h"

namespace clank::test {
namespace {

using ServerProcesses = ServerTest;

const std::vector<std::string> kTwoThreads = {"--threads", "2"};

// Adds one to the statistic that is read back as "GlobalPoint", so the total must equal the number
// of calls answered "ok".
Call AddPoint() {
  return Call::Of(ExecuteCloudScript{"AddGlobalPointStatistics", {{"globalPointAdd", 1}}});
}

TEST_F(ServerProcesses, HostileClientsAreTurnedAwayWhileOthersAreServed) {
  // With a single thread, a connection that held it up would stall all the cases below until the
  // two-second timeout.
  ServerProcess server(database, {"--threads", "1", "--timeout", "2"});
  Socket silent(server.Port());
  Socket halfway(server.Port());
  // The first 64 bytes of a request and no more, so the server is left waiting for the rest while
  // the cases run.
  halfway.Write(Socket::PostOf("{    }").substr(0, 64));

  // Bytes sent as they stand, with the status due. Bodies of the wrong shape get 422, including
  // one nested 500,000 deep, which a parser must not follow until its stack runs out. The huge
  // Content-Length gets 413 from the header alone, since no body follows it.
  const std::pair<std::string, int> kCases[] = {
      {Socket::PostOf("{\"Calls\": ["), 422},
      {Socket::PostOf("{\"Calls\": 7}"), 422},
      {Socket::PostOf("{\"Ticket\": \"\xff\"}"), 422},
      {Socket::PostOf(R"({"Calls": [{"Request": )" + std::string(500'000, '[') + std::string(500'000, ']') + "}]}"),
       422},
      {"POST /v1/batch HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
      {"GET /health HTTP/1.1\r\nX: " + std::string(9000, 'x') + "\r\n\r\n", 413},
      {"\x16\x03\x01 this is not HTTP\r\n\r\n", 422},
      {"GET /../../etc/passwd HTTP/1.1\r\n\r\n", 404},
      {"GET /health HTTP/1.1\r\n\r\n", 200},
  };
  for (const auto& [bytes, status] : kCases) {
    Socket socket(server.Port());
    socket.Write(bytes);
    EXPECT_EQ(socket.Read().status, status) << bytes.substr(0, 100);
  }

  // Both stalled connections are dropped by the timeout without a reply, and the same thread then
  // still serves a login.
  EXPECT_EQ(silent.Read().status, 0);
  EXPECT_EQ(halfway.Read().status, 0);
  EXPECT_NO_THROW(Player::LogIn(LineTo(server.Port()), "device"));
}

// Most requests arrive whole and are answered at once. One that comes in pieces waits for the rest, and a reply that
// the socket cannot take at once waits for the client to read it, on the same connection.
TEST_F(ServerProcesses, ARequestInPiecesAndAReplyTooBigForTheSocketAreServedWhole) {
  const ServerProcess server(database, {"--threads", "1"});
  const Player player = Player::LogIn(LineTo(server.Port()), "device");
  TextMap save;
  // Four parts, 'a' to 'd', of 250,000 characters each: a reply of over a million bytes.
  for (char part = 'a'; part < 'e'; ++part) save[std::string("Part_") + part] = std::string(250'000, part);
  player.Ask(UpdateUserData{save, {}});

  const std::string request = Socket::PostOf(Encode(Batch{player.ticket, {Call::Of(GetUserData{})}}));
  // The pieces below are views into request, which therefore has to outlive them.
  const std::string_view whole = request;
  Socket socket(server.Port());
  // In the header, in the body, and its last bytes.
  for (const std::string_view piece :
       {whole.substr(0, 40), whole.substr(40, whole.size() - 50), whole.substr(whole.size() - 10)}) {
    socket.Write(piece);
    // Without the pause the pieces could reach the server joined together, and no wait would be
    // tested.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  for (int time = 0; time < 2; ++time) {
    if (time == 1) socket.Write(request);  // Whole, once the connection has seen both kinds of wait.
    const Reply reply = socket.Read();
    EXPECT_EQ(reply.status, 200);
    for (const auto& [key, value] : save) EXPECT_THAT(reply.body, HasSubstr('"' + key + "\":\"" + value + '"'));
  }
}

TEST_F(ServerProcesses, AThousandIdleConnectionsFromOneAddressLockNobodyElseOutAndCloseSoon) {
  constexpr int kIdle = 1000;
  const ServerProcess server(database);
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<Socket>> idle;
  for (int count = 0; count < kIdle; ++count) idle.push_back(std::make_unique<Socket>(server.Port()));

  // Comes from another loopback address than the idle thousand, so a limit counted by address must
  // leave it alone.
  const Player other = Player::LogIn(LineTo(server.Port(), "127.0.0.2"), "device");
  EXPECT_EQ(Outcome(other.Try(AddPoint())), "ok");
  // Read waits until the server closes that socket. The clock has run since before the first was
  // opened, so the 15 seconds cover opening, the login and all the closings.
  for (const std::unique_ptr<Socket>& socket : idle) EXPECT_EQ(socket->Read().status, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));  // Well before --timeout.
  EXPECT_NO_THROW(Player::LogIn(LineTo(server.Port()), "neighbour"));
}

TEST_F(ServerProcesses, AccountsFromOneAddressAreLimitedAnHour) {
  const ServerProcess server(database, {"--accounts-per-hour", "2"});
  const Player home{LineTo(server.Port(), "127.0.0.3")};
  // These two use up the hour's allowance. Afterwards "third" is refused, while "first" still gets
  // in because its account exists and nothing is created.
  for (const char* device : {"first", "second"}) EXPECT_EQ(Outcome(home, LoginWithAndroidDeviceID{device, true}), "ok");
  EXPECT_EQ(Outcome(home, LoginWithAndroidDeviceID{"third", true}), "TooManyRequests");
  EXPECT_EQ(Outcome(home, LoginWithAndroidDeviceID{"first", true}), "ok");
  EXPECT_EQ(Outcome(Player{LineTo(server.Port(), "127.0.0.4")}, LoginWithAndroidDeviceID{"third", true}), "ok");
}

TEST_F(ServerProcesses, StopsCleanlyWithoutWaitingForIdleClientsAndKeepsPlainHttpToLoopback) {
  // The long timeout cannot be what ends the idle connection, so a prompt stop has to come from
  // the signal. The one connection allowed is taken by the idle player, which is why the next
  // socket is closed unanswered.
  ServerProcess server(database, {"--timeout", "100000", "--threads", "1", "--max-connections", "1"});
  const Player idle = Player::LogIn(LineTo(server.Port()), "device");
  EXPECT_EQ(Socket(server.Port()).Read().status, 0);
  EXPECT_TRUE(server.Stop(SIGTERM));

  EXPECT_ANY_THROW(ServerProcess(database, {"--listen", "0.0.0.0:0"}));
}

TEST_F(ServerProcesses, EveryAcknowledgedWriteOutlivesKill9) {
  constexpr int kWriters = 4;
  ServerProcess server(database, kTwoThreads);
  std::vector<Player> players;
  for (int index = 0; index < kWriters; ++index) {
    players.push_back(Player::LogIn(LineTo(server.Port()), std::to_string(index)));
  }

  std::atomic<int> acknowledged[kWriters] = {};
  std::atomic<int> running = kWriters;
  // Declared after the players and counters its threads use, so that it is destroyed, and the
  // threads joined, before them.
  std::vector<std::jthread> writers;
  for (int index = 0; index < kWriters; ++index) {
    writers.emplace_back([&, index] {
      // Both keys get the same count in one request, so a save of which half was kept would show
      // as A differing from B.
      const auto save = [](const std::string& count) { return UpdateUserData{{{"A", count}, {"B", count}}}; };
      while (Outcome(players[index], save(std::to_string(acknowledged[index] + 1))) == "ok") ++acknowledged[index];
      // Reached when a save is not "ok", which before the kill would be a failure in itself.
      --running;
    });
  }
  while (acknowledged[0] < 100 && running == kWriters) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(running, kWriters);
  server.Stop(SIGKILL);
  // Joins the writers, whose next save fails now that the server is gone. The counters are final
  // from here on.
  writers.clear();

  const ServerProcess restarted(database, kTwoThreads);
  for (int index = 0; index < kWriters; ++index) {
    // The new process has a port of its own, but the players keep their old tickets, which must
    // still be good.
    players[index].line = LineTo(restarted.Port());
    TextMap saved = players[index].Ask(GetUserData{}).Data;
    // A save may be stored and the kill come before its answer. With 100 acknowledged, 100 or 101
    // is right and 99 is a lost write.
    EXPECT_GE(std::atoi(saved["A"].c_str()), acknowledged[index]);
    EXPECT_EQ(saved["A"], saved["B"]);
  }
}

TEST_F(ServerProcesses, TwoShareOneDatabaseAndEveryConcurrentAdditionCounts) {
  constexpr int kClients = 6;
  constexpr int kAdditions = 50;
  const ServerProcess servers[] = {ServerProcess(database, kTwoThreads), ServerProcess(database, kTwoThreads)};

  // They race to create the same account, too.
  std::vector<std::jthread> clients;
  for (int index = 0; index < kClients; ++index) {
    clients.emplace_back([&, index] {
      const Player here = Player::LogIn(LineTo(servers[index % 2].Port()), "device");
      // The same account and ticket through the other server, so additions alternate between the
      // two processes.
      const Player there{LineTo(servers[1 - index % 2].Port()), here.id, here.ticket};
      for (int count = 0; count < kAdditions; ++count)
        EXPECT_EQ(Outcome((count % 2 ? here : there).Try(AddPoint())), "ok");
    });
  }
  clients.clear();
  const Player player = Player::LogIn(LineTo(servers[0].Port()), "device");
  // 6 clients times 50 additions make 300. A second account from the racing logins, or an addition
  // overwritten by another, would leave less.
  EXPECT_EQ(StatisticOf(player, "GlobalPoint"), kClients * kAdditions);

  // Both entered the house players in the first season, once.
  const std::size_t housePlayers = server::house::Roster().size();
  // The page starts after the first hundred, so a roster of 150 would give 50 entries, and more if
  // it had been entered twice.
  EXPECT_EQ(player.Ask(GetLeaderboard{"UpdateChampLeaderboard3", 100, 100}).Leaderboard.size(), housePlayers - 100);
  EXPECT_EQ(Split(Admin({"house-players"}), '\n').size(), housePlayers + 1);
}

// A lone player finds opponents on every rank, in the first season and in the ones after it.
TEST_F(ServerProcesses, ANewServerHasTheLeagueFullInEverySeason) {
  const ServerProcess server(database);
  const Player ann = Player::LogIn(LineTo(server.Port()), "ann-device");
  ExpectEveryLeagueRank(LeagueBoard(ann));
  const int first = ann.Ask(GetLeaderboard{kLeague}).Version;
  for (const int months : {1, 3}) {
    // No month is longer than 31 days, so the clock moves on by at least the number of months
    // named.
    Admin({"advance-clock", std::to_string(months * 31 * kSecondsPerDay)});
    EXPECT_GT(ann.Ask(GetLeaderboard{kLeague}).Version, first);
    ExpectEveryLeagueRank(LeagueBoard(ann));
  }
}

TEST_F(ServerProcesses, ALostDatabaseConnectionIsMadeAgain) {
  server::Database other(database);
  if (!other.IsPostgres()) GTEST_SKIP() << "SQLite has no connection to lose";
  const Player ann = Join("Ann");
  // Ends the backends of all other connections to this database, waiting up to ten seconds for
  // each to be gone, so the next call is sure to meet a dead connection.
  other.RunOnce(
      "SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity"
      " WHERE datname = current_database() AND pid <> pg_backend_pid()");
  EXPECT_EQ(Outcome(ann.Try(AddPoint())), "ok");
  // Exactly one: the call made again on a new connection must not count twice.
  EXPECT_EQ(StatisticOf(ann, "GlobalPoint"), 1);
}

}  // namespace
}  // namespace clank::test
