/*
 * Drives the realtime hub in memory, without sockets, threads or a running clock. A Client pairs a
 * connection id with a FakePeer, which decodes and collects what the hub sends; a test sends a
 * frame into the hub and at once takes what arrived at either end. Taking empties the collection,
 * so each check sees what came since the last one, and the order of the looks matters. Friendships
 * are written straight to the database that the hub reads. The last two tests check the frame
 * codec and the rules for relayed calls without a hub.
 */
#include <deque>
#include <limits>
#include <mutex>

#include "ServerTest.h"
#include "protocol/realtime/Frames.h"
#include "protocol/realtime/RelayCalls.h"
#include "server/realtime/Hub.h"
#include "server/storage/Friends.h"

namespace clank::test {
namespace {

using server::ERealtimeService;
using server::RealtimeHub;
using testing::Each;
using testing::Field;
using testing::Pair;
using testing::UnorderedElementsAre;

// Takes the place of a network connection. Frames are decoded on arrival, so one that the
// protocol's own decoder cannot read fails the test that caused it.
class FakePeer final : public server::RealtimePeer {
 public:
  void Send(std::string frame) override {
    if (IsStreamFrame(frame)) {
      ASSERT_TRUE(DecodeStream(frame));
      // The contents of a stream frame are checked for being readable and then dropped; the op
      // alone is kept, so that it shows up in its place among the others.
      frames.push_back({.op = "stream"});
      return;
    }
    const std::optional<RealtimeFrame> read = DecodeRealtime(frame);
    ASSERT_TRUE(read) << frame;
    frames.push_back(*read);
  }
  // Notes the call and keeps the frames, so a test can still read the refusal that came with the
  // closing.
  void Close() override { isClosed = true; }

  std::vector<RealtimeFrame> frames;
  bool isClosed = false;
};

// One end of a connection to the hub, as a game would hold it.
struct Client {
  void Send(RealtimeFrame frame) const { Send(Encode(frame)); }
  // Stamps all frames with the clock's epoch, so time stands still for a test unless it calls the
  // hub with a later time itself.
  void Send(const std::string& frame) const { hub->Receive(id, frame, RealtimeHub::Clock::time_point{}); }

  /// What came since the last look, by kind.
  std::vector<std::string> Ops() {
    std::vector<std::string> ops;
    for (const RealtimeFrame& frame : Take()) ops.push_back(frame.op);
    return ops;
  }
  // Leaves an empty list behind, so no frame is seen twice.
  std::vector<RealtimeFrame> Take() { return std::exchange(peer->frames, {}); }
  // Frames of other kinds are discarded too, not kept for a later look.
  std::vector<RealtimeFrame> Take(std::string_view op) {
    std::vector<RealtimeFrame> kept;
    for (RealtimeFrame& frame : Take()) {
      if (frame.op == op) kept.push_back(std::move(frame));
    }
    return kept;
  }

  // Not owned: the fixture's hub, which outlives the clients of a test.
  RealtimeHub* hub;
  // Shared with the hub. Copies of a Client share it as well, so they see the same frames and the
  // same isClosed.
  std::shared_ptr<FakePeer> peer;
  RealtimeHub::ConnectionId id;
};

// The name comes before the user here. For "create" these are the room's name and the invited
// player's id.
RealtimeFrame Op(std::string op, std::string name = {}, std::string user = {}) {
  return {.op = std::move(op), .user = std::move(user), .name = std::move(name)};
}

// The seat is not set, since the hub stamps it. In most calls the first argument is the seat
// spoken for, so {1, 2} on "RPCSwitchRobot" concerns seat 1.
RealtimeFrame Call(std::string name, std::vector<std::int32_t> args, bool isBuffered = false) {
  RealtimeFrame call = Op("call", std::move(name));
  call.view = "arena";
  call.args = std::move(args);
  call.flag = isBuffered;
  return call;
}

class RealtimeHubTest : public ServerTest {
 protected:
  // The connection belongs to no player yet; a "connect" frame with a ticket has to come first.
  Client Open(ERealtimeService service) {
    auto peer = std::make_shared<FakePeer>();
    return {&hub, peer, hub.Open(service, peer, RealtimeHub::Clock::time_point{})};
  }

