/*
 * Loads one or two server processes over real websockets, driven by coroutines in this process,
 * and turns what comes back into named figures. Clients opens a socket and hands it out as a Held;
 * Hold then reads it until it ends, while Write and Drain send on it, all on the one thread that
 * runs its io_context. In the message tests the load feeds itself: an arriving frame makes the
 * callback send the next, until an atomic flag is cleared. Accounts lie in pairs, so index ^ 1 is
 * the friend of index. The order matters: raise the file limit, start the servers, pin them, make
 * the clients, and close the sockets before the locals their callbacks use are gone.
 */
#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/storage/DataDirectory.h"
#include "harness/ServerProcess.h"
#include "protocol/realtime/Frames.h"
#include "server/api/Service.h"
#include "server/realtime/Bus.h"
#include "server/storage/Friends.h"
#include "support/OwnProcess.h"

// Holds many chat users and relay rooms against one server on one core: how many connect, how many private messages
// it carries in a second, and how late the host's stream reaches the guest as the rooms grow in number. Then two
// servers over one PostgreSQL, each on a core of its own: how many private messages a second cross between them.

namespace clank::bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::use_awaitable;
using Tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Socket = websocket::stream<beast::tcp_stream>;

constexpr int kChatUsers = 19'000;  // Within the machine's 20,000 open files a process, on either side.
// A room takes accounts 2 * room and 2 * room + 1, so 2,000 rooms need 4,000 accounts, and
// kChatUsers must not fall below twice this number.
constexpr int kMostRooms = 2'000;
// Frames a second from each host. The period is 1000 / 20 = 50 whole milliseconds, so a rate that
// does not divide 1000 would be rounded.
constexpr int kStreamRate = 20;
constexpr auto kStreamTime = 5s;
constexpr auto kMessageTime = 5s;
constexpr auto kKeepAlive = 2s;  // As the game sends it.
// Each thread runs an io_context of its own, which is why a Held needs no lock.
constexpr int kClientThreads = 2;
// The number of coroutines that open sockets side by side. MeasureNodes also halves it to deal out
// pairs, so it has to stay even.
constexpr int kConnectingAtOnce = 256;

struct Account {
  std::string id;
  std::string ticket;
};

// Pairs of confirmed friends: 0 and 1, 2 and 3, and so on.
std::vector<Account> Populate(const std::string& database, int count) {
  std::vector<Account> accounts;
  server::Service(database).Transact(server::EAccess::Write, server::SystemTime(), [&](server::Context& context) {
    // Starting from empty lets this step run more than once: a second run would otherwise append
    // to the first one's accounts and upset the pairing by index.
    accounts.clear();
    for (int index = 0; index < count; ++index) {
      const std::string id = context.accounts.Create(context.calendar.Now());
      accounts.push_back({id, context.accounts.LogIn(id, context.calendar.Now())});
      // At an odd index both of the pair exist. Friendship is stored once from either side, so
      // index 1 writes 0 to 1 and 1 to 0.
      if (index % 2 == 1) {
        server::Friends(context.database, accounts[index - 1].id).Set(id, server::FriendTag::kConfirmed);
        server::Friends(context.database, id).Set(accounts[index - 1].id, server::FriendTag::kConfirmed);
      }
    }
  });
  return accounts;
}

// Gives the server one of the CPUs that the calling thread may use and takes that CPU from the
// caller. Threads made later inherit the narrowed mask, so this must come before a Clients is
// made. fromLast passes over that many allowed CPUs from the top: with 0 to 7 allowed, 0 picks 7
// and 1 picks 6.
void KeepToOneCore(pid_t server, int fromLast = 0) {
  cpu_set_t ours;
  sched_getaffinity(0, sizeof ours, &ours);
  int core = CPU_SETSIZE - 1;
  while (!CPU_ISSET(core, &ours) || fromLast-- > 0) --core;
  cpu_set_t theirs{};
  CPU_SET(core, &theirs);
  // Affinity belongs to a thread and not to a process, so each thread listed under task is set by
  // itself. Threads that these start later inherit it.
  for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(server) + "/task")) {
    sched_setaffinity(std::stoi(thread.path().filename()), sizeof theirs, &theirs);
  }
  CPU_CLR(core, &ours);
  // On a machine with a single allowed CPU nothing would be left, so the mask stays as it was and
  // the clients share the CPU with the server.
  if (CPU_COUNT(&ours) > 0) sched_setaffinity(0, sizeof ours, &ours);
}

