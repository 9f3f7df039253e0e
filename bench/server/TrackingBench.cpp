#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/base/Math.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"
#include "harness/ServerProcess.h"
#include "support/OwnProcess.h"

// Two real games fight each other over a real server, in real time and headless, the guest behind a proxy that can
// hold everything it passes on. Each game writes its robots' places every frame against the steady clock, which both
// share, and the guest's view of each robot is measured against where the host had it at the same moment.

namespace clank::bench {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using asio::use_awaitable;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr auto kFightTime = 30s;
/// The first half second after both games have started is left out: until the host's first stream comes in, the
/// guest's markers stand where its own robots began.
constexpr auto kSettling = 500ms;
constexpr auto kPatience = 240s;
/// The robot's body: a capsule 1 m wide and 2 m tall.
constexpr float kRobotHeight = 2;

// A TCP relay on loopback that holds each chunk it reads for the delay of the moment, each way, before passing it on,
// in the order read.
class DelayingProxy {
 public:
  explicit DelayingProxy(int upstream) : m_Upstream(upstream) {
    m_Acceptor.open(Tcp::v4());
    m_Acceptor.set_option(Tcp::acceptor::reuse_address(true));
    m_Acceptor.bind(Tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    m_Acceptor.listen();
    asio::co_spawn(m_Io, Accept(), asio::detached);
    m_Thread = std::jthread([this] { m_Io.run(); });
  }
  ~DelayingProxy() { m_Io.stop(); }
  DelayingProxy(const DelayingProxy&) = delete;
  DelayingProxy& operator=(const DelayingProxy&) = delete;

  int Port() const { return m_Acceptor.local_endpoint().port(); }
  void SetDelay(std::chrono::milliseconds delay) { m_Delay = delay; }

 private:
  struct Chunk {
    Clock::time_point due;
    std::string bytes;  // Empty: the other side has finished sending.
  };
  // One direction of one connection. Only the proxy's thread touches it.
  struct Way {
    std::shared_ptr<Tcp::socket> to;
    std::deque<Chunk> queue;
    bool isWriting = false;
  };

  asio::awaitable<void> Accept() {
    for (;;) {
      beast_error error;
      auto downstream = std::make_shared<Tcp::socket>(co_await m_Acceptor.async_accept(use_awaitable));
      downstream->set_option(Tcp::no_delay(true));
      auto upstream = std::make_shared<Tcp::socket>(m_Io);
      co_await upstream->async_connect(Tcp::endpoint(asio::ip::make_address("127.0.0.1"), m_Upstream),
                                       asio::redirect_error(use_awaitable, error));
      if (error) continue;
      upstream->set_option(Tcp::no_delay(true));
      asio::co_spawn(m_Io, Pump(downstream, upstream), asio::detached);
      asio::co_spawn(m_Io, Pump(upstream, downstream), asio::detached);
    }
  }

  asio::awaitable<void> Pump(std::shared_ptr<Tcp::socket> from, std::shared_ptr<Tcp::socket> to) {
    const auto way = std::make_shared<Way>(Way{.to = std::move(to)});
    std::array<char, 16 << 10> buffer{};
    beast_error error;
    while (!error) {
      const std::size_t read =
          co_await from->async_read_some(asio::buffer(buffer), asio::redirect_error(use_awaitable, error));
      const Clock::time_point due = Clock::now() + m_Delay.load();
      way->queue.push_back({due, error ? std::string() : std::string(buffer.data(), read)});
      if (!std::exchange(way->isWriting, true)) asio::co_spawn(m_Io, Drain(way), asio::detached);
    }
  }

  static asio::awaitable<void> Drain(std::shared_ptr<Way> way) {
    asio::steady_timer timer(co_await asio::this_coro::executor);
    beast_error error;
    while (!way->queue.empty()) {
      timer.expires_at(way->queue.front().due);
      co_await timer.async_wait(asio::redirect_error(use_awaitable, error));
      const std::string bytes = std::move(way->queue.front().bytes);
      way->queue.pop_front();
      if (bytes.empty()) {
        way->to->shutdown(Tcp::socket::shutdown_send, error);
        break;
      }
      co_await asio::async_write(*way->to, asio::buffer(bytes), asio::redirect_error(use_awaitable, error));
      if (error) break;
    }
    way->isWriting = false;
  }

  using beast_error = boost::system::error_code;
  int m_Upstream;
  asio::io_context m_Io;
  Tcp::acceptor m_Acceptor{m_Io};
  std::atomic<std::chrono::milliseconds> m_Delay{0ms};
  std::jthread m_Thread;
};

// A game played by the driver, its output kept in a file.
class Drive {
 public:
  Drive(const std::vector<std::string>& arguments, const std::string& output) : m_Output(output) {
    std::vector<char*> argv;
    std::vector<std::string> words{CLANKFRAY_DRIVE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int failure = posix_spawn(&m_Id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error(std::string("cannot start the driver: ") + std::strerror(failure));
  }
  ~Drive() {
    if (m_Id == 0) return;
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
  }
  Drive(const Drive&) = delete;
  Drive& operator=(const Drive&) = delete;

  /// Waits for it to end, and throws with its output when it failed or took too long.
  void Finish(Clock::time_point until) {
    int status = 0;
    while (waitpid(m_Id, &status, WNOHANG) == 0) {
      if (Clock::now() > until) {
        kill(m_Id, SIGKILL);
        waitpid(m_Id, &status, 0);
        m_Id = 0;
        throw std::runtime_error("a game took too long:\n" + ReadFile(m_Output).value_or(""));
      }
      std::this_thread::sleep_for(50ms);
    }
    m_Id = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw std::runtime_error("a game failed:\n" + ReadFile(m_Output).value_or(""));
    }
  }

 private:
  pid_t m_Id = 0;
  std::string m_Output;
};

void WriteFile(const std::string& path, std::string_view text) {
  std::ofstream(path) << text;
}

float Length(const Vec3& vector) {
  return std::sqrt((vector.x * vector.x) + (vector.y * vector.y) + (vector.z * vector.z));
}

struct Sample {
  std::int64_t microseconds = 0;
  int ownIndex = 0;
  int otherIndex = 0;
  Vec3 own{0};
  Vec3 other{0};
  /// Where the stream has put them: on the guest, the markers that follow it.
  Vec3 ownMarker{0};
  Vec3 otherMarker{0};
};

std::vector<Sample> ReadTrace(const std::string& path) {
  std::vector<Sample> samples;
  std::ifstream lines(path);
  for (Sample sample; lines >> sample.microseconds >> sample.ownIndex >> sample.otherIndex >> sample.own.x >>
                      sample.own.y >> sample.own.z >> sample.other.x >> sample.other.y >> sample.other.z >>
                      sample.ownMarker.x >> sample.ownMarker.y >> sample.ownMarker.z >> sample.otherMarker.x >>
                      sample.otherMarker.y >> sample.otherMarker.z;) {
    samples.push_back(sample);
  }
  return samples;
}

struct Errors {
  std::vector<float> hostRobot;
  std::vector<float> guestRobot;
  /// The same for the markers, which follow the stream alone.
  std::vector<float> hostMarker;
  std::vector<float> guestMarker;
};

// Each guest frame against the host's place for the same moment, between the host's frames on either side of it.
// Frames in which the two games have different robots out (a switch on its way) are left out.
Errors Compare(const std::vector<Sample>& host, const std::vector<Sample>& guest) {
  Errors errors;
  if (host.size() < 2 || guest.empty()) return errors;
  const std::int64_t from = std::max(host.front().microseconds, guest.front().microseconds) +
                            std::chrono::duration_cast<std::chrono::microseconds>(kSettling).count();
  auto after = host.begin();
  for (const Sample& seen : guest) {
    if (seen.microseconds < from) continue;
    while (after != host.end() && after->microseconds <= seen.microseconds) ++after;
    if (after == host.end()) break;
    const Sample& next = *after;
    const Sample& last = *std::prev(after);
    const bool isSameRobots = last.ownIndex == next.ownIndex && last.otherIndex == next.otherIndex &&
                              last.ownIndex == seen.otherIndex && last.otherIndex == seen.ownIndex;
    if (!isSameRobots) continue;
    const float share = static_cast<float>(seen.microseconds - last.microseconds) /
                        static_cast<float>(next.microseconds - last.microseconds);
    const Vec3 hostRobot = Lerp(last.own, next.own, share);
    const Vec3 guestRobot = Lerp(last.other, next.other, share);
    errors.hostRobot.push_back(Length(seen.other - hostRobot));
    errors.guestRobot.push_back(Length(seen.own - guestRobot));
    errors.hostMarker.push_back(Length(seen.otherMarker - hostRobot));
    errors.guestMarker.push_back(Length(seen.ownMarker - guestRobot));
  }
  return errors;
}

// How late the guest's marker of the host's robot follows it: the shift of the host's trace, in steps of 5 ms up to
// half a second, that brings the two closest on average.
double StreamLagMilliseconds(const std::vector<Sample>& host, const std::vector<Sample>& guest) {
  double bestError = std::numeric_limits<double>::infinity();
  int bestLag = 0;
  for (int lag = 0; lag <= 500; lag += 5) {
    std::vector<Sample> shifted = guest;
    for (Sample& seen : shifted) {
      seen.microseconds -= std::int64_t{lag} * 1000;
      seen.own = seen.ownMarker;
      seen.other = seen.otherMarker;
    }
    const std::vector<float> errors = Compare(host, shifted).hostRobot;
    if (errors.empty()) continue;
    double sum = 0;
    for (const float error : errors) sum += error;
    if (sum / static_cast<double>(errors.size()) < bestError) {
      bestError = sum / static_cast<double>(errors.size());
      bestLag = lag;
    }
  }
  return bestLag;
}

void Summarise(std::vector<float> errors, const std::string& prefix, Figures& figures) {
  if (errors.empty()) {
    figures[prefix + "samples"] = 0;
    return;
  }
  std::ranges::sort(errors);
  double sum = 0;
  for (const float error : errors) sum += error;
  figures[prefix + "mean_m"] = sum / static_cast<double>(errors.size());
  figures[prefix + "p99_m"] = errors[errors.size() * 99 / 100];
  figures[prefix + "max_m"] = errors.back();
  figures[prefix + "p99_of_height"] = errors[errors.size() * 99 / 100] / kRobotHeight;
}

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += fmt::format("{}\n", line);
  return text;
}

// Both press a boost now and then, each on a beat of its own, for the fight time; then they leave.
std::string Boosts(float firstWait, float beat) {
  constexpr std::array kKeys{"Up", "Right", "Left", "Up", "Left", "Right", "Right", "Left"};
  std::string text;
  float at = firstWait;
  text += fmt::format("wait {}\n", firstWait);
  for (int press = 0; at + beat < std::chrono::duration<float>(kFightTime).count(); ++press, at += beat) {
    text += fmt::format("key {}\nwait {}\n", kKeys[press % kKeys.size()], beat);
  }
  return text;
}

Figures Measure() {
  // CLANKFRAY_TRACKING_DIR keeps the games' data, output and traces there.
  const char* kept = std::getenv("CLANKFRAY_TRACKING_DIR");
  const std::string work = kept ? kept : DataDirectory::PathOf("tracking");
  std::filesystem::create_directories(work);
  const test::ServerProcess server(work + "/server.db");
  DelayingProxy proxy(server.Port());
  const std::string& direct = server.Url();
  const std::string delayed = fmt::format("http://127.0.0.1:{}", proxy.Port());
  const auto until = [] { return Clock::now() + kPatience; };

  // The host plays on the server itself, the guest through the proxy, so that its profile is the same for both runs.
  const auto play = [&](const std::string& device, const std::string& script, std::vector<std::string> flags) {
    const std::string scriptPath = fmt::format("{}/{}.drive", work, device);
    WriteFile(scriptPath, script);
    const std::string& url = device == "a" ? direct : delayed;
    std::vector<std::string> arguments{scriptPath, "--server", url, "--data-dir", work + "/" + device};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    return std::make_unique<Drive>(arguments, fmt::format("{}/{}.out", work, device));
  };

  const std::string profiles = std::string(CLANKFRAY_FIXTURES) + "/profiles/";
  const std::string brawler = ReadFile(profiles + "ug-brawler.json").value();
  const auto named = [&](const std::string& name) {
    std::string profile = brawler;
    profile.replace(profile.find("\"Brawler\""), 9, '"' + name + '"');
    const std::string path = fmt::format("{}/{}.json", work, name);
    WriteFile(path, profile);
    return path;
  };
  const std::string openFriends =
      Lines({"wait-for MainMenu/friends", "wait 2", "tap MainMenu/friends", "wait-for FriendScreen/page"});

  // B comes once, so that the server knows the name; A asks B, and B accepts.
  play("b", Lines({"wait-for MainMenu/friends", "wait 2"}), {"--profile", named("Gadget")})->Finish(until());
  play("a",
       openFriends + Lines({"tap FriendScreen/searchBox", "type \"Gadget\"", "key Enter", "wait-for FriendScreen/add",
                            "tap FriendScreen/add", "wait-for FriendScreen/requestSent"}),
       {"--profile", named("Anvil")})
      ->Finish(until());
  play("b",
       openFriends + Lines({"wait-for FriendScreen/friendInvite/confirm", "tap FriendScreen/friendInvite/confirm"}), {})
      ->Finish(until());

  Figures figures;
  for (const int delay : {0, 100}) {
    proxy.SetDelay(std::chrono::milliseconds(delay));
    const std::string hostTrace = fmt::format("{}/host-{}.trace", work, delay);
    const std::string guestTrace = fmt::format("{}/guest-{}.trace", work, delay);
    // The friend screen asks who is online when it opens, so the host opens it once the guest is about.
    const std::string guestIsAbout = fmt::format("{}/guest-{}.about", work, delay);
    const std::unique_ptr<Drive> host =
        play("a",
             "wait-file " + guestIsAbout + " 120\n" + openFriends +
                 Lines({"wait-for FriendScreen/row0/online 60", "tap FriendScreen/row0/fight",
                        "wait-for OnlineArena/ready 120", "trace " + hostTrace, "tap OnlineArena/ready"}) +
                 Boosts(1.5f, 2.5f) + "quit\n",
             {"--real-time"});
    const std::unique_ptr<Drive> guest =
        play("b",
             Lines({"wait-for MainMenu/friends 60", "wait 3", "mark " + guestIsAbout,
                    "wait-for receivedInvite/confirm 120", "tap receivedInvite/confirm",
                    "wait-for OnlineArena/ready 120", "trace " + guestTrace, "tap OnlineArena/ready"}) +
                 Boosts(2.7f, 3.1f) + "quit\n",
             {"--real-time"});
    host->Finish(until());
    guest->Finish(until());

    const std::vector<Sample> hostSamples = ReadTrace(hostTrace);
    const std::vector<Sample> guestSamples = ReadTrace(guestTrace);
    const Errors errors = Compare(hostSamples, guestSamples);
    const std::string prefix = fmt::format("delay_{}ms_", delay);
    figures[prefix + "samples"] = static_cast<double>(errors.hostRobot.size());
    Summarise(errors.hostRobot, prefix + "host_robot_", figures);
    Summarise(errors.guestRobot, prefix + "guest_robot_", figures);
    Summarise(errors.hostMarker, prefix + "host_marker_", figures);
    Summarise(errors.guestMarker, prefix + "guest_marker_", figures);
    figures[prefix + "stream_lag_ms"] = StreamLagMilliseconds(hostSamples, guestSamples);
  }
  return figures;
}

void OnlineTracking(benchmark::State& state) {
  Report(state, Measure);
}
BENCHMARK(OnlineTracking)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