  // Connects and takes the "connected" answer, so the test starts with nothing waiting.
  Client Chat(const Player& player) {
    Client client = Open(ERealtimeService::Chat);
    RealtimeFrame connect = Op("connect");
    connect.ticket = player.ticket;
    client.Send(connect);
    EXPECT_THAT(client.Ops(), ElementsAre("connected"));
    return client;
  }

  // As Chat does, but the relay also wants the protocol version, and its answer is "master".
  Client Relay(const Player& player) {
    Client client = Open(ERealtimeService::Relay);
    RealtimeFrame connect = Op("connect");
    connect.ticket = player.ticket;
    connect.version = "0.1";
    client.Send(connect);
    EXPECT_THAT(client.Ops(), ElementsAre("master"));
    return client;
  }

  // Each player keeps a tag for the other, and the two may differ: a request not yet answered is
  // kRequestee on one side and kRequester on the other. Both are written in one transaction, so
  // neither is seen alone.
  void Tag(const Player& one, const Player& other, std::string_view oneTag, std::string_view otherTag) {
    server::Database db(database);
    db.Transact(server::EAccess::Write, [&] {
      server::Friends(db, one.id).Set(other.id, oneTag);
      server::Friends(db, other.id).Set(one.id, otherTag);
    });
  }
  void Befriend(const Player& one, const Player& other) {
    Tag(one, other, server::FriendTag::kConfirmed, server::FriendTag::kConfirmed);
  }

  // A's room with B invited and seated.
  std::pair<Client, Client> Room() {
    Client host = Relay(ann);
    Client guest = Relay(bob);
    host.Send(Op("create", ann.id, bob.id));
    EXPECT_THAT(host.Ops(), ElementsAre("created", "joined"));
    guest.Send(Op("join", ann.id));
    EXPECT_THAT(guest.Ops(), ElementsAre("joined"));
    // Takes the news of the guest's arrival, so both ends are handed over with nothing waiting.
    EXPECT_THAT(host.Take(), ElementsAre(Field(&RealtimeFrame::user, bob.id)));
    return {host, guest};
  }

