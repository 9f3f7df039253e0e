/*
 * Measures the game's server through its HTTP interface, by itself and beside a bare server that
 * holds equivalent data. A measurement fills the databases, starts a server on them, pins it to
 * one core and sends prepared batches over a few connections; a Program hides which server is
 * started. Throughput depends on the machine, so the comparisons can also count instructions under
 * callgrind, as the difference between a short and a long run. The generators of random requests
 * have fixed seeds, so that the servers compared get the same requests in the same order.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/storage/DataDirectory.h"
#include "harness/ServerProcess.h"
#include "harness/Socket.h"
#include "protocol/api/PlayerData.h"
#include "protocol/api/SignIn.h"
#include "protocol/rules/Secrets.h"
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
// Under callgrind a server is some fifty times slower, so it is given fewer reads, in two runs: the difference between
// them is what the reads cost, without starting and stopping.
constexpr int kCountedReads = 300;
// 1,300 less 300 leaves 1,000 reads to divide the difference by. The sign-ins use the same two
// counts.
constexpr int kMoreCountedReads = 1300;
constexpr int kAccounts = 1'000'000;
constexpr int kSignIns = 40'000;
// The beginning of a robot's record. Both ways of populating add the player's name and the same
// ending, so that the two servers store equal values.
constexpr std::string_view kRecordValue = "1_2_3_4_5_0_0_6_1_0_0_10_0_0_12_900_40_50_22_Robo_";

struct StoredPlayer {
  std::string deviceId;
  PlayerId id;
  std::string ticket;
};

// Everyone has a name, a robot and a place on the same rating board.
std::vector<StoredPlayer> Populate(const std::string& database) {
  std::vector<StoredPlayer> players;
  Service(database).Transact(EAccess::Write, SystemTime(), [&](Context& context) {
    // Made inside the step with its default seed, and the list is cleared as well, so running the
    // step again gives the same players and not twice as many.
    std::mt19937 random;
    players.clear();
    for (int index = 0; index < kPlayers; ++index) {
      const std::string name = "Pilot" + std::to_string(index);
      // Set before the calls below, since ReadOnly() and Standing are given the context alone and
      // not a player.
      context.player = context.accounts.Create(context.calendar.Now());
      context.accounts.Link(context.player, ECredential::AndroidDevice, name);
      context.accounts.Rename(context.player, name);
      context.ReadOnly().Set(keys::kRobots[0], std::string(kRecordValue) + name + "_0_0_");
      const Standing standing(context);
      // The remainder is one less than the tier at most, so the tiers run from 1 to kTopTier. The
      // ratings below run from 0 to 299.
      standing.PromoteTo(static_cast<int>(1 + random() % Standing::kTopTier));
      standing.RatingBoard().Add(context.player, static_cast<int>(random() % 300));
      players.push_back({name, context.player, context.accounts.LogIn(context.player, context.calendar.Now())});
    }
  });
  return players;
}

// The same players, tickets and robots, in the bare server's two tables.
void PopulateBare(const std::string& database, const std::vector<StoredPlayer>& players) {
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  const auto run = [&](const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  };
  // The transaction opened here stays open until the COMMIT below. Otherwise SQLite would commit
  // each of the 200,000 inserts by itself.
  run("CREATE TABLE tickets (ticket TEXT PRIMARY KEY, player TEXT NOT NULL);"
      "CREATE TABLE records (player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (player, key));"
      "BEGIN");
  sqlite3_stmt* ticket = nullptr;
  sqlite3_stmt* record = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO tickets VALUES (?, ?)", -1, &ticket, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO records VALUES (?, ?, ?)", -1, &record, nullptr);
  for (const StoredPlayer& player : players) {
    // deviceId is also the name that Populate put into the record, so this is the same text.
    const std::string value = std::string(kRecordValue) + player.deviceId + "_0_0_";
    sqlite3_bind_text(ticket, 1, player.ticket.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(ticket, 2, player.id.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(record, 1, player.id.c_str(), -1, SQLITE_TRANSIENT);
    // With a length of -1 SQLite reads up to a terminating zero, so the key's data has to end in
    // one.
    sqlite3_bind_text(record, 2, keys::kRobots[0].data(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(record, 3, value.c_str(), -1, SQLITE_TRANSIENT);
    for (sqlite3_stmt* statement : {ticket, record}) {
      if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
      // A statement must be reset before it can be bound and run again for the next player.
      sqlite3_reset(statement);
    }
  }
  // Statements are finalized first, because sqlite3_close refuses to close a connection that still
  // has any.
  sqlite3_finalize(ticket);
  sqlite3_finalize(record);
  run("COMMIT");
  sqlite3_close(db);
}

// A server program that prints "Listening on URL" once it listens, killed when this ends.
class Launched {
 public:
  explicit Launched(std::vector<std::string> words) {
    // One longer than the words: the last pointer stays null, which is how execvp finds the end of
    // the list.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
    int output[2];
    // Both ends close themselves on exec. The copy that dup2 makes does not carry that flag, so
    // the server keeps the pipe as its standard output and nothing else of it.
    if (pipe2(output, O_CLOEXEC) != 0 || (m_Id = fork()) < 0) throw std::runtime_error("Cannot start a process");
    if (m_Id == 0) {
      // Has the kernel kill the server should the benchmark die without running the destructor.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      execvp(arguments[0], arguments.data());
      // Reached only if exec failed. _exit leaves the parent's exit handlers and buffered output
      // alone, which exit would run and flush a second time.
      _exit(EXIT_FAILURE);
    }
    // While the parent held a writing end, the read below could never see the end of the pipe, and
    // a server that died before printing would leave it waiting forever.
    close(output[1]);
    std::string line;
    for (char character = 0; read(output[0], &character, 1) == 1 && character != '\n';) line += character;
    close(output[0]);
    if (!line.starts_with("Listening on ")) throw std::runtime_error(words[0] + " did not start");
    // The port is what follows the last colon, so a line ending in ":40123" gives 40123.
    m_Port = std::stoi(line.substr(line.rfind(':') + 1));
  }
  ~Launched() { Stop(SIGKILL); }
  Launched(const Launched&) = delete;
  Launched& operator=(const Launched&) = delete;

  int Port() const { return m_Port; }
  pid_t Id() const { return m_Id; }

  void Stop(int signal) {
    if (m_Id <= 0) return;
    kill(m_Id, signal);
    // The id is cleared as it is used, so the destructor does nothing after an earlier Stop and
    // cannot signal a process that has since been given the same number. Waiting means that the
    // server has ended, and its files are written, when this returns.
    waitpid(std::exchange(m_Id, 0), nullptr, 0);
  }

 private:
  pid_t m_Id = 0;
  int m_Port = 0;
};

// How to start the game's server, or the bare one, on a database.
using Program = std::function<std::vector<std::string>(const std::string& database)>;

Program GameServer(std::string path) {
  return [path](const std::string& database) {
    // Port 0 lets the kernel choose a free one. Launched learns which from the line that the
    // server prints.
    return std::vector<std::string>{path, "serve", "--database", database, "--listen", "127.0.0.1:0"};
  };
}

std::vector<std::string> BareServer(const std::string& database) {
  return {CLANKFRAY_BARE_SERVER, database};
}

// Gives all of the server's threads the last core that we may use, and leaves the others to the clients.
void KeepToOneCore(pid_t server) {
  // The narrowed mask stays with the calling thread after the return, so a later call chooses
  // among the CPUs that remain: where 0 to 7 are allowed, the first server gets 7 and the next
  // gets 6.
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
  // A refused request would otherwise count as a very fast one, so anything but a result stops the
  // benchmark.
  if (!reply.body.starts_with(R"([{"Result")")) throw std::runtime_error("The server answered " + reply.body);
}

// Each request is a batch of one call, and each connection has one in flight.
double RequestsPerSecond(int port, const std::function<Batch()>& next, int count = kRequests,
                         int connections = kConnections) {
  std::vector<std::string> requests(count);
  // All requests are encoded before the clock starts, so that their cost does not count against
  // the server.
  std::ranges::generate(requests, [&] { return test::Socket::PostOf(Encode(next())); });
  std::deque<test::Socket> sockets;
  for (int index = 0; index < connections; ++index) sockets.emplace_back(port);

  return count / SecondsTaken([&] {
           // The first round only writes and the last only reads; between them a socket's reply is
           // read before its next request goes out. With 40,000 requests on 16 connections, step
           // 16 reads the reply to request 0 and writes request 16, and steps 40,000 to 40,015
           // collect the last replies.
           for (int index = 0; index < count + connections; ++index) {
             test::Socket& socket = sockets[index % connections];
             if (index >= connections) ExpectSuccess(socket.Read());
             if (index < count) socket.Write(requests[index]);
           }
         });
}

// The reads that anyone may ask for: robots of random players, with random players' tickets.
std::function<Batch()> RandomReads(const std::vector<StoredPlayer>& players, unsigned seed) {
  // Shared, because a std::function may be copied and its copies should go on with one sequence.
  // The players are held by reference and must outlive the result.
  auto random = std::make_shared<std::mt19937>(seed);
  return [&players, random] {
    const TextList robotKeys(keys::kRobots.begin(), keys::kRobots.end());
    const StoredPlayer& caller = players[(*random)() % players.size()];
    const StoredPlayer& read = players[(*random)() % players.size()];
    return Batch{caller.ticket, {Call::Of(GetUserReadOnlyData{read.id, robotKeys})}};
  };
}

// Reads per second on one core.
double ReadsPerSecond(const Program& program, const std::string& database, const std::vector<StoredPlayer>& players) {
  // Killed at the return, so the next server to be measured runs alone.
  const Launched server(program(database));
  KeepToOneCore(server.Id());
  return RequestsPerSecond(server.Port(), RandomReads(players, 1));
}

// What callgrind counts in all of the server's threads, from its start to its end.
double InstructionsOfRun(const Program& program, const std::string& database, const std::function<Batch()>& next,
                         int requests) {
  const std::string output = DataDirectory::PathOf("callgrind.out");
  // Valgrind's own messages go to a log file, and the server's "Listening on" line reaches
  // Launched as usual.
  std::vector<std::string> words = {"valgrind", "--tool=callgrind", "--log-file=" + output + ".log",
                                    "--callgrind-out-file=" + output};
  std::ranges::copy(program(database), std::back_inserter(words));
  Launched server(words);
  RequestsPerSecond(server.Port(), next, requests);
  // SIGTERM lets the program come to an end, which is when callgrind writes its totals. SIGKILL,
  // as the destructor sends, would leave none.
  server.Stop(SIGTERM);
  std::ifstream file(output);
  for (std::string line; std::getline(file, line);) {
    // Takes the first number after the label: "totals: 123456" is cut at the blank, and stod skips
    // that blank.
    if (line.starts_with("totals: ") || line.starts_with("summary: ")) return std::stod(line.substr(line.find(' ')));
  }
  throw std::runtime_error("callgrind wrote no totals");
}

double InstructionsPerRead(const Program& program, const std::string& database,
                           const std::vector<StoredPlayer>& players) {
  // Both runs use seed 2, so the longer one begins with the same 300 reads as the shorter. What
  // start, end and those reads cost drops out of the difference.
  const double fewer = InstructionsOfRun(program, database, RandomReads(players, 2), kCountedReads);
  const double more = InstructionsOfRun(program, database, RandomReads(players, 2), kMoreCountedReads);
  return (more - fewer) / (kMoreCountedReads - kCountedReads);
}

double SlowestPercentileMs(int port, const std::function<Batch()>& next) {
  test::Socket socket(port);
  std::vector<double> seconds(kLeaderboardRequests);
  std::ranges::generate(seconds, [&] {
    // Encoded outside the timed part. The requests go one at a time over a single connection, so a
    // time holds no waiting behind other requests of this benchmark.
    const std::string batch = Encode(next());
    return SecondsTaken([&] { ExpectSuccess(socket.Post(batch)); });
  });
  std::ranges::sort(seconds);
  // Of 1,000 sorted times this takes the one at index 990, and turns seconds into milliseconds.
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
  // anyone() is called twice, so the ticket and the robots usually belong to different players.
  const auto read = [&] { return Batch{anyone().ticket, {Call::Of(GetUserReadOnlyData{anyone().id, robotKeys})}}; };
  const auto logIn = [&] { return Batch{"", {Call::Of(LoginWithAndroidDeviceID{anyone().deviceId})}}; };
  const auto around = [&] {
    return Batch{anyone().ticket, {Call::Of(GetLeaderboardAroundPlayer{"ChampionshipElo", 25})}};
  };
  // The entries of a braced list are evaluated from left to right, so the three measurements run
  // one after another and never at the same time.
  return {{"reads_per_s", RequestsPerSecond(process.Port(), read)},
          {"logins_per_s", RequestsPerSecond(process.Port(), logIn)},
          {"around_player_p99_ms", SlowestPercentileMs(process.Port(), around)}};
}

void Server(benchmark::State& state) {
  Report(state, MeasureServer);
}
BENCHMARK(Server)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The game's server beside the bare one, each alone on one core, and, where CLANKFRAY_BENCH_SERVER names another
// clankfray-server (an older build), that one too, in the same run.
Figures MeasureReads() {
  const std::string database = DataDirectory::PathOf("bench.db");
  const std::string bareDatabase = DataDirectory::PathOf("bare.db");
  const std::vector<StoredPlayer> players = Populate(database);
  PopulateBare(bareDatabase, players);

  std::vector<std::pair<std::string, Program>> programs = {{"", GameServer(test::ServerProcess::ProgramPath())}};
  // Gets the prefix "other_", which keeps its figures apart from those of the present build, whose
  // prefix is empty.
  if (const char* other = std::getenv("CLANKFRAY_BENCH_SERVER")) programs.emplace_back("other_", GameServer(other));
  const bool countsInstructions = std::getenv("CLANKFRAY_BENCH_CALLGRIND") != nullptr;

  Figures figures;
  // Measured first, since the figures of the other programs are given as a share of it.
  const double bare = ReadsPerSecond(BareServer, bareDatabase, players);
  figures["bare_reads_per_s"] = bare;
  const double bareInstructions = countsInstructions ? InstructionsPerRead(BareServer, bareDatabase, players) : 0;
  if (countsInstructions) figures["bare_instructions_per_read"] = bareInstructions;
  for (const auto& [prefix, program] : programs) {
    const double reads = ReadsPerSecond(program, database, players);
    figures[prefix + "reads_per_s"] = reads;
    figures[prefix + "reads_of_bare"] = reads / bare;
    // Without callgrind bareInstructions is 0 and means nothing, so the part that uses it is
    // skipped.
    if (!countsInstructions) continue;
    const double instructions = InstructionsPerRead(program, database, players);
    figures[prefix + "instructions_per_read"] = instructions;
    // As reads per second would be, were the machine not shared: the bare server's instructions over the game's.
    figures[prefix + "instructions_of_bare"] = bareInstructions / instructions;
  }
  return figures;
}

void ServerReads(benchmark::State& state) {
  Report(state, MeasureReads);
}
BENCHMARK(ServerReads)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// A million devices, each with an account and nothing else, written straight into the game's tables and into the bare
// server's, each in one transaction. Returns the devices.
std::vector<std::string> PopulateAccounts(const std::string& database, const std::string& bareDatabase) {
  for (const std::string& path : {database, bareDatabase}) {
    // The side files go as well, as SQLite would take a write-ahead log left by an earlier run for
    // part of the new database.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  }
  Service(database).Prepare();
  std::vector<std::string> devices(kAccounts);
  std::vector<std::pair<std::string, PlayerId>> credentials(kAccounts);  // The hash of a device, and its player.
  std::vector<PlayerId> ids(kAccounts);
  for (int index = 0; index < kAccounts; ++index) {
    devices[index] = "Device" + std::to_string(index);
    // Sixteen hexadecimal digits, all different: index 0 gives 1000000000000000 and index 1 gives
    // 100000009E3779B9. A million steps add less than 2 to the power of 52, so the leading 1 stays
    // as it is.
    ids[index] = fmt::format("{:016X}", 0x1000'0000'0000'0000ULL + 0x9E37'79B9ULL * static_cast<unsigned>(index));
    credentials[index] = {HashSecret(devices[index]), ids[index]};
  }
  std::ranges::sort(ids);  // Each index is then filled from one end, as fast as it goes.
  // Pairs compare by their first part, so this is the order of the hashes, which the key of the
  // credentials goes by.
  std::ranges::sort(credentials);

  const auto fill = [&](const std::string& path, const char* schema, bool hasPlayers, const char* insertCredential) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const auto run = [&](const char* sql) {
      if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    };
    const auto step = [&](sqlite3_stmt* statement) {
      if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
      sqlite3_reset(statement);
    };
    // Trades the protection against crashes for speed: with no journal a fill that fails cannot be
    // rolled back, but the files are made anew at each call. A negative cache size is in KiB, here
    // about 1 GB.
    run("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -1000000");
    run(schema);
    run("BEGIN");
    sqlite3_stmt* player = nullptr;
    sqlite3_stmt* credential = nullptr;
    // The bare database has no players table. There the statement stays null, the loop below has
    // nothing to go through, and finalizing null does nothing.
    sqlite3_prepare_v2(db, "INSERT INTO players (id, first_login, last_login) VALUES (?, 0, 0)", -1, &player, nullptr);
    sqlite3_prepare_v2(db, insertCredential, -1, &credential, nullptr);
    // The conditional makes a copy of the ids that lives as long as the loop, so SQLITE_STATIC,
    // which has SQLite keep the pointer and not the text, holds for each step.
    for (const PlayerId& id : hasPlayers ? ids : std::vector<PlayerId>{}) {
      sqlite3_bind_text(player, 1, id.c_str(), -1, SQLITE_STATIC);
      step(player);
    }
    for (const auto& [hash, id] : credentials) {
      sqlite3_bind_int(credential, 1, static_cast<int>(ECredential::AndroidDevice));
      sqlite3_bind_text(credential, 2, hash.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(credential, 3, id.c_str(), -1, SQLITE_STATIC);
      step(credential);
    }
    sqlite3_finalize(player);
    sqlite3_finalize(credential);
    run("COMMIT");
    sqlite3_close(db);
  };
  // Prepare has already made the game's tables, so the schema here is a statement without effect.
  fill(database, "SELECT 1", true, "INSERT INTO credentials VALUES (?, ?, ?, 1)");
  fill(bareDatabase,
       "CREATE TABLE credentials (kind INTEGER NOT NULL, hash TEXT NOT NULL, player TEXT NOT NULL,"
       " PRIMARY KEY (kind, hash));"
       "CREATE TABLE tickets (player TEXT NOT NULL, slot INTEGER NOT NULL, hash TEXT NOT NULL,"
       " PRIMARY KEY (player, slot))",
       false, "INSERT INTO credentials VALUES (?, ?, ?)");
  return devices;
}

std::vector<std::string> BareSignIns(const std::string& database) {
  return {CLANKFRAY_BARE_SIGN_INS, database};
}

std::function<Batch()> RandomSignIns(const std::vector<std::string>& devices, unsigned seed) {
  auto random = std::make_shared<std::mt19937>(seed);
  return [&devices, random] {
    return Batch{"", {Call::Of(LoginWithAndroidDeviceID{devices[(*random)() % devices.size()]})}};
  };
}

// Each on a copy of the database as it was populated, so that each finds the same.
std::string CopyOf(const std::string& database) {
  const std::string copy = database + ".run";
  // copy_file fails when its target exists, so the copy of the run before is removed first. The
  // path is the same each time, so the server using the last copy must have stopped by then.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(copy + suffix);
  std::filesystem::copy_file(database, copy);
  return copy;
}

// Sign-ins per second on one core, after a first one that starts the season.
double SignInsPerSecond(const Program& program, const std::string& database, const std::vector<std::string>& devices) {
  const Launched server(program(CopyOf(database)));
  KeepToOneCore(server.Id());
  // Sent before the clock starts, and with another seed than the timed sign-ins.
  ExpectSuccess(test::Socket(server.Port()).Post(Encode(RandomSignIns(devices, 0)())));
  return RequestsPerSecond(server.Port(), RandomSignIns(devices, 1), kSignIns);
}

double InstructionsPerSignIn(const Program& program, const std::string& database,
                             const std::vector<std::string>& devices) {
  // Each run gets a fresh copy, so the first sign-in does its extra work in both and drops out of
  // the difference.
  const double fewer = InstructionsOfRun(program, CopyOf(database), RandomSignIns(devices, 2), kCountedReads);
  const double more = InstructionsOfRun(program, CopyOf(database), RandomSignIns(devices, 2), kMoreCountedReads);
  return (more - fewer) / (kMoreCountedReads - kCountedReads);
}

// The game's server beside the bare one on a million accounts, as MeasureReads has them.
Figures MeasureSignIns() {
  const std::string database = DataDirectory::PathOf("sign-ins.db");
  const std::string bareDatabase = DataDirectory::PathOf("bare-sign-ins.db");
  // Read before the accounts are made. The figure covers hashing, sorting and filling both
  // databases.
  const auto populating = std::chrono::steady_clock::now();
  const std::vector<std::string> devices = PopulateAccounts(database, bareDatabase);
  Figures figures{{"populate_s", std::chrono::duration<double>(std::chrono::steady_clock::now() - populating).count()}};

  std::vector<std::pair<std::string, Program>> programs = {{"", GameServer(test::ServerProcess::ProgramPath())}};
  if (const char* other = std::getenv("CLANKFRAY_BENCH_SERVER")) programs.emplace_back("other_", GameServer(other));
  const bool countsInstructions = std::getenv("CLANKFRAY_BENCH_CALLGRIND") != nullptr;

  const double bare = SignInsPerSecond(BareSignIns, bareDatabase, devices);
  figures["bare_sign_ins_per_s"] = bare;
  const double bareInstructions = countsInstructions ? InstructionsPerSignIn(BareSignIns, bareDatabase, devices) : 0;
  if (countsInstructions) figures["bare_instructions_per_sign_in"] = bareInstructions;
  for (const auto& [prefix, program] : programs) {
    const double signIns = SignInsPerSecond(program, database, devices);
    figures[prefix + "sign_ins_per_s"] = signIns;
    figures[prefix + "sign_ins_of_bare"] = signIns / bare;
    if (!countsInstructions) continue;
    const double instructions = InstructionsPerSignIn(program, database, devices);
    figures[prefix + "instructions_per_sign_in"] = instructions;
    // Turned round against the share above, so that more is better in both: 20,000 instructions
    // for the bare server and 50,000 for the game's give 0.4.
    figures[prefix + "instructions_of_bare"] = bareInstructions / instructions;
  }
  return figures;
}

void ServerSignIns(benchmark::State& state) {
  Report(state, MeasureSignIns);
}
BENCHMARK(ServerSignIns)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
