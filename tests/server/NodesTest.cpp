#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "ServerTest.h"
#include "protocol/realtime/Frames.h"
#include "server/realtime/Hub.h"
#include "server/storage/Friends.h"

// Two hubs over one PostgreSQL, as two servers would be: what one node's players send reaches the other's over the
// database's bus, and a guest takes his seat in another node's room over a link between the two.

namespace clank::test {
namespace {

using namespace std::chrono_literals;
using server::ERealtimeService;
using server::RealtimeHub;
using testing::AllOf;
using testing::Field;

constexpr auto kPatience = 10s;

// Frames arrive from the bus's thread and the links', so a test waits for them.
class WaitingPeer final : public server::RealtimePeer {
 public:
  void Send(std::string frame) override {
    RealtimeFrame read{.op = "stream"};
    if (!IsStreamFrame(frame)) read = DecodeRealtime(frame).value_or(RealtimeFrame{.op = "unreadable"});
    const std::lock_guard lock(m_Mutex);
    m_Frames.push_back(std::move(read));
    m_Changed.notify_all();
  }
  void Close() override {
    const std::lock_guard lock(m_Mutex);
    m_IsClosed = true;
    m_Changed.notify_all();
  }

  /// The first frame of that kind to come, and all before it are passed over. Its op is empty if none comes.
  RealtimeFrame Await(std::string_view op) {
    std::unique_lock lock(m_Mutex);
    RealtimeFrame found;
    m_Changed.wait_for(lock, kPatience, [&] {
      while (!m_Frames.empty()) {
        RealtimeFrame next = std::move(m_Frames.front());
        m_Frames.pop_front();
        if (next.op == op) {
          found = std::move(next);
          return true;
        }
      }
      return false;
    });
    return found;
  }
  bool AwaitClosed() {
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, kPatience, [&] { return m_IsClosed; });
  }
  /// The kinds of what came, after a moment in which more could have come.
  std::vector<std::string> Settled() {
    std::this_thread::sleep_for(300ms);
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> ops;
    for (const RealtimeFrame& frame : m_Frames) ops.push_back(frame.op);
    m_Frames.clear();
    return ops;
  }

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::deque<RealtimeFrame> m_Frames;
  bool m_IsClosed = false;
};

// Links that open a connection on the other hub in this process, carried by a thread of their own as a socket's
// frames would be, so that neither hub is called while it holds its lock.
class LoopLinks final : public server::RealtimeLinks, public std::enable_shared_from_this<LoopLinks> {
 public:
  LoopLinks() {
    m_Thread = std::jthread([this](const std::stop_token& stop) {
      std::unique_lock lock(m_Mutex);
      while (!stop.stop_requested()) {
        if (m_Tasks.empty()) {
          m_Changed.wait_for(lock, 50ms);
          continue;
        }
        std::function<void()> task = std::move(m_Tasks.front());
        m_Tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
      }
    });
  }
  ~LoopLinks() override {
    m_Thread.request_stop();
    m_Thread.join();
  }
  LoopLinks(const LoopLinks&) = delete;
  LoopLinks& operator=(const LoopLinks&) = delete;

  std::map<std::string, RealtimeHub*> nodes;

  std::shared_ptr<server::RealtimePeer> Open(const std::string& node, std::function<void(std::string)> onFrame,
                                             std::function<void()> onClosed) override;

  void Post(std::function<void()> task) {
    const std::lock_guard lock(m_Mutex);
    m_Tasks.push_back(std::move(task));
    m_Changed.notify_all();
  }

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::deque<std::function<void()>> m_Tasks;
  std::jthread m_Thread;
};

// Both ends of one link.
struct LoopLink {
  LoopLinks* links;
  RealtimeHub* hub;
  RealtimeHub::ConnectionId id = 0;
  std::function<void(std::string)> onFrame;
  std::function<void()> onClosed;
  std::mutex mutex;
  bool isClosed = false;

  bool IsClosed() {
    const std::lock_guard lock(mutex);
    return isClosed;
  }
  bool Shut() {
    const std::lock_guard lock(mutex);
    return std::exchange(isClosed, true);
  }
};

// What the room's node sends to the guest's.
class LinkBack final : public server::RealtimePeer {
 public:
  explicit LinkBack(std::shared_ptr<LoopLink> link) : m_Link(std::move(link)) {}
  void Send(std::string frame) override {
    m_Link->links->Post([link = m_Link, frame = std::move(frame)] {
      if (!link->IsClosed()) link->onFrame(frame);
    });
  }
  void Close() override {
    m_Link->links->Post([link = m_Link] {
      if (!link->Shut()) link->onClosed();
    });
  }

