#include <sched.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <random>

#include "engine/storage/DataDirectory.h"
#include "harness/ServerProcess.h"
#include "harness/Socket.h"
#include "protocol/api/PlayerData.h"
#include "protocol/api/SignIn.h"
#include "server/api/Service.h"
#include "server/functions/Standing.h"
#include "server/storage/Keys.h"
#include "support/OwnProcess.h"

namespace clank::bench {
namespace {

using namespace protocol;
using namespace clank::server;

constexpr int kPlayers = 100'000;
constexpr int kConnections = 16;
constexpr int kRequests = 40'000;
constexpr int kLeaderboardRequests = 1000;

struct StoredPlayer {
  std::string deviceId;
  PlayerId id;
  std::string ticket;
};

// Everyone has a name, a robot and a place on the same rating board.
std::vector<StoredPlayer> Populate(const std::string& database) {
  std::vector<StoredPlayer> players;
  Service(database).Transact(EAccess::Write, SystemTime(), [&](Context& context) {
    std::mt19937 random;
    players.clear();
    for (int index = 0; index < kPlayers; ++index) {
      const std::string name = "Pilot" + std::to_string(index);
      context.player = context.accounts.Create(context.calendar.Now());
      context.accounts.Link(context.player, ECredential::AndroidDevice, name);
      context.accounts.Rename(context.player, name);
      context.ReadOnly().Set(keys::kRobots[0], "1_2_3_4_5_0_0_6_1_0_0_10_0_0_12_900_40_50_22_Robo_" + name + "_0_0_");
      const Standing standing(context);
      standing.PromoteTo(static_cast<int>(1 + random() % Standing::kTopTier));
      standing.RatingBoard().Add(context.player, static_cast<int>(random() % 300));
      players.push_back({name, context.player, context.accounts.LogIn(context.player, context.calendar.Now())});
    }
  });
  return players;
}

// Gives all of the server's threads the last core that we may use, and leaves the others to the clients.
void KeepToOneCore(pid_t server) {
  cpu_set_t ours;
  sched_getaffinity(0, sizeof ours, &ours);
  int core = CPU_SETSIZE - 1;
  while (!CPU_ISSET(core, &ours)) --core;
  cpu_set_t theirs{};
  CPU_SET(core, &theirs);
  for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(server) + "/task")) {
    sched_setaffinity(std::stoi(thread.path().filename()), sizeof theirs, &theirs);
  }
  CPU_CLR(core, &ours);
  if (CPU_COUNT(&ours) > 0) sched_setaffinity(0, sizeof ours, &ours);
}

void ExpectSuccess(const Reply& reply) {
  if (!reply.body.starts_with(R"([{"Result")")) throw std::runtime_error("The server answered " + reply.body);
}

// Each request is a batch of one call, and each connection has one in flight.
double RequestsPerSecond(int port, const std::function<Batch()>& next) {
  std::vector<std::string> requests(kRequests);
  std::ranges::generate(requests, [&] { return test::Socket::PostOf(Encode(next())); });
  std::deque<test::Socket> sockets;
  for (int index = 0; index < kConnections; ++index) sockets.emplace_back(port);

  return kRequests / SecondsTaken([&] {
           for (int index = 0; index < kRequests + kConnections; ++index) {
             test::Socket& socket = sockets[index % kConnections];
             if (index >= kConnections) ExpectSuccess(socket.Read());
             if (index < kRequests) socket.Write(requests[index]);
           }
         });
}

double SlowestPercentileMs(int port, const std::function<Batch()>& next) {
  test::Socket socket(port);
  std::vector<double> seconds(kLeaderboardRequests);
  std::ranges::generate(seconds, [&] {
    const std::string batch = Encode(next());
    return SecondsTaken([&] { ExpectSuccess(socket.Post(batch)); });
  });
  std::ranges::sort(seconds);
  return seconds[seconds.size() * 99 / 100] * 1000;
}

Figures MeasureServer() {
  const std::string database = DataDirectory::PathOf("bench.db");
  const std::vector<StoredPlayer> players = Populate(database);
  const test::ServerProcess process(database);
  KeepToOneCore(process.Id());

  std::mt19937 random;
  const auto anyone = [&]() -> const StoredPlayer& { return players[random() % players.size()]; };
  const TextList robotKeys(keys::kRobots.begin(), keys::kRobots.end());
  const auto read = [&] { return Batch{anyone().ticket, {Call::Of(GetUserReadOnlyData{anyone().id, robotKeys})}}; };
  const auto logIn = [&] { return Batch{"", {Call::Of(LoginWithAndroidDeviceID{anyone().deviceId})}}; };
  const auto around = [&] {
    return Batch{anyone().ticket, {Call::Of(GetLeaderboardAroundPlayer{"ChampionshipElo", 25})}};
  };
  return {{"reads_per_s", RequestsPerSecond(process.Port(), read)},
          {"logins_per_s", RequestsPerSecond(process.Port(), logIn)},
          {"around_player_p99_ms", SlowestPercentileMs(process.Port(), around)}};
}

void Server(benchmark::State& state) {
  Report(state, MeasureServer);
}
BENCHMARK(Server)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