  // Has to be declared before the hub, because members are initialized in this order and the hub
  // is built from it.
  server::RealtimeSettings settings{.silence = std::chrono::seconds(3)};
  RealtimeHub hub{database, settings};
  Player ann = Join("Ann");
  Player bob = Join("Bob");
  Player cid = Join("Cid");
};

TEST_F(RealtimeHubTest, TheCallerIsWhomTheTicketNames) {
  for (const ERealtimeService service : {ERealtimeService::Chat, ERealtimeService::Relay}) {
    Client forged = Open(service);
    RealtimeFrame connect = Op("connect", bob.id, bob.id);
    // Right in length and in its first 16 characters, with zeros for the rest, so a check that
    // stopped at the beginning would let it pass.
    connect.ticket = ann.ticket.substr(0, 16) + std::string(ann.ticket.size() - 16, '0');
    connect.version = "0.1";
    forged.Send(connect);
    EXPECT_THAT(forged.Take(), ElementsAre(Field(&RealtimeFrame::op, "refused")));
    EXPECT_TRUE(forged.peer->isClosed);

    Client unnamed = Open(service);
    // A first frame other than "connect" is refused and ends the connection.
    unnamed.Send(Op("private", {}, bob.id));
    EXPECT_THAT(unnamed.Ops(), ElementsAre("refused"));
    EXPECT_TRUE(unnamed.peer->isClosed);
  }
  // Naming another player in the connect changes nothing: the ticket says who it is.
  Client chat = Open(ERealtimeService::Chat);
  RealtimeFrame connect = Op("connect", bob.id, bob.id);
  connect.ticket = ann.ticket;
  chat.Send(connect);
  EXPECT_THAT(chat.Take(), ElementsAre(Field(&RealtimeFrame::user, ann.id)));

  Client old = Open(ERealtimeService::Relay);
  // The ticket is still the good one, so the version alone is the reason for the refusal.
  connect.version = "0.2";
  old.Send(connect);
  EXPECT_THAT(old.Ops(), ElementsAre("refused"));
  EXPECT_TRUE(old.peer->isClosed);
  // The chat connection is left; the five refused ones no longer count.
  EXPECT_EQ(hub.Connections(), 1);
}

TEST_F(RealtimeHubTest, PrivateMessagesGoOnlyBetweenConfirmedFriendsAndComeBackToTheSender) {
  Befriend(ann, bob);
  // Ann has asked Cid, who has not answered.
  Tag(ann, cid, server::FriendTag::kRequestee, server::FriendTag::kRequester);
  Client a = Chat(ann);
  Client b = Chat(bob);
  Client c = Chat(cid);

  RealtimeFrame message = Op("private", {}, bob.id);
  message.text = "fight?";
  a.Send(message);
  const std::vector<RealtimeFrame> received = b.Take();
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0].user, ann.id);
  // The same message carries a different channel name at each end, with the reader's own id first:
  // Bob sees Bob:Ann, and Ann's echo says Ann:Bob.
  EXPECT_EQ(received[0].channel, bob.id + ":" + ann.id);
  EXPECT_EQ(received[0].text, "fight?");
  const std::vector<RealtimeFrame> echoed = a.Take();
  ASSERT_EQ(echoed.size(), 1);
  EXPECT_EQ(echoed[0].user, ann.id);
  EXPECT_EQ(echoed[0].channel, ann.id + ":" + bob.id);

  // A request that was never answered is no friendship, nor is one's own id.
  for (const Player* target : {&cid, &ann}) {
    message.user = target->id;
    a.Send(message);
    EXPECT_THAT(a.Ops(), ElementsAre("refused"));
  }
  EXPECT_THAT(c.Take(), IsEmpty());

  message.user = bob.id;
  message.isBytes = true;
  // One byte over the limit. At 2048 bytes, after the resize below, the same message goes through.
  message.bytes.assign(2049, 7);
  a.Send(message);
  EXPECT_THAT(a.Ops(), ElementsAre("refused"));
  message.bytes.resize(2048);
  a.Send(message);
  EXPECT_THAT(b.Take(), ElementsAre(Field(&RealtimeFrame::bytes, message.bytes)));

  // Nothing is kept for a friend who is offline: the sender has the echo alone.
  hub.Closed(b.id);
  // Clears the echo of the last message, so that the "private" seen next belongs to the one sent
  // while Bob was away.
  a.Take();
  a.Send(message);
  EXPECT_THAT(a.Ops(), ElementsAre("private"));
  Client back = Chat(bob);
  EXPECT_THAT(back.Take(), IsEmpty());
}