 private:
  std::shared_ptr<LoopLink> m_Link;
};

// What the guest's node sends to the room's.
class LinkOut final : public server::RealtimePeer {
 public:
  explicit LinkOut(std::shared_ptr<LoopLink> link) : m_Link(std::move(link)) {}
  void Send(std::string frame) override {
    m_Link->links->Post([link = m_Link, frame = std::move(frame)] {
      if (!link->IsClosed()) link->hub->Receive(link->id, frame);
    });
  }
  void Close() override {
    m_Link->Shut();
    m_Link->links->Post([link = m_Link] { link->hub->Closed(link->id); });
  }

 private:
  std::shared_ptr<LoopLink> m_Link;
};

std::shared_ptr<server::RealtimePeer> LoopLinks::Open(const std::string& node, std::function<void(std::string)> onFrame,
                                                      std::function<void()> onClosed) {
  auto link = std::make_shared<LoopLink>();
  link->links = this;
  link->hub = nodes.at(node);
  link->onFrame = std::move(onFrame);
  link->onClosed = std::move(onClosed);
  Post([link] { link->id = link->hub->Open(ERealtimeService::Relay, std::make_shared<LinkBack>(link)); });
  return std::make_shared<LinkOut>(link);
}

struct Client {
  void Send(const RealtimeFrame& frame) const { hub->Receive(id, Encode(frame)); }
  void Send(const std::string& frame) const { hub->Receive(id, frame); }
  RealtimeFrame Await(std::string_view op) const { return peer->Await(op); }

  RealtimeHub* hub;
  std::shared_ptr<WaitingPeer> peer;
  RealtimeHub::ConnectionId id;
};

RealtimeFrame Op(std::string op, std::string name = {}, std::string user = {}) {
  return {.op = std::move(op), .user = std::move(user), .name = std::move(name)};
}

class NodesTest : public ServerTest {
 protected:
  void SetUp() override {
    if (!server::Database(database).IsPostgres()) GTEST_SKIP() << "Several nodes share a PostgreSQL";
    links->nodes = {{"http://node-one", &One()}, {"http://node-two", &Two()}};
    server::Database db(database);
    db.Transact(server::EAccess::Write, [&] {
      for (const auto& [one, other] : {std::pair{&ann, &bob}, {&ann, &cid}, {&bob, &cid}}) {
        server::Friends(db, one->id).Set(other->id, server::FriendTag::kConfirmed);
        server::Friends(db, other->id).Set(one->id, server::FriendTag::kConfirmed);
      }
    });
  }

  RealtimeHub& One() {
    if (!m_One) m_One = std::make_unique<RealtimeHub>(database, server::RealtimeSettings{}, Node("http://node-one"));
    return *m_One;
  }
  RealtimeHub& Two() {
    if (!m_Two) m_Two = std::make_unique<RealtimeHub>(database, server::RealtimeSettings{}, Node("http://node-two"));
    return *m_Two;
  }

  /// As a server stops: its sockets are not told, and its players are gone for the others.
  void StopOne() { m_One.reset(); }

  Client Connect(RealtimeHub& hub, ERealtimeService service, const Player& player) {
    auto peer = std::make_shared<WaitingPeer>();
    const Client client{&hub, peer, hub.Open(service, peer)};
    RealtimeFrame connect = Op("connect");
    connect.ticket = player.ticket;
    connect.version = "0.1";
    client.Send(connect);
    EXPECT_EQ(client.Await(service == ERealtimeService::Chat ? "connected" : "master").user, player.id);
    return client;
  }
  Client Chat(RealtimeHub& hub, const Player& player) { return Connect(hub, ERealtimeService::Chat, player); }
  Client Relay(RealtimeHub& hub, const Player& player) { return Connect(hub, ERealtimeService::Relay, player); }

  server::RealtimeNode Node(std::string url) { return {.url = std::move(url), .links = links}; }

  Player ann = Join("Ann");
  Player bob = Join("Bob");
  Player cid = Join("Cid");
  Player dan = Join("Dan");
  // The links outlive the hubs, which stop using them as they end.
  std::shared_ptr<LoopLinks> links = std::make_shared<LoopLinks>();

