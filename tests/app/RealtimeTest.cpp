/*
 * Runs the chat and relay clients against a server process over sockets, and against the built-in
 * services inside the test's own process. The listeners turn callbacks into lines of text, so a
 * test can compare whole histories: what came, in which order, and what did not come. Clients
 * report only while they are serviced, so each wait is a loop that services them; Until does this
 * for the clients that the fixture knows, and the tests without the fixture do it by hand.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QWebSocket>
#include <chrono>
#include <functional>
#include <source_location>
#include <thread>

#include "app/server/ServerConnection.h"
#include "engine/storage/DataDirectory.h"
#include "harness/Player.h"
#include "harness/ServerProcess.h"
#include "platform/realtime/Realtime.h"
#include "platform/realtime/Socket.h"
#include "protocol/realtime/Frames.h"
#include "server/api/Service.h"
#include "server/storage/Friends.h"

namespace clank::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// QWebSocket needs an application object. One is made for the process and never deleted, so later
// tests find it. The count and arguments are static because Qt refers to them for as long as the
// application lives.
void NeedQt() {
  static int count = 1;
  static char name[] = "test-app";
  static char* arguments[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(count, arguments);
}

// What a chat client told, one line an event.
struct ChatLog final : ChatListener {
  void OnConnected() override { events.push_back("connected"); }
  void OnDisconnected() override { events.push_back("disconnected"); }
  void OnPrivateMessage(const std::string& sender, const ChatMessage& message, const std::string& channel) override {
    // The tests send only text; any other kind of message would make std::get throw.
    events.push_back("private " + sender + " " + channel + " " + std::get<std::string>(message));
  }
  void OnStatusUpdate(const std::string& user, int status, bool, const std::string&) override {
    events.push_back("status " + user + " " + std::to_string(status));
  }
  void OnRefused(const std::string& operation, const std::string&) override {
    events.push_back("refused " + operation);
  }

  std::vector<std::string> events;
};

// Listener and view handler in one, so that room events and calls share a single order. A call is
// written as view, name, sender's seat and arguments: "lobby RPCPlayerJoinedLobby from 0 0 1"
// comes from seat 0 with the arguments 0 and 1.
struct RelayLog final : RelayListener, RelayViewHandler {
  void OnConnectedToMaster() override { events.push_back("master"); }
  void OnCreatedRoom() override { events.push_back("created"); }
  void OnJoinedRoom() override { events.push_back("joined"); }
  void OnJoinRoomFailed(int code, const std::string&) override {
    events.push_back("joinFailed " + std::to_string(code));
  }
  void OnLeftRoom() override { events.push_back("left"); }
  void OnPlayerEnteredRoom(const std::string& user) override { events.push_back("entered " + user); }
  void OnPlayerLeftRoom(const std::string& user) override { events.push_back("peerLeft " + user); }
  void OnFriendListUpdate(const std::vector<RelayFriendInfo>& friends) override {
    for (const RelayFriendInfo& info : friends) {
      events.push_back("friend " + info.userId + (info.isOnline ? " online" : " offline") +
                       (info.isInRoom ? " inRoom" : ""));
    }
  }
  void OnDisconnected(const std::string&) override { events.push_back("disconnected"); }
  void OnCall(const RelayCall& call) override {
    std::string line = call.view + " " + call.name + " from " + std::to_string(call.senderSeat);
    for (const std::int32_t arg : call.args) line += " " + std::to_string(arg);
    events.push_back(line);
  }
  // Only the first number is kept; the tests use it to number the streams.
  void OnStream(const RelayStream& stream) override { events.push_back("stream " + std::to_string(stream.numbers[0])); }

  // Looks through the whole history, so a line from before the wait counts too. Clear the events
  // first when only a new one will do.
  bool Has(const std::string& event) const { return std::ranges::find(events, event) != events.end(); }

  std::vector<std::string> events;
};

class RealtimeServerTest : public testing::Test {
 protected:
  RealtimeServerTest() { NeedQt(); }

  // Services the clients, as frames would, until the condition holds.
  void Until(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s,
             const std::source_location& where = std::source_location::current()) {
    // The default for where is evaluated at the call, so a timeout is reported at the waiting line
    // of the test. It is not fatal: the test goes on, and its next expectations show what did
    // arrive.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      QCoreApplication::processEvents();
      for (ChatClient* chat : chats) chat->Service();
      for (RelayClient* relay : relays) relay->Service();
      if (condition()) return;
      std::this_thread::sleep_for(2ms);
    }
    ADD_FAILURE_AT(where.file_name(), where.line()) << "It did not happen in time";
  }
  // For checks that something does not arrive: the clients are serviced while the time passes. The
  // limit is a second longer than the time, or Until could report a timeout.
  void Settle(std::chrono::milliseconds time = 300ms) {
    Until([start = std::chrono::steady_clock::now(), time] { return std::chrono::steady_clock::now() - start > time; },
          time + 1s);
  }

  std::unique_ptr<ChatClient> Chat(ChatLog& log, const Player& player) {
    std::unique_ptr<ChatClient> chat = services->MakeChat(log);
    // Registered before the wait, as Until services only the clients in this list. Nothing is
    // taken out again, so the caller must keep the client alive for as long as the test calls
    // Until.
    chats.push_back(chat.get());
    EXPECT_TRUE(chat->Connect("clankfray", "0.1", player.ticket));
    Until([&] { return chat->IsConnected(); });
    return chat;
  }

  std::unique_ptr<RelayClient> Relay(RelayLog& log, const Player& player) {
    std::unique_ptr<RelayClient> relay = services->MakeRelay(log);
    relays.push_back(relay.get());
    for (const char* view : {"lobby", "arena"}) relay->Attach(view, log);
    EXPECT_TRUE(relay->Connect("0.1", player.ticket));
    Until([&] { return relay->State() == ERelayState::ConnectedToMaster; });
    return relay;
  }

  void Befriend(const Player& one, const Player& other) {
    // Writes straight into the database file that the running server uses. Both directions are set
    // in one transaction, so the server never sees a friendship confirmed on one side only.
    server::Database db(database);
    db.Transact(server::EAccess::Write, [&] {
      server::Friends(db, one.id).Set(other.id, server::FriendTag::kConfirmed);
      server::Friends(db, other.id).Set(one.id, server::FriendTag::kConfirmed);
    });
  }

  // The sender's seat is left at its default, since the server fills it in.
  static RelayCall Call(std::string view, std::string name, std::vector<std::int32_t> args) {
    return {.view = std::move(view), .name = std::move(name), .args = std::move(args)};
  }

  // The order of these members matters: the server needs the database's path, and the log-ins and
  // sockets need the running server. They are destroyed in reverse, so the server goes after the
  // services and players.
  const std::string database = DataDirectory::PathOf("clankfray-server.db");
  // Three seconds of silence end a connection, short enough for a test to wait for.
  ServerProcess server{database, {"--realtime-silence", "3"}};
  Player ann = Player::LogIn(LineTo(server.Port()), "ann-device");
  Player bob = Player::LogIn(LineTo(server.Port()), "bob-device");
  Player cid = Player::LogIn(LineTo(server.Port()), "cid-device");
  std::unique_ptr<RealtimeServices> services = MakeSocketServices(MakeWebSocketMaker(server.Url(), ""));
  std::vector<ChatClient*> chats;
  std::vector<RelayClient*> relays;
};

TEST_F(RealtimeServerTest, ChatTellsOnlyFriendsAndTakesTheSenderFromTheTicket) {
  Befriend(ann, bob);
  ChatLog annLog;
  ChatLog bobLog;
  ChatLog cidLog;
  auto a = Chat(annLog, ann);
  auto b = Chat(bobLog, bob);
  auto c = Chat(cidLog, cid);
  // One friend and one stranger. Bob is connected already, yet his status reads 0 until he sets
  // one; for Cid there is only a refusal. With "connected" that makes three events.
  a->AddFriends({bob.id, cid.id});
  Until([&] { return annLog.events.size() >= 3; });
  EXPECT_THAT(annLog.events, ElementsAre("connected", "status " + bob.id + " 0", "refused addFriends"));

  // Cid goes first, so that a status wrongly passed on would probably reach Ann before Bob's, and
  // spoil the exact match below.
  c->SetOnlineStatus(ChatStatus::kOnline);
  b->SetOnlineStatus(ChatStatus::kOnline);
  Until([&] { return annLog.events.size() >= 4; });
  a->SendPrivateMessage(bob.id, std::string("fight?"));
  a->SendPrivateMessage(cid.id, std::string("fight?"));
  // Four events so far, then Ann's own copy of the message to Bob and the refusal of the one to
  // Cid.
  Until([&] { return annLog.events.size() >= 6; });
  EXPECT_THAT(annLog.events,
              ElementsAre("connected", "status " + bob.id + " 0", "refused addFriends", "status " + bob.id + " 2",
                          "private " + ann.id + " " + ann.id + ":" + bob.id + " fight?", "refused private"));
  Until([&] { return bobLog.events.size() >= 2; });
  // The channel puts the reader's own id first: the same message is in ann:bob for Ann and in
  // bob:ann for Bob.
  EXPECT_THAT(bobLog.events, ElementsAre("connected", "private " + ann.id + " " + bob.id + ":" + ann.id + " fight?"));
  EXPECT_THAT(cidLog.events, ElementsAre("connected"));

  // The same player's newer game takes over, and the older one is told that it is off.
  ChatLog againLog;
  auto again = Chat(againLog, ann);
  // The older client stays alive and serviced here, so the disconnection comes from the server and
  // not from its destruction.
  Until([&] { return !a->IsConnected(); });
  EXPECT_EQ(annLog.events.back(), "disconnected");
  b->SendPrivateMessage(ann.id, std::string("yes"));
  Until([&] { return againLog.events.size() >= 2; });
  EXPECT_EQ(againLog.events.back(), "private " + bob.id + " " + ann.id + ":" + bob.id + " yes");
}

TEST_F(RealtimeServerTest, ARoomCarriesTheFightInOneOrderAndOnlyForItsTwoPlayers) {
  Befriend(ann, bob);
  RelayLog hostLog;
  RelayLog guestLog;
  RelayLog thirdLog;
  auto host = Relay(hostLog, ann);
  auto guest = Relay(guestLog, bob);
  auto third = Relay(thirdLog, cid);

  // All three are connected, yet Ann and Cid see each other as offline: presence is shown to
  // friends only.
  host->FindFriends({bob.id, cid.id});
  third->FindFriends({ann.id});
  Until([&] { return hostLog.events.size() >= 3 && thirdLog.events.size() >= 2; });
  EXPECT_THAT(hostLog.events, ElementsAre("master", "friend " + bob.id + " online", "friend " + cid.id + " offline"));
  EXPECT_THAT(thirdLog.events, ElementsAre("master", "friend " + ann.id + " offline"));

  // Outside a room a call goes nowhere.
  host->SendCall(Call("arena", "RPCMatchStart", {}), ERelayDelivery::All);
  ASSERT_TRUE(host->CreateRoom(ann.id, {.invited = bob.id}));
  Until([&] { return host->InRoom(); });
  // Comes back to its sender, and is kept for whoever enters later: the guest gets it below on
  // joining, without its being sent again.
  host->SendCall(Call("lobby", "RPCPlayerJoinedLobby", {0, 1}), ERelayDelivery::AllBuffered);
  Until([&] { return hostLog.Has("lobby RPCPlayerJoinedLobby from 0 0 1"); });
  third->JoinRoom(ann.id);
  // Code 2 is the answer to a player who was not invited; a room that does not exist gives 1, as
  // at the end of this test.
  Until([&] { return thirdLog.Has("joinFailed 2"); });

  ASSERT_TRUE(guest->JoinRoom(ann.id));
  Until([&] { return hostLog.Has("entered " + bob.id) && guestLog.Has("lobby RPCPlayerJoinedLobby from 0 0 1"); });
  EXPECT_TRUE(guest->InRoom());
  EXPECT_FALSE(guest->IsHost());
  EXPECT_TRUE(host->IsHost());

  // The guest's copy of the arena loads: calls wait for it, the stream does not.
  guest->Expect("arena");
  // Stands for an arena that has not loaded. Expect comes first, so that the client holds the
  // calls for the view while nothing is attached.
  guest->Detach("arena");
  hostLog.events.clear();
  guestLog.events.clear();
  host->SendCall(Call("arena", "RPCPlayerReadyToStart", {0}), ERelayDelivery::All);
  // This stream never shows in the guest's log, not even after the view is attached again: only
  // calls are held.
  host->SendStream({.view = "arena", .numbers = {1, 0, 0, 0}});
  RelayCall forged = Call("arena", "RPCPlayerReadyToStart", {1});
  // The guest sits in seat 1 and claims seat 0. The server's own knowledge wins, so the line reads
  // "from 1 1".
  forged.senderSeat = 0;
  guest->SendCall(forged, ERelayDelivery::All);
  Until([&] { return hostLog.events.size() >= 2; });
  // The host's two lines show that both calls have gone round; the extra time lets anything that
  // should have been held reach the guest's log.
  Settle();
  EXPECT_THAT(guestLog.events, IsEmpty());
  guest->Attach("arena", guestLog);
  // Both in the order that the server chose, whoever sent first.
  EXPECT_THAT(guestLog.events,
              UnorderedElementsAre("arena RPCPlayerReadyToStart from 0 0", "arena RPCPlayerReadyToStart from 1 1"));
  EXPECT_EQ(hostLog.events, guestLog.events);

  // Calls and stream interleave, and none overtakes another; what only the host decides, the guest cannot send.
  hostLog.events.clear();
  guestLog.events.clear();
  // 38 rounds, 2 to 39, as stream 1 went out above. Each gives the guest two lines, 76 in all. The
  // host gets only its own 38 boosts, since a stream does not return to its sender. The guest's
  // three sends reach nobody: the match end, a switch that names seat 0, and a stream.
  for (int round = 2; round < 40; ++round) {
    host->SendStream({.view = "arena", .numbers = {round, 0, 0, 0}});
    host->SendCall(Call("arena", "RPCBoostUp", {0}), ERelayDelivery::All);
    guest->SendCall(Call("arena", "RPCMatchEnd", {1}), ERelayDelivery::All);
    guest->SendCall(Call("arena", "RPCSwitchRobot", {0, 1}), ERelayDelivery::All);
    guest->SendStream({.view = "arena", .numbers = {-1, 0, 0, 0}});
  }
  Until([&] { return guestLog.events.size() >= 76; });
  Settle();
  std::vector<std::string> expected;
  for (int round = 2; round < 40; ++round) {
    expected.push_back("stream " + std::to_string(round));
    expected.push_back("arena RPCBoostUp from 0 0");
  }
  EXPECT_EQ(guestLog.events, expected);
  EXPECT_THAT(hostLog.events, Each(std::string("arena RPCBoostUp from 0 0")));
  // Each also holds for an empty list, so the number is checked as well.
  EXPECT_EQ(hostLog.events.size(), 38);

  // A level that holds the main thread longer than the server waits leaves both in the room.
  std::this_thread::sleep_for(5s);
  // Five seconds against the server's three. Nobody called Service or processed events meanwhile,
  // so the connections must be kept alive without the main thread.
  hostLog.events.clear();
  guestLog.events.clear();
  guest->SendCall(Call("arena", "RPCBoostLeft", {1}), ERelayDelivery::All);
  Until([&] { return hostLog.events.size() == 1 && guestLog.events.size() == 1; });
  EXPECT_THAT(hostLog.events, ElementsAre("arena RPCBoostLeft from 1 1"));

  // The room dies with its host, whose name is free again at once.
  host->LeaveRoom();
  Until([&] { return hostLog.Has("left") && guestLog.Has("peerLeft " + ann.id); });
  // The guest is still in the room at this point, but the host is not, so the call must go
  // nowhere; the last expectation of the test checks this.
  host->SendCall(Call("arena", "RPCMatchStart", {}), ERelayDelivery::All);
  guest->LeaveRoom();
  Until([&] { return guestLog.Has("left"); });
  guest->JoinRoom(ann.id);
  // Bob had been invited, but the room is gone, hence 1 and not 2.
  Until([&] { return guestLog.Has("joinFailed 1"); });
  ASSERT_TRUE(host->CreateRoom(ann.id, {.invited = bob.id}));
  Until([&] { return host->InRoom(); });
  EXPECT_THAT(guestLog.events, Not(Contains("arena RPCMatchStart from 0")));
}

TEST_F(RealtimeServerTest, AGuestWhoFallsSilentLeavesTheRoom) {
  RelayLog hostLog;
  auto host = Relay(hostLog, ann);
  // Ann and Bob are not friends in this test: the invitation alone lets him in.
  host->CreateRoom(ann.id, {.invited = bob.id});
  Until([&] { return host->InRoom(); });

  // A game that froze: it joins, and then sends nothing, not even a keep-alive.
  QWebSocket frozen;
  QUrl url(QString::fromStdString(server.Url()));
  url.setScheme("ws");
  url.setPath(QString::fromUtf8(protocol::kRelayPath));
  // The frames are written by hand because a RelayClient would keep its connection alive. They go
  // out once the socket is connected, and the handler is in place before open, so the signal
  // cannot be missed.
  QObject::connect(&frozen, &QWebSocket::connected, [&] {
    frozen.sendTextMessage(QString::fromStdString(protocol::Encode(
        {.op = "connect", .ticket = bob.ticket, .version = std::string(protocol::kRelayGameVersion)})));
    frozen.sendTextMessage(QString::fromStdString(protocol::Encode({.op = "join", .name = ann.id})));
  });
  frozen.open(url);
  Until([&] { return hostLog.Has("entered " + bob.id); });
  const auto entered = std::chrono::steady_clock::now();
  Until([&] { return hostLog.Has("peerLeft " + bob.id); }, 10s);
  const auto silence = std::chrono::steady_clock::now() - entered;
  // The server counts from Bob's last frame, which came before Ann heard of his entry, so the span
  // measured here can be a little under three seconds. The upper bound leaves room for the
  // server's check and the delivery.
  EXPECT_GT(silence, 2s);
  EXPECT_LT(silence, 5s);
  // A room outlives its guest, though not its host.
  EXPECT_TRUE(host->InRoom());
}

TEST(SecureRealtime, TheSocketsGoOverTheWebApisTls) {
  NeedQt();
  const std::string certificate = DataDirectory::PathOf("certificate.pem");
  const std::string key = DataDirectory::PathOf("key.pem");
  // Self-signed, so the server's certificate also serves as the authority that the client is given
  // below. It names the local address, which the client checks it against. The openssl program
  // must be on the path, or the test stops at the assertion.
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=Clankfray"
      " -addext subjectAltName=IP:127.0.0.1 -out '" +
      certificate + "' -keyout '" + key + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string database = DataDirectory::PathOf("shared.db");
  const ServerProcess server(database, {"--certificate", certificate, "--key", key});
  server::Service service(database);
  // Ann logs in through a service in this process. Her ticket is good for the server process
  // because both use the same database file.
  const Player ann =
      Player::LogIn([&](const std::string& batch) { return service.Handle(batch, 1'894'708'800); }, "ann-device");

  // First without an authority, when the client must refuse the certificate, then with the
  // server's own.
  for (const std::string& authority : {std::string(), certificate}) {
    RelayLog log;
    // The services are a temporary, gone at the end of this statement, so the relay has to work
    // without them.
    auto relay = MakeSocketServices(MakeWebSocketMaker(server.Url(), authority))->MakeRelay(log);
    relay->Connect("0.1", ann.ticket);
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (log.events.empty() && std::chrono::steady_clock::now() < end) {
      relay->Service();
      std::this_thread::sleep_for(2ms);
    }
    // Exactly one event: the refused connection must not report the master first.
    EXPECT_THAT(log.events, ElementsAre(authority.empty() ? "disconnected" : "master")) << authority;
  }
}

// The game's built-in server runs the same services in its own process.
TEST(BuiltInRealtime, ARoomWorksWithoutAPort) {
  // The test has no waits: at this pace, servicing both clients after each step is enough.
  const ServerConnection connection(EWebPace::LockStep);
  server::Service service(BuiltInDatabasePath());
  const Line line = [&](const std::string& batch) { return service.Handle(batch, 1'894'708'800); };
  const Player ann = Player::LogIn(line, "ann-device");
  const Player bob = Player::LogIn(line, "bob-device");

  RelayLog hostLog;
  RelayLog guestLog;
  auto host = Realtime::MakeRelay(hostLog);
  auto guest = Realtime::MakeRelay(guestLog);
  host->Attach("lobby", hostLog);
  guest->Attach("lobby", guestLog);
  ASSERT_TRUE(host->Connect("0.1", ann.ticket));
  ASSERT_TRUE(guest->Connect("0.1", bob.ticket));
  // The logs are compared only at the end, so an event may come a pass later than the request that
  // caused it.
  const auto serviced = [&] {
    host->Service();
    guest->Service();
  };
  serviced();
  host->CreateRoom(ann.id, {.invited = bob.id});
  serviced();
  guest->JoinRoom(ann.id);
  serviced();
  guest->SendCall({.view = "lobby", .name = "RPCPlayerJoinedLobby", .args = {1, 1}}, ERelayDelivery::AllBuffered);
  serviced();
  // The creator hears of the creation before the joining, and the guest only of the joining. The
  // guest's call reaches both logs, its own included: seat 1, then the arguments 1 and 1.
  EXPECT_THAT(hostLog.events,
              ElementsAre("master", "created", "joined", "entered " + bob.id, "lobby RPCPlayerJoinedLobby from 1 1 1"));
  EXPECT_THAT(guestLog.events, ElementsAre("master", "joined", "lobby RPCPlayerJoinedLobby from 1 1 1"));

  ChatLog chatLog;
  auto chat = Realtime::MakeChat(chatLog);
  // Ann's relay connection is still open; chat is a separate connection that takes the same
  // ticket.
  ASSERT_TRUE(chat->Connect("clankfray", "0.1", ann.ticket));
  chat->Service();
  EXPECT_TRUE(chat->IsConnected());
}

}  // namespace
}  // namespace clank::test