TEST_F(RealtimeHubTest, OnlyConfirmedFriendsAreToldOfAStatus) {
  Befriend(ann, bob);
  Tag(ann, cid, server::FriendTag::kRequester, server::FriendTag::kRequestee);
  Client a = Chat(ann);
  Client b = Chat(bob);
  Client c = Chat(cid);
  // An empty list gets no answer, as the count of two frames below shows.
  a.Send(Op("addFriends"));
  RealtimeFrame watch = Op("addFriends");
  watch.list = {bob.id, cid.id};
  a.Send(watch);
  const std::vector<RealtimeFrame> told = a.Take();
  ASSERT_EQ(told.size(), 2);
  EXPECT_EQ(told[0].op, "status");
  EXPECT_EQ(told[0].user, bob.id);
  // Bob is connected but has not set a status yet, and that is told as 0.
  EXPECT_EQ(told[0].number, 0);
  EXPECT_EQ(told[1].op, "refused");
  // Those who are no friends come back together in one refusal that names them.
  EXPECT_THAT(told[1].list, ElementsAre(cid.id));

  RealtimeFrame online = Op("status");
  online.number = 2;
  // Cid's status goes out before Bob's, yet Bob's is the one frame Ann gets.
  c.Send(online);
  b.Send(online);
  EXPECT_THAT(a.Take(), ElementsAre(AllOf(Field(&RealtimeFrame::user, bob.id), Field(&RealtimeFrame::number, 2))));
  RealtimeFrame odd = Op("status");
  // A value the hub does not take: the sender is refused and his friends hear nothing.
  odd.number = 1;
  b.Send(odd);
  EXPECT_THAT(b.Ops(), ElementsAre("refused"));
  EXPECT_THAT(a.Take(), IsEmpty());

  // Going away is going offline.
  hub.Closed(b.id);
  EXPECT_THAT(a.Take(), ElementsAre(Field(&RealtimeFrame::number, 0)));

  // Once they are no longer friends, nothing more is told.
  Client again = Chat(bob);
  server::Database db(database);
  // Changes the database behind the hub's back while Ann's watch still stands, so the hub has to
  // look the friendship up again when a status comes in.
  db.Transact(server::EAccess::Write, [&] {
    server::Friends(db, ann.id).Remove(bob.id);
    server::Friends(db, bob.id).Remove(ann.id);
  });
  again.Send(online);
  EXPECT_THAT(a.Take(), IsEmpty());
}

TEST_F(RealtimeHubTest, ASecondConnectionReplacesTheFirst) {
  Befriend(ann, bob);
  Client relay = Relay(ann);
  // The older connection gives way, so a player who reconnects is not shut out by one that has not
  // been noticed as dead.
  Client newRelay = Relay(ann);
  EXPECT_THAT(relay.Ops(), ElementsAre("replaced"));
  EXPECT_TRUE(relay.peer->isClosed);

  Client first = Chat(ann);
  Client second = Chat(ann);
  EXPECT_THAT(first.Ops(), ElementsAre("replaced"));
  EXPECT_TRUE(first.peer->isClosed);
  Client b = Chat(bob);
  RealtimeFrame message = Op("private", {}, ann.id);
  message.text = "hi";
  b.Send(message);
  EXPECT_THAT(first.Take(), IsEmpty());
  EXPECT_THAT(second.Ops(), ElementsAre("private"));
  // Replacement works within one service: Ann's two chat connections left her relay connection
  // alone.
  EXPECT_FALSE(newRelay.peer->isClosed);
  // Ann's newer relay, her second chat and Bob's chat.
  EXPECT_EQ(hub.Connections(), 3);
}

TEST_F(RealtimeHubTest, ChannelsKeepTheirOrderAndHistory) {
  Client a = Chat(ann);
  Client b = Chat(bob);
  RealtimeFrame subscribe = Op("subscribe");
  // The second name is a private channel. Ann cannot subscribe to it although her own id is in it,
  // and the results answer in the order of the list: true, false.
  subscribe.list = {"hall", bob.id + ":" + ann.id};
  a.Send(subscribe);
  EXPECT_THAT(a.Take(), ElementsAre(Field(&RealtimeFrame::results, ElementsAre(true, false))));
  for (const char* text : {"one", "two", "three"}) {
    RealtimeFrame publish = Op("publish");
    publish.channel = "hall";
    publish.text = text;
    a.Send(publish);
  }
  // A publisher gets his own messages back.
  EXPECT_EQ(a.Take().size(), 3);
  RealtimeFrame publish = Op("publish");
  publish.channel = "hall";
  // Bob has not subscribed to the hall yet.
  b.Send(publish);
  EXPECT_THAT(b.Ops(), ElementsAre("refused"));

  subscribe.list = {"hall"};
  // Asks for the last two messages, so of "one", "two", "three" he gets the later two, oldest
  // first.
  subscribe.number = 2;
  b.Send(subscribe);
  const std::vector<RealtimeFrame> history = b.Take("messages");
  ASSERT_EQ(history.size(), 1);
  // Runs parallel to messages: the sender at an index belongs to the message at that index.
  EXPECT_THAT(history[0].list, ElementsAre(ann.id, ann.id));
  EXPECT_THAT(history[0].messages,
              ElementsAre(Field(&RealtimeFrame::text, "two"), Field(&RealtimeFrame::text, "three")));
  EXPECT_THAT(a.Take(),
              ElementsAre(AllOf(Field(&RealtimeFrame::op, "userSubscribed"), Field(&RealtimeFrame::user, bob.id))));

  RealtimeFrame unsubscribe = Op("unsubscribe");
  unsubscribe.list = {"hall"};
  b.Send(unsubscribe);
  EXPECT_THAT(b.Ops(), ElementsAre("unsubscribed"));
  EXPECT_THAT(a.Ops(), ElementsAre("userUnsubscribed"));
}