// Resident memory, or 0 when the process has no such line to read. The kernel gives it in kB:
// "VmRSS:  204800 kB" loses its six-letter label, stod skips the blanks and stops before the unit,
// and 204800 / 1024 gives 200.
double ServerMegabytes(pid_t server) {
  std::ifstream status("/proc/" + std::to_string(server) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Time on the steady clock, whose start means nothing by itself. Sender and receiver are both in
// this process, so the difference of two such values is a true delay.
std::int64_t Microseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// A connected socket, and what waits to be written to it. Only the thread of its executor touches it.
struct Held {
  explicit Held(Socket opened) : socket(std::move(opened)) {}
  Socket socket;
  std::deque<std::string> queue;
  // True from the moment Write starts a Drain until that Drain has emptied the queue. A websocket
  // stream allows one write at a time, and this flag keeps it so.
  bool isWriting = false;
};

// Writes the queue out in order, then lets go of the flag. The parameter shares ownership, so the
// socket outlives the write even if its reader has ended.
asio::awaitable<void> Drain(std::shared_ptr<Held> held) {
  beast::error_code error;
  while (!held->queue.empty() && !error) {
    // Text or binary is a setting of the stream and not of one message, so it is chosen anew
    // before each frame.
    held->socket.binary(protocol::IsStreamFrame(held->queue.front()));
    co_await held->socket.async_write(asio::buffer(held->queue.front()), asio::redirect_error(use_awaitable, error));
    // The frame leaves the queue after the write, since the buffer points into it. New frames may
    // be added meanwhile: push_back on a deque does not move the elements already there.
    held->queue.pop_front();
  }
  // After an error the rest cannot be sent. Dropping it keeps the queue from growing, and a later
  // Write simply starts a Drain that fails in the same way.
  held->queue.clear();
  held->isWriting = false;
}

// Must run on the thread of the socket's executor, as neither the queue nor the flag is guarded.
// Other threads post to that executor first.
void Write(const std::shared_ptr<Held>& held, std::string frame) {
  held->queue.push_back(std::move(frame));
  if (held->isWriting) return;
  // Set here and not in Drain, so that a second Write before the coroutine has begun adds to the
  // queue without starting another.
  held->isWriting = true;
  asio::co_spawn(held->socket.get_executor(), Drain(held), asio::detached);
}

// Many clients over a few threads.
class Clients {
 public:
  explicit Clients(int port) : m_Port(port) {
    for (int index = 0; index < kClientThreads; ++index) {
      // The guard gives run() something to wait for. Without it the thread would return at once,
      // as no coroutine has been spawned yet.
      m_Work.emplace_back(m_Io[index].get_executor());
      m_Threads.emplace_back([this, index] { m_Io[index].run(); });
    }
  }
  ~Clients() {
    // run() returns after this, and the threads can be joined. Coroutines still waiting are not
    // resumed; they are destroyed with their io_context.
    for (asio::io_context& io : m_Io) io.stop();
  }

  // Hands the contexts out in turn. The counter is atomic because callers may be on different
  // threads.
  asio::io_context& NextIo() { return m_Io[m_Next++ % kClientThreads]; }

  // A socket that has connected with the ticket, or nothing.
  asio::awaitable<std::shared_ptr<Held>> Open(std::string_view path, const Account& account) {
    // The socket is bound to the executor of the awaiting coroutine, so whoever awaits Open also
    // decides which thread the Held belongs to.
    Socket socket(co_await asio::this_coro::executor);
    beast::error_code error;
    co_await beast::get_lowest_layer(socket).async_connect(Tcp::endpoint(asio::ip::make_address("127.0.0.1"), m_Port),
                                                           asio::redirect_error(use_awaitable, error));
    if (!error) {
      co_await socket.async_handshake("127.0.0.1", std::string(path), asio::redirect_error(use_awaitable, error));
    }
    // Covers a failed connection as well as a failed handshake, since the handshake is tried only
    // when the connection stands.
    if (error) co_return nullptr;
    protocol::RealtimeFrame connect{.op = "connect", .ticket = account.ticket};
    connect.version = protocol::kRelayGameVersion;
    // The encoded string is a temporary, but it lives to the end of the full expression and so
    // until the awaited write is done.
    co_await socket.async_write(asio::buffer(protocol::Encode(connect)), asio::redirect_error(use_awaitable, error));
    beast::flat_buffer buffer;
    // The first frame back is the answer to the connect. It is consumed here, and Hold will not
    // see it.
    co_await socket.async_read(buffer, asio::redirect_error(use_awaitable, error));
    if (error || beast::buffers_to_string(buffer.data()).find(R"("op":"refused")") != std::string::npos) {
      co_return nullptr;
    }
    co_return std::make_shared<Held>(std::move(socket));
  }

 private:
  int m_Port;
  std::array<asio::io_context, kClientThreads> m_Io;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> m_Work;
  // Declared after the contexts and guards so that it is destroyed before them: a jthread joins
  // when destroyed, and its thread must not outlast the io_context that it runs.
  std::vector<std::jthread> m_Threads;
  std::atomic<int> m_Next = 0;
};

// Reads until the socket ends, keeping it alive as a game would and telling each frame.
asio::awaitable<void> Hold(std::shared_ptr<Held> held, std::function<void(std::string_view)> onFrame) {
  // The Held is a parameter and not a capture, because a parameter is kept in the coroutine's own
  // frame, while this lambda goes when Hold ends and the timer may still be waiting.
  auto keepAlive = [](std::shared_ptr<Held> alive) -> asio::awaitable<void> {
    asio::steady_timer timer(co_await asio::this_coro::executor);
    while (alive->socket.is_open()) {
      timer.expires_after(kKeepAlive);
      co_await timer.async_wait(use_awaitable);
      // The socket may have closed during the wait. The write then fails, the loop ends, and the
      // Held is let go up to 2 s after the close.
      Write(alive, std::string(protocol::kPingFrame));
    }
  };
  asio::co_spawn(co_await asio::this_coro::executor, keepAlive(held), asio::detached);
  beast::flat_buffer buffer;
  beast::error_code error;
  while (!error) {
    co_await held->socket.async_read(buffer, asio::redirect_error(use_awaitable, error));
    // The view points into the buffer, which is emptied right after, so onFrame must copy whatever
    // it wants to keep.
    if (!error) onFrame(std::string_view(static_cast<const char*>(buffer.data().data()), buffer.size()));
    buffer.consume(buffer.size());
  }
}

void Close(const std::shared_ptr<Held>& held) {
  // Posted because the socket belongs to its executor's thread. The connection is cut without a
  // websocket closing handshake; the pending read in Hold then fails and ends it.
  asio::post(held->socket.get_executor(), [held] { beast::get_lowest_layer(held->socket).socket().close(); });
}

// Streams from as many hosts to their guests, and gives the delays of what arrived in the stream time, sorted.
std::vector<double> StreamDelays(Clients& clients, const std::vector<Account>& accounts, int rooms, int& ready) {
  std::mutex mutex;
  std::vector<double> delays;
  // A room counts in entered once its stream can begin, and in ended when it fails to open or has
  // stopped. Until isStreaming is cleared no room that entered has ended, so the two together
  // count each room once.
  std::atomic<int> entered = 0;
  std::atomic<bool> isStreaming = true;
  std::atomic<int> ended = 0;
  for (int room = 0; room < rooms; ++room) {
    asio::co_spawn(
        clients.NextIo(),
        [&, room]() -> asio::awaitable<void> {
          const Account& host = accounts[2 * room];
          const Account& guest = accounts[2 * room + 1];
          const std::shared_ptr<Held> hosting = co_await clients.Open(protocol::kRelayPath, host);
          const std::shared_ptr<Held> guesting = co_await clients.Open(protocol::kRelayPath, guest);
          beast::error_code error;
          beast::flat_buffer buffer;
          // The reads of the opening steps run one after another, so they can share one buffer and
          // one error. Their content is thrown away: only the order of arrival matters here.
          const auto read = [&](Held& held) -> asio::awaitable<void> {
            co_await held.socket.async_read(buffer, asio::redirect_error(use_awaitable, error));
            buffer.consume(buffer.size());
          };
          if (hosting && guesting) {
            Write(hosting, protocol::Encode({.op = "create", .user = guest.id, .name = host.id}));
            co_await read(*hosting);  // created
            co_await read(*hosting);  // joined
            Write(guesting, protocol::Encode({.op = "join", .name = host.id}));
            co_await read(*guesting);  // joined
            co_await read(*hosting);   // the guest entered
          }
          if (!hosting || !guesting || error) {
            ++ended;
            co_return;
          }
          ++entered;
          asio::co_spawn(co_await asio::this_coro::executor,
                         Hold(guesting,
                              [&](std::string_view frame) {
                                const std::optional<protocol::StreamFrame> stream = protocol::DecodeStream(frame);
                                if (!stream) return;
                                // Puts the two halves of the send time together again. The low
                                // half goes through an unsigned type so that its sign does not
                                // spread: a time of 3,000,000,000 travels as 0 and -1,294,967,296,
                                // and the cast turns the latter back into 3,000,000,000.
                                const std::int64_t sentAt = (static_cast<std::int64_t>(stream->numbers[0]) << 32) |
                                                            static_cast<std::uint32_t>(stream->numbers[1]);
                                // Guests are spread over the client threads, and the measuring
                                // thread reads the list too.
                                const std::lock_guard lock(mutex);
                                delays.push_back(static_cast<double>(Microseconds() - sentAt) / 1000);
                              }),
                         asio::detached);
          // The host's incoming frames are of no interest, but they have to be read and the socket
          // needs its pings.
          asio::co_spawn(co_await asio::this_coro::executor, Hold(hosting, [](std::string_view) {}), asio::detached);
          asio::steady_timer timer(co_await asio::this_coro::executor);
          constexpr auto kPeriod = std::chrono::milliseconds(1000 / kStreamRate);
          // Spreads the rooms over the 50 ms period instead of having them all send at once: room
          // 73 begins 23 ms in.
          auto next = Clock::now() + std::chrono::milliseconds(room % kPeriod.count());
          while (isStreaming) {
            timer.expires_at(next);
            co_await timer.async_wait(use_awaitable);
            // Steps from the planned time and not from the present one, so a late wake-up does not
            // lower the rate. A host that has fallen behind sends its missed frames at once.
            next += kPeriod;
            // Taken before the frame is queued, so time spent waiting in the Held counts as delay
            // as well.
            const std::int64_t now = Microseconds();
            protocol::StreamFrame stream{.view = "arena", .first = {1.5F, 0, 2}, .second = {-3, 0, 2}};
            stream.numbers = {static_cast<std::int32_t>(now >> 32), static_cast<std::int32_t>(now & 0xFFFFFFFF), 90,
                              1000};
            Write(hosting, protocol::EncodeStream(stream));
          }
          Close(hosting);
          Close(guesting);
          ++ended;
        },
        asio::detached);
  }
  const auto until = Clock::now() + 60s;
  while (entered + ended < rooms && Clock::now() < until) std::this_thread::sleep_for(10ms);
  // Lets the streams settle. What arrived until now is then dropped, and the figures cover the
  // stream time alone.
  std::this_thread::sleep_for(1s);
  {
    const std::lock_guard lock(mutex);
    delays.clear();
  }
  std::this_thread::sleep_for(kStreamTime);
  std::vector<double> measured;
  {
    const std::lock_guard lock(mutex);
    measured = delays;
  }
  // The rooms see this at their next tick, close both sockets and count themselves as ended.
  isStreaming = false;
  while (ended < rooms && Clock::now() < until + 30s) std::this_thread::sleep_for(10ms);
  // The guests' callbacks write to locals of this function, and the ping loops wake only every 2
  // s. The pause gives them time to finish before the return.
  std::this_thread::sleep_for(2s);
  ready = entered;
  std::ranges::sort(measured);
  return measured;
}

Figures Measure() {
  // Lifts the soft limit on open files to the hard one. It comes before the server is started,
  // because a child process inherits its limits.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const std::string database = DataDirectory::PathOf("realtime.db");
  const std::vector<Account> accounts = Populate(database, kChatUsers);
  // All clients come from one loopback address, so the limit per address has to be as high as the
  // one for the whole server.
  const test::ServerProcess process(
      database, {"--max-connections", "100000", "--max-connections-per-address", "100000", "--timeout", "60"});
  KeepToOneCore(process.Id());
  Clients clients(process.Port());
  Figures figures;

  // Chat users, connected a few hundred at a time, each keeping itself alive as the game does.
  // Only the clients' own steps keep a socket, so that it ends with its thread.
  std::vector<std::weak_ptr<Held>> chats(accounts.size());
  std::atomic<int> connected = 0;
  std::atomic<bool> isSending = false;
  std::atomic<long> delivered = 0;
  // The first 2,000 accounts, which are both members of 1,000 pairs, so each sender also receives
  // what its friend sends.
  constexpr int kSenders = 2000;
  // Each sender sends again when its own message comes back.
  const auto onFrame = [&](int index) {
    return [&, index](std::string_view frame) {
      // Clearing the flag ends the load by itself: whoever would have sent next returns here
      // instead.
      if (!isSending || frame.find(R"("op":"private")") == std::string_view::npos) return;
      ++delivered;
      if (frame.find(R"("user":")" + accounts[index].id + '"') == std::string_view::npos) return;
      if (const std::shared_ptr<Held> held = chats[index].lock()) {
        Write(held, protocol::Encode({.op = "private", .user = accounts[index ^ 1].id, .text = "fight?"}));
      }
    };
  };
  const double connectSeconds = SecondsTaken([&] {
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    for (int lane = 0; lane < kConnectingAtOnce; ++lane) {
      asio::co_spawn(
          clients.NextIo(),
          [&]() -> asio::awaitable<void> {
            // The lanes draw from one shared counter, so a slow connection holds up its own lane
            // and no other.
            for (int index = next++; index < std::ssize(accounts); index = next++) {
              std::shared_ptr<Held> held = co_await clients.Open(protocol::kChatPath, accounts[index]);
              if (!held) continue;
              chats[index] = held;
              ++connected;
              // Spawned on the lane's own executor, which is also the socket's, so that reading
              // and writing stay on one thread.
              asio::co_spawn(co_await asio::this_coro::executor, Hold(held, onFrame(index)), asio::detached);
            }
            // The last use a lane makes of the locals next and done. The wait below therefore has
            // to see all lanes through before they go out of scope.
            ++done;
          },
          asio::detached);
    }
    while (done < kConnectingAtOnce) std::this_thread::sleep_for(10ms);
  });
  figures["chat_users"] = connected;
  figures["chat_connect_s"] = connectSeconds;
  std::this_thread::sleep_for(3s);
  figures["chat_server_mb"] = ServerMegabytes(process.Id());

  // Private messages between friends, each of the senders with one on its way at a time.
  isSending = true;
  for (int index = 0; index < kSenders; ++index) {
    const std::shared_ptr<Held> held = chats[index].lock();
    // A pair with one side missing is left out.
    if (!held || chats[index ^ 1].expired()) continue;
    asio::post(held->socket.get_executor(), [&, held, index] {
      Write(held, protocol::Encode({.op = "private", .user = accounts[index ^ 1].id, .text = "fight?"}));
    });
  }
  // The messages are already flowing by now, so the figure is a difference between two readings,
  // divided by the time the sleep really took.
  const long before = delivered;
  const double seconds = SecondsTaken([] { std::this_thread::sleep_for(kMessageTime); });
  // Each message arrives twice: at the friend, and back at the sender.
  figures["private_messages_per_s"] = static_cast<double>(delivered - before) / 2 / seconds;
  isSending = false;
  std::this_thread::sleep_for(1s);
  for (const std::weak_ptr<Held>& chat : chats) {
    if (const std::shared_ptr<Held> held = chat.lock()) Close(held);
  }
  // Gives the readers and ping loops time to let go of their sockets, so that the old connections
  // do not weigh on the rooms.
  std::this_thread::sleep_for(3s);

  // Runs 250, 500, 1,000 and 2,000 rooms. At 20 frames a second these would carry 5,000, 10,000,
  // 20,000 and 40,000 streams a second if none were lost.
  for (int rooms = 250; rooms <= kMostRooms; rooms *= 2) {
    int ready = 0;
    const std::vector<double> delays = StreamDelays(clients, accounts, rooms, ready);
    const std::string prefix = "rooms_" + std::to_string(rooms) + "_";
    figures[prefix + "ready"] = ready;
    figures[prefix + "streams_per_s"] =
        static_cast<double>(delays.size()) / std::chrono::duration<double>(kStreamTime).count();
    // The list is sorted, so with 1,000 delays this is the one at index 990. -1 marks a run in
    // which nothing arrived.
    figures[prefix + "p99_ms"] = delays.empty() ? -1 : delays[delays.size() * 99 / 100];
  }
  return figures;
}

void Realtime(benchmark::State& state) {
  Report(state, Measure);
}
BENCHMARK(Realtime)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

constexpr auto kNodeMessageTime = 10s;

// A throw-away PostgreSQL on loopback, for as long as this lives.
class ThrowAwayPostgres {
 public:
  ThrowAwayPostgres() : m_State(DataDirectory::PathOf("bench-postgres")) {
    // The start step leaves the server's URL in the state file, and the next line reads it back.
    // The stop step gets the same path.
    Script("start");
    std::ifstream(m_State) >> m_Url;
  }
  ~ThrowAwayPostgres() { Script("stop"); }
  // A copy would stop the same PostgreSQL a second time.
  ThrowAwayPostgres(const ThrowAwayPostgres&) = delete;
  ThrowAwayPostgres& operator=(const ThrowAwayPostgres&) = delete;

  const std::string& Url() const { return m_Url; }

 private:
  void Script(const char* step) const {
    const std::string command = std::string(CLANKFRAY_TEST_POSTGRES) + ' ' + step + " '" + m_State + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("PostgreSQL did not " + std::string(step));
  }

  std::string m_State;
  std::string m_Url;
};

// The bus alone, between two nodes of one process: messages of a private message's size, sent as fast as they go.
double BusMessagesPerSecond(const std::string& database) {
  constexpr int kMessages = 100'000;
  // Declared before the listener, whose callback counts in it, and so destroyed after it.
  std::atomic<int> received = 0;
  const server::RealtimeBus listener(database, "bench-listener", "-", [&](std::string_view) { ++received; });
  server::RealtimeBus sender(database, "bench-sender", "-", [](std::string_view) {});
  const std::string message =
      R"({"kind":"private","from":"0123456789ABCDEF","to":"FEDCBA9876543210","hex":")" + std::string(64, 'a') + R"("})";
  const auto until = Clock::now() + 60s;
  const double seconds = SecondsTaken([&] {
    for (int index = 0; index < kMessages; ++index) sender.Publish(message);
    while (received < kMessages && Clock::now() < until) std::this_thread::sleep_for(1ms);
  });
  // Divides what really arrived, so a run cut off after 60 s still gives a true rate. The time
  // goes from the first publish to the last arrival.
  return received / seconds;
}

// Pairs of friends, one of each on either server, who answer each message as it comes: as many cross the bus at
// once as there are pairs, and each message's delay is from its sending to its arrival on the other server.
Figures MeasureNodes(int pairs, bool isSplit) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  // Declared first so that it is destroyed last, after the servers and clients that depend on it.
  const ThrowAwayPostgres postgres;
  const std::string database = postgres.Url() + "/postgres";
  server::Service(database).Prepare();
  Figures figures;
  // Of the registered runs only the one with 2,000 split pairs gets here, so the bus is measured
  // once, and before the two servers are started.
  if (pairs > 1'000 && isSplit) figures["nodes_bus_messages_per_s"] = BusMessagesPerSecond(database);
  const std::vector<Account> accounts = Populate(database, 2 * pairs);
  const std::vector<std::string> flags = {
      "--max-connections", "100000", "--max-connections-per-address", "100000", "--timeout", "60", "--threads", "1"};
  const test::ServerProcess one(database, flags);
  const test::ServerProcess two(database, flags);
  KeepToOneCore(one.Id());
  // The call before has already taken its CPU out of this thread's mask, and the 1 is counted
  // within what remains: of 0 to 7, the first server gets 7 and this one gets 5.
  KeepToOneCore(two.Id(), 1);
  Clients toOne(one.Port());
  Clients toTwo(two.Port());

  std::vector<std::weak_ptr<Held>> chats(accounts.size());
  std::atomic<int> connected = 0;
  std::atomic<bool> isSending = false;
  std::atomic<long> delivered = 0;
  std::mutex mutex;
  std::vector<double> delays;
  // The text carries the send time, from which the receiver works out the delay. It touches the
  // sender's own Held, so it must run on that socket's thread.
  const auto send = [&](int index) {
    if (const std::shared_ptr<Held> held = chats[index].lock()) {
      Write(held, protocol::Encode(
                      {.op = "private", .user = accounts[index ^ 1].id, .text = std::to_string(Microseconds())}));
    }
  };
  // A message from the friend is answered at once; the echo of one's own is passed over.
  const auto onFrame = [&](int index) {
    return [&, index](std::string_view frame) {
      if (!isSending || frame.find(R"("op":"private")") == std::string_view::npos) return;
      const std::optional<protocol::RealtimeFrame> message = protocol::DecodeRealtime(frame);
      // Answering the echo too would add a message to the pair at each turn, and the load would
      // keep growing.
      if (!message || message->user == accounts[index].id) return;
      ++delivered;
      {
        const std::lock_guard lock(mutex);
        delays.push_back(static_cast<double>(Microseconds() - std::stoll(message->text)) / 1000);
      }
      send(index);
    };
  };
  std::atomic<int> done = 0;
  for (int lane = 0; lane < kConnectingAtOnce; ++lane) {
    // Unsplit, both of a pair are on the first server, for a measure of the same without the bus.
    Clients& clients = lane % 2 == 0 || !isSplit ? toOne : toTwo;
    asio::co_spawn(
        clients.NextIo(),
        [&, lane]() -> asio::awaitable<void> {
          for (int index = lane % 2; index < std::ssize(accounts); index += 2) {
            // Even lanes take even accounts and odd lanes odd ones, and the pairs are dealt out
            // among the 128 lanes of a side. Lane 5 opens accounts 5, 261 and 517, as pairs 2, 130
            // and 258 all leave 2 when divided by 128.
            if (index / 2 % (kConnectingAtOnce / 2) != lane / 2) continue;
            std::shared_ptr<Held> held = co_await clients.Open(protocol::kChatPath, accounts[index]);
            if (!held) continue;
            chats[index] = held;
            ++connected;
            asio::co_spawn(co_await asio::this_coro::executor, Hold(held, onFrame(index)), asio::detached);
          }
          ++done;
        },
        asio::detached);
  }
  while (done < kConnectingAtOnce) std::this_thread::sleep_for(10ms);
  figures["nodes_chat_users"] = connected;
  std::this_thread::sleep_for(2s);

  isSending = true;
  // Only the even account of a pair begins, so one message goes back and forth per pair. The rate
  // is thus bound to the delay: 100 pairs at 2 ms a message make 50,000 a second.
  for (int index = 0; index < std::ssize(accounts); index += 2) {
    if (chats[index].expired() || chats[index + 1].expired()) continue;
    const std::shared_ptr<Held> held = chats[index].lock();
    asio::post(held->socket.get_executor(), [&, index] { send(index); });
  }
  std::this_thread::sleep_for(1s);
  long before = 0;
  {
    const std::lock_guard lock(mutex);
    delays.clear();
    // Read together with the clearing of the delays, so that both figures start from the same
    // moment and leave out the first second.
    before = delivered;
  }
  const double seconds = SecondsTaken([] { std::this_thread::sleep_for(kNodeMessageTime); });
  std::vector<double> measured;
  {
    const std::lock_guard lock(mutex);
    measured = delays;
  }
  // Not halved as in Measure, because here a message is counted at the friend and its echo is not.
  figures["nodes_private_messages_per_s"] = static_cast<double>(delivered - before) / seconds;
  isSending = false;
  std::ranges::sort(measured);
  figures["nodes_private_p50_ms"] = measured.empty() ? -1 : measured[measured.size() / 2];
  figures["nodes_private_p99_ms"] = measured.empty() ? -1 : measured[measured.size() * 99 / 100];
  figures["nodes_server_mb"] = ServerMegabytes(one.Id());
  std::this_thread::sleep_for(1s);
  // The callbacks use chats, mutex and delays, which are declared after the clients and so
  // destroyed before them. Closing the sockets and pausing lets the readers end first.
  for (const std::weak_ptr<Held>& chat : chats) {
    if (const std::shared_ptr<Held> held = chat.lock()) Close(held);
  }
  std::this_thread::sleep_for(2s);
  return figures;
}

// With many pairs the figure is what the servers carry at most; with few, how long one message takes.
// Split 0 has both of each pair on the first server.
void RealtimeNodes(benchmark::State& state) {
  // The arguments come in the order of the names given at registration: pairs, then split.
  Report(state, [&] { return MeasureNodes(static_cast<int>(state.range(0)), state.range(1) != 0); });
}
BENCHMARK(RealtimeNodes)
    ->ArgNames({"pairs", "split"})
    ->Args({2'000, 1})
    ->Args({100, 1})
    ->Args({2'000, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace clank::bench