 private:
  std::unique_ptr<RealtimeHub> m_One;
  std::unique_ptr<RealtimeHub> m_Two;
};

TEST_F(NodesTest, PrivateMessagesCrossToTheFriendsNodeAndTheEchoStaysHome) {
  const Client a = Chat(One(), ann);
  const Client b = Chat(Two(), bob);
  const Client d = Chat(Two(), dan);

  RealtimeFrame message = Op("private", {}, bob.id);
  message.text = "fight? \"\\\x01";
  a.Send(message);
  const RealtimeFrame echo = a.Await("private");
  EXPECT_EQ(echo.channel, ann.id + ":" + bob.id);
  const RealtimeFrame received = b.Await("private");
  EXPECT_EQ(received.user, ann.id);
  EXPECT_EQ(received.channel, bob.id + ":" + ann.id);
  EXPECT_EQ(received.text, message.text);

  // The longest message of bytes fits the bus; a stranger gets nothing, there or here.
  message.isBytes = true;
  message.bytes.assign(2048, 0xff);
  a.Send(message);
  EXPECT_EQ(b.Await("private").bytes, message.bytes);
  message.user = dan.id;
  a.Send(message);
  EXPECT_EQ(a.Await("refused").name, "private");
  EXPECT_THAT(d.peer->Settled(), IsEmpty());
  EXPECT_THAT(b.peer->Settled(), IsEmpty());
}

TEST_F(NodesTest, APublicChannelIsOneOnEveryNode) {
  const Client a = Chat(One(), ann);
  const Client b = Chat(Two(), bob);
  RealtimeFrame subscribe = Op("subscribe");
  subscribe.list = {"lobby"};
  a.Send(subscribe);
  b.Send(subscribe);
  a.Await("subscribed");
  b.Await("subscribed");

  RealtimeFrame publish = Op("publish");
  publish.channel = "lobby";
  publish.text = "anyone?";
  a.Send(publish);
  EXPECT_THAT(a.Await("messages").list, ElementsAre(ann.id));
  const RealtimeFrame heard = b.Await("messages");
  EXPECT_THAT(heard.list, ElementsAre(ann.id));
  ASSERT_EQ(heard.messages.size(), 1);
  EXPECT_EQ(heard.messages[0].text, "anyone?");

  // Each node keeps the history of what its members heard, for those who come later.
  const Client c = Chat(Two(), cid);
  subscribe.number = 10;
  c.Send(subscribe);
  EXPECT_EQ(c.Await("messages").messages.size(), 1);
}

TEST_F(NodesTest, AWatcherOnAnotherNodeLearnsTheStatusAndEachChange) {
  const Client a = Chat(One(), ann);
  RealtimeFrame online = Op("status");
  online.number = 2;
  a.Send(online);

  // Bob starts watching after Ann came online, on the other node: he is told at once.
  const Client b = Chat(Two(), bob);
  RealtimeFrame watch = Op("addFriends");
  watch.list = {ann.id, cid.id};
  b.Send(watch);
  RealtimeFrame status = b.Await("status");
  EXPECT_EQ(status.user, ann.id);
  EXPECT_EQ(status.number, 2);
  EXPECT_EQ(b.Await("status").number, 0);

  a.Send(Op("status"));
  EXPECT_EQ(b.Await("status").number, 0);
  a.Send(online);
  EXPECT_EQ(b.Await("status").number, 2);
  // Cid comes online on Bob's node, and Ann's going is heard across.
  const Client c = Chat(Two(), cid);
  c.Send(online);
  status = b.Await("status");
  EXPECT_EQ(status.user, cid.id);
  One().Closed(a.id);
  status = b.Await("status");
  EXPECT_EQ(status.user, ann.id);
  EXPECT_EQ(status.number, 0);
}

TEST_F(NodesTest, WhenANodeStopsItsPlayersAreOfflineOnTheOthers) {
  const Client a = Chat(One(), ann);
  RealtimeFrame online = Op("status");
  online.number = 2;
  a.Send(online);
  Relay(One(), ann);
  const Client b = Chat(Two(), bob);
  RealtimeFrame watch = Op("addFriends");
  watch.list = {ann.id};
  b.Send(watch);
  EXPECT_EQ(b.Await("status").number, 2);

  StopOne();
  EXPECT_EQ(b.Await("status").number, 0);
  const Client relay = Relay(Two(), bob);
  RealtimeFrame find = Op("find");
  find.list = {ann.id};
  relay.Send(find);
  EXPECT_THAT(relay.Await("friends").friends, ElementsAre(Field(&RealtimeFriend::isOnline, false)));
}

TEST_F(NodesTest, ANewConnectionOnAnotherNodeReplacesTheOld) {
  for (const ERealtimeService service : {ERealtimeService::Chat, ERealtimeService::Relay}) {
    const Client first = Connect(One(), service, ann);
    const Client second = Connect(Two(), service, ann);
    EXPECT_EQ(first.Await("replaced").op, "replaced");
    EXPECT_TRUE(first.peer->AwaitClosed());
    EXPECT_THAT(second.peer->Settled(), IsEmpty());
  }
  // Ann's status is the new connection's: a watcher is not told that she went offline.
  const Client b = Chat(One(), bob);
  RealtimeFrame watch = Op("addFriends");
  watch.list = {ann.id};
  b.Send(watch);
  EXPECT_EQ(b.Await("status").number, 0);
  const Client now = Chat(One(), ann);
  RealtimeFrame online = Op("status");
  online.number = 2;
  now.Send(online);
  EXPECT_EQ(b.Await("status").number, 2);
  const Client moved = Chat(Two(), ann);
  EXPECT_TRUE(now.peer->AwaitClosed());
  EXPECT_THAT(b.peer->Settled(), IsEmpty());
}

TEST_F(NodesTest, AGuestOnAnotherNodeTakesHisSeatInTheHostsRoom) {
  const Client host = Relay(One(), ann);
  host.Send(Op("create", ann.id, bob.id));
  EXPECT_EQ(host.Await("joined").seat, 0);

  // Only the invited one, whatever node he is on.
  const Client stranger = Relay(Two(), cid);
  stranger.Send(Op("join", ann.id));
  EXPECT_EQ(stranger.Await("joinFailed").number, JoinFailure::kNotInvited);

  const Client guest = Relay(Two(), bob);
  RealtimeFrame find = Op("find");
  find.list = {ann.id};
  guest.Send(find);
  EXPECT_THAT(guest.Await("friends").friends,
              ElementsAre(AllOf(Field(&RealtimeFriend::isOnline, true), Field(&RealtimeFriend::isInRoom, true))));

  guest.Send(Op("join", ann.id));
  const RealtimeFrame joined = guest.Await("joined");
  EXPECT_EQ(joined.seat, 1);
  EXPECT_THAT(joined.list, ElementsAre(ann.id, bob.id));
  EXPECT_EQ(host.Await("peerEntered").user, bob.id);

  // Calls come back stamped by the room's node, the stream goes to the guest alone, and his seat is his own.
  RealtimeFrame call = Op("call", "RPCSwitchRobot");
  call.view = "arena";
  call.args = {1, 2};
  call.seat = 0;
  guest.Send(call);
  EXPECT_EQ(host.Await("call").seat, 1);
  EXPECT_EQ(guest.Await("call").seat, 1);
  host.Send(EncodeStream({.view = "arena"}));
  EXPECT_EQ(guest.Await("stream").op, "stream");
  guest.Send(EncodeStream({.view = "arena"}));
  EXPECT_EQ(guest.Await("refused").name, "stream");

  // A link is no way in for a client: it needs a node's secret.
  RealtimeFrame link = Op("link", "http://node-two");
  link.ticket = cid.ticket;
  link.version = "0.1";
  link.text = "0123456789abcdef";
  auto peer = std::make_shared<WaitingPeer>();
  const Client impostor{&One(), peer, One().Open(ERealtimeService::Relay, peer)};
  impostor.Send(link);
  EXPECT_EQ(impostor.Await("refused").name, "link");
  EXPECT_TRUE(peer->AwaitClosed());

  // The guest leaves, and the host is told; he joins again, and goes with his connection.
  guest.Send(Op("leave"));
  EXPECT_EQ(guest.Await("left").op, "left");
  EXPECT_EQ(host.Await("peerLeft").user, bob.id);
  guest.Send(Op("join", ann.id));
  EXPECT_EQ(guest.Await("joined").seat, 1);
  EXPECT_EQ(host.Await("peerEntered").user, bob.id);
  Two().Closed(guest.id);
  EXPECT_EQ(host.Await("peerLeft").user, bob.id);
}

TEST_F(NodesTest, ARoomDiesWithItsHostAndItsNameIsFreeOnAnyNode) {
  const Client host = Relay(One(), ann);
  host.Send(Op("create", ann.id, bob.id));
  const Client guest = Relay(Two(), bob);
  guest.Send(Op("join", ann.id));
  EXPECT_EQ(guest.Await("joined").seat, 1);

  One().Closed(host.id);
  EXPECT_EQ(guest.Await("peerLeft").user, ann.id);
  guest.Send(Op("join", ann.id));
  EXPECT_EQ(guest.Await("joinFailed").number, JoinFailure::kNoSuchRoom);
  RealtimeFrame find = Op("find");
  find.list = {ann.id};
  guest.Send(find);
  EXPECT_THAT(guest.Await("friends").friends, ElementsAre(Field(&RealtimeFriend::isOnline, false)));

  // Ann comes back on Bob's node and makes her room again; Bob's seat is here now.
  const Client again = Relay(Two(), ann);
  again.Send(Op("create", ann.id, bob.id));
  EXPECT_EQ(again.Await("created").name, ann.id);
  guest.Send(Op("join", ann.id));
  EXPECT_EQ(guest.Await("joined").seat, 1);
  EXPECT_EQ(Two().Rooms(), 1);
  EXPECT_EQ(One().Rooms(), 0);
}

}  // namespace
}  // namespace clank::test