TEST_F(RealtimeHubTest, OnlyTheInvitedPlayerTakesTheSecondSeat) {
  Client host = Relay(ann);
  Client guest = Relay(bob);
  Client third = Relay(cid);
  // Under another's name there is no room to be had.
  host.Send(Op("create", bob.id, cid.id));
  // A room bears its host's own id as its name, so Ann cannot open one under Bob's.
  EXPECT_THAT(host.Take(), ElementsAre(Field(&RealtimeFrame::number, JoinFailure::kNotOwnName)));

  host.Send(Op("create", ann.id, cid.id));
  EXPECT_THAT(host.Ops(), ElementsAre("created", "joined"));
  // Created again, it admits the newly invited player instead.
  host.Send(Op("create", ann.id, bob.id));
  EXPECT_THAT(host.Ops(), ElementsAre("updated"));
  third.Send(Op("join", ann.id));
  // Cid's invitation ended when the room was created again for Bob.
  EXPECT_THAT(third.Take(), ElementsAre(Field(&RealtimeFrame::number, JoinFailure::kNotInvited)));
  third.Send(Op("join", cid.id));
  EXPECT_THAT(third.Take(), ElementsAre(Field(&RealtimeFrame::number, JoinFailure::kNoSuchRoom)));
  // Attempts that fail are not reported to the host.
  EXPECT_THAT(host.Take(), IsEmpty());

  guest.Send(Op("join", ann.id));
  const std::vector<RealtimeFrame> joined = guest.Take();
  ASSERT_EQ(joined.size(), 1);
  // The answer tells the guest his seat and, as user, whose room it is.
  EXPECT_EQ(joined[0].seat, kGuestSeat);
  EXPECT_EQ(joined[0].user, ann.id);
  EXPECT_THAT(host.Take(),
              ElementsAre(AllOf(Field(&RealtimeFrame::op, "peerEntered"), Field(&RealtimeFrame::user, bob.id))));

  // A second game of the invitee replaces the first, which leaves; the seat is then free for it alone.
  Client other = Relay(bob);
  EXPECT_THAT(host.Take(),
              ElementsAre(AllOf(Field(&RealtimeFrame::op, "peerLeft"), Field(&RealtimeFrame::user, bob.id))));
  other.Send(Op("join", ann.id));
  EXPECT_THAT(other.Ops(), ElementsAre("joined"));
  // An invitation is not passed on: Cid is still turned away after Bob has come, gone and come
  // again.
  third.Send(Op("join", ann.id));
  EXPECT_THAT(third.Ops(), ElementsAre("joinFailed"));
}

TEST_F(RealtimeHubTest, CallsReachBothSeatsInOneOrderStampedWithTheSendersSeat) {
  auto [host, guest] = Room();
  RealtimeFrame forged = Call("RPCBoostUp", {1});
  // Claims to be the host, by seat and by id. The hub must overwrite the seat with 1, that of the
  // connection the call came from.
  forged.seat = 0;
  forged.user = ann.id;
  guest.Send(forged);
  host.Send(Call("RPCSwitchRobot", {1, 2}));
  guest.Send(Call("RPCPlayerReadyToStart", {1}));
  // The sender receives his own calls too, in the same place in the order, so both games can apply
  // the same sequence.
  for (Client* client : {&host, &guest}) {
    const std::vector<RealtimeFrame> calls = client->Take();
    ASSERT_EQ(calls.size(), 3);
    EXPECT_THAT(calls[0], AllOf(Field(&RealtimeFrame::name, "RPCBoostUp"), Field(&RealtimeFrame::seat, 1)));
    EXPECT_THAT(calls[1], AllOf(Field(&RealtimeFrame::name, "RPCSwitchRobot"), Field(&RealtimeFrame::seat, 0),
                                Field(&RealtimeFrame::args, ElementsAre(1, 2))));
    EXPECT_THAT(calls[2], Field(&RealtimeFrame::name, "RPCPlayerReadyToStart"));
  }

  // What decides the fight comes from the host alone, and a guest speaks only for his own side.
  const std::vector<RealtimeFrame> refused = {Call("RPCMatchStart", {}),
                                              Call("RPCRobotDestroyed", {1, 0}),
                                              Call("RPCBrokenJoint", {0, 0, 1}),
                                              Call("RPCMatchEnd", {1}),
                                              Call("RPCBoostUp", {0}),
                                              Call("RPCSwitchRobot", {0, 1}),
                                              Call("RPCPlayerJoinedLobby", {0, 1}),
                                              Call("RPCSwitchRobot", {1, 3}),
                                              Call("RPCFreeGems", {1}),
                                              Call("RPCBoostLeft", {1, 1})};
  // The first four are for the host to say and the next three speak for seat 0. Then come a robot
  // index past 2, a call that is not known, and one argument too many.
  for (const RealtimeFrame& call : refused) guest.Send(call);
  const std::string stream = EncodeStream({.view = "arena", .first = {1, 0, 2}, .numbers = {90, 270, 100, 80}});
  // Streams, too, are taken from the host alone.
  guest.Send(stream);
  EXPECT_THAT(guest.Take(), Each(Field(&RealtimeFrame::op, "refused")));
  EXPECT_THAT(host.Take(), IsEmpty());

  host.Send(stream);
  std::string unreadable = stream;
  unreadable.pop_back();
  host.Send(unreadable);
  // Unlike a call, a stream does not come back to its sender: the host sees just the refusal of
  // the frame that was cut short by a byte.
  EXPECT_THAT(host.Ops(), ElementsAre("refused"));
  EXPECT_THAT(guest.Ops(), ElementsAre("stream"));
}

TEST_F(RealtimeHubTest, BufferedCallsAreReplayedOnceToWhoeverJoins) {
  Client host = Relay(ann);
  host.Send(Op("create", ann.id, bob.id));
  // Marked as buffered, so it is kept for later arrivals; the boost that follows is not, and a
  // guest who joins afterwards must not get it.
  host.Send(Call("RPCPlayerJoinedLobby", {0, 1}, true));
  host.Send(Call("RPCBoostUp", {0}));
  host.Take();
  Client guest = Relay(bob);
  guest.Send(Op("join", ann.id));
  // The order counts: a guest learns that he is in the room before the kept calls reach him.
  EXPECT_THAT(guest.Ops(), ElementsAre("joined", "call"));
  guest.Send(Call("RPCPlayerJoinedLobby", {1, 1}, true));
  EXPECT_THAT(guest.Ops(), ElementsAre("call"));

  // The guest's own are dropped when he leaves, the host's kept for the next time he comes.
  guest.Send(Op("leave"));
  EXPECT_THAT(guest.Ops(), ElementsAre("left"));
  // Outside a room a call is dropped without a refusal.
  guest.Send(Call("RPCBoostUp", {1}));
  EXPECT_THAT(guest.Take(), IsEmpty());
  guest.Send(Op("join", ann.id));
  const std::vector<RealtimeFrame> replayed = guest.Take("call");
  // The host's call once, with {0, 1}; the guest's {1, 1} went when he left.
  EXPECT_THAT(replayed, ElementsAre(Field(&RealtimeFrame::args, ElementsAre(0, 1))));
}

TEST_F(RealtimeHubTest, ARoomDiesWithItsHostAndItsNameIsFreeAtOnce) {
  {
    auto [host, guest] = Room();
    host.Send(Op("leave"));
    EXPECT_THAT(host.Ops(), ElementsAre("left"));
    EXPECT_THAT(guest.Take(),
                ElementsAre(AllOf(Field(&RealtimeFrame::op, "peerLeft"), Field(&RealtimeFrame::user, ann.id))));
    // When the host leaves, the room goes with him at once, though the guest is still connected.
    EXPECT_EQ(hub.Rooms(), 0);
    guest.Send(Call("RPCBoostUp", {1}));
    EXPECT_THAT(host.Take(), IsEmpty());
    // The same connection can open a room of the same name again, without connecting anew.
    host.Send(Op("create", ann.id, bob.id));
    EXPECT_THAT(host.Ops(), ElementsAre("created", "joined"));
    // Ends this round's connections, so that the Room() below starts from none.
    hub.Closed(host.id);
    hub.Closed(guest.id);
  }
  // A lost connection is a leave, for the other player, whichever seat it was.
  auto [host, guest] = Room();
  hub.Closed(guest.id);
  EXPECT_THAT(host.Ops(), ElementsAre("peerLeft"));
  Client back = Relay(bob);
  back.Send(Op("join", ann.id));
  EXPECT_THAT(back.Ops(), ElementsAre("joined"));
  hub.Closed(host.id);
  EXPECT_THAT(back.Ops(), ElementsAre("peerLeft"));
  EXPECT_EQ(hub.Rooms(), 0);
}

TEST_F(RealtimeHubTest, ASilentPeerCountsAsGone) {
  auto [host, guest] = Room();
  // The epoch, which is also the time at which Client's own frames were received.
  const RealtimeHub::Clock::time_point start{};
  hub.Tick(start + settings.silence / 2);
  // Goes to the hub directly, because Client's Send would stamp the epoch and the host would count
  // as silent as well.
  hub.Receive(host.id, kPingFrame, start + settings.silence / 2);
  EXPECT_THAT(host.Ops(), ElementsAre("pong"));
  // The guest was last heard at the start, exactly the limit ago, and that is already too long.
  // The host's ping is more recent and keeps him.
  hub.Tick(start + settings.silence);
  EXPECT_TRUE(guest.peer->isClosed);
  EXPECT_FALSE(host.peer->isClosed);
  EXPECT_THAT(host.Ops(), ElementsAre("peerLeft"));
}

TEST_F(RealtimeHubTest, ALookUpShowsOnlyFriendsOnline) {
  Befriend(ann, bob);
  auto [host, guest] = Room();
  Client c = Relay(cid);
  RealtimeFrame find = Op("find");
  // Ann is online but no friend of Cid's, the second id is his own and the third is no player of
  // this test. All are shown as offline, so the answer does not tell them apart.
  find.list = {ann.id, cid.id, "0123456789ABCDEF"};
  c.Send(find);
  EXPECT_THAT(c.Take(), ElementsAre(Field(&RealtimeFrame::friends, Each(Field(&RealtimeFriend::isOnline, false)))));
  // Between friends the answer is the true one, and it also says that Bob is in a room.
  find.list = {bob.id};
  host.Send(find);
  const std::vector<RealtimeFrame> answer = host.Take();
  ASSERT_EQ(answer.size(), 1);
  EXPECT_THAT(answer[0].friends,
              ElementsAre(AllOf(Field(&RealtimeFriend::isOnline, true), Field(&RealtimeFriend::isInRoom, true))));
}

TEST(RealtimeFrames, ARealtimeFrameOfTheWrongShapeIsNone) {
  // Among these are numbers that do not fit their field: 1.5 is no integer, 4294967296 is 2 to the
  // 32nd and too big for an argument, and 256 is one more than a byte holds. They must be refused,
  // not cut down to size.
  for (const char* text :
       {"", "[]", R"({"op":1})", R"({"op":"call","args":[1.5]})", R"({"op":"call","args":[4294967296]})",
        R"({"op":"private","bytes":[256]})", R"({"op":"find","list":[1]})",
        R"({"op":"messages","messages":[{"messages":[{}]}]})", R"({"seat":"0"})"}) {
    EXPECT_FALSE(DecodeRealtime(text)) << text;
  }
  // 1.5 and the whole numbers are exact as floats, so plain equality holds after the round trip.
  // The 400 and -1 show that the codec passes numbers on without limiting them.
  const StreamFrame stream{.view = "arena", .first = {1.5F, 0, -2}, .second = {3, 4, 5}, .numbers = {90, 270, 400, -1}};
  const std::string bytes = EncodeStream(stream);
  const std::optional<StreamFrame> read = DecodeStream(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->view, "arena");
  EXPECT_EQ(read->first, stream.first);
  EXPECT_EQ(read->second, stream.second);
  EXPECT_EQ(read->numbers, stream.numbers);
  std::string notFinite = EncodeStream({.view = "arena", .first = {std::numeric_limits<float>::infinity(), 0, 0}});
  // One byte missing, one too many, a frame with nothing filled in, and a coordinate that is not
  // finite.
  for (const std::string& bad : {bytes.substr(0, bytes.size() - 1), bytes + "x", EncodeStream({}), notFinite}) {
    EXPECT_FALSE(DecodeStream(bad));
  }
}

TEST(RelayCalls, TheHostDecidesAndEachSpeaksForHisOwnSide) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> args;
    // The seat the call comes from, not the one it speaks for, which stands in args.
    int seat;
    bool isCarried;
  };
  // Pairs of cases mark the limits: robot 2 is carried and 3 is not. Speaking for the other side
  // depends on the call: the host may send "RPCSwitchRobot" for seat 1, but not "RPCBoostRight".
  const std::vector<Case> cases = {
      {"RPCMatchStart", {}, 0, true},
      {"RPCMatchStart", {}, 1, false},
      {"RPCMatchEnd", {1}, 0, true},
      {"RPCMatchEnd", {1}, 1, false},
      {"RPCRobotDestroyed", {0, 2}, 0, true},
      {"RPCRobotDestroyed", {0, 3}, 0, false},
      {"RPCBrokenJoint", {1, 0, 2}, 0, true},
      {"RPCBrokenJoint", {1, 0, 3}, 0, false},
      {"RPCBrokenJoint", {1, 0, 2}, 1, false},
      {"RPCSwitchRobot", {1, 0}, 0, true},
      {"RPCSwitchRobot", {1, 0}, 1, true},
      {"RPCSwitchRobot", {0, 0}, 1, false},
      {"RPCSwitchRobot", {1, -1}, 1, false},
      {"RPCBoostRight", {1}, 0, false},
      {"RPCBoostRight", {2}, 0, false},
      {"RPCPlayerJoinedLobby", {1, 1}, 1, true},
      {"RPCPlayerJoinedLobby", {1, 2}, 1, false},
      {"RPCPlayerReadyBackToMainMenu", {0}, 0, true},
      {"RPCPlayerReadyRestartMatch", {}, 0, false},
      {"Destroy", {}, 0, false},
  };
  for (const Case& each : cases) {
    // RefusalOfCall gives the reason for a refusal, and an empty one means that the call is
    // carried.
    EXPECT_EQ(RefusalOfCall(each.name, each.args, each.seat).empty(), each.isCarried)
        << each.name << " from seat " << each.seat;
  }
}

}  // namespace
}  // namespace clank::test
