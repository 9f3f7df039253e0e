/*
 * Plays the friend screen of the menu from both ends. Taps and typed text drive the screen, while
 * other pilots talk to the built-in server through Player and show what really arrived there.
 * Where the server does not matter, answers are delivered as events or the screen's handlers are
 * called directly. The later tests cover invitations to fights, which the screen keeps in a queue
 * and shows one at a time.
 */
#include <gmock/gmock.h>

#include "backend/events/BackendEvents.h"
#include "backend/gateway/Session.h"
#include "core/app/GameInstance.h"
#include "core/profile/CPlayerData.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "frontend/friends/FriendScreenUI.h"
#include "harness/Player.h"
#include "protocol/api/Account.h"
#include "protocol/api/Friends.h"
#include "server/api/Service.h"
#include "support/Menu.h"

namespace clank::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Other pilots on the game's own server.
protocol::Reply ToBuiltInServer(const std::string& batch) {
  // Built at the first call and kept until the program ends, so the pilots of later calls talk to
  // the same service. It opens the database that BuiltInDatabasePath names at that moment.
  static server::Service service(BuiltInDatabasePath());
  return service.Handle(batch, static_cast<protocol::UtcTime>(WallClock::UtcNow()));
}

// The device id is made from the name, so each name logs in as an account of its own. The display
// name has to be set as well, because lists and the search go by it.
Player Pilot(const std::string& name) {
  Player pilot = Player::LogIn(ToBuiltInServer, name + "-device");
  pilot.Ask(protocol::UpdateUserTitleDisplayName{name});
  return pilot;
}

// The pilot who calls need not be the requester: the two ids are passed on as given, and a test
// below swaps them.
void Send(const Player& pilot, const char* function, const std::string& requester, const std::string& other) {
  pilot.Run(function, {{"requesterPlayfabID", requester}, {"friendPlayfabID", other}});
}

// "tag name" of each entry of a pilot's list.
std::vector<std::string> ListOf(const Player& pilot) {
  std::vector<std::string> entries;
  for (const protocol::FriendInfo& entry : pilot.Ask(protocol::GetFriendsList{}).Friends) {
    // An entry without tags makes at() throw, which fails the test instead of giving a wrong text.
    entries.push_back(entry.Tags.at(0) + ' ' + entry.TitleDisplayName);
  }
  return entries;
}

class FriendScreen : public testing::Test {
 protected:
  // Opening the menu comes first, since the screen is looked up in the scene that this brings up.
  FriendScreen() {
    OpenMenu("veteran");
    screen = Scene::Level().Find<FriendScreenUI>("FriendScreen");
  }

  void Open() {
    Tap("MainMenu/friends");
    Fetched();
  }

  // Opening fetches only long after the last fetch, which was at the login.
  void Fetch() {
    screen->GetFriendListFromServer();
    Fetched();
  }

  void Fetched() {
    // Waits up to five seconds for the fetch to end. A failed ASSERT leaves just this helper, so
    // the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return !screen->m_IsGettingFriendListFromServer; }, 5));
    RunFrames(1);
  }

  // Confirmed friends with these ids, named after them; the screen takes them as the server's answer.
  void HaveFriends(int count, int sentRequests = 0) {
    protocol::GetFriendsListResult result;
    // The confirmed ones come first. HaveFriends(1, 1) gives F1 as "Confirmed" and F2 as
    // "Requestee", a request that is still unanswered.
    for (int index = 0; index < count + sentRequests; ++index) {
      const std::string id = "F" + std::to_string(index + 1);
      result.Friends.push_back({id, "Pilot " + std::to_string(index + 1), {index < count ? "Confirmed" : "Requestee"}});
    }
    Deliver(CFabEvent_GetFriendListSuccess{result});
  }

  bool RowShows(int row) const { return Shows("FriendScreen/row" + std::to_string(row)); }
  // Tells whether the button is interactable, not whether something covers it.
  static bool CanPress(std::string_view path) { return Scene::Level().Find<Button>(path)->IsInteractable(); }

  Ref<FriendScreenUI> screen;
};

TEST_F(FriendScreen, SaysInThePlayersLanguageWhetherItIsConnected) {
  Open();
  EXPECT_EQ(TextOf("connection"), "Offline");
  Localization::SetCurrentLanguageCode("fr");
  RunFrames(1);
  EXPECT_EQ(TextOf("connection"), "Hors ligne");
  Localization::SetCurrentLanguageCode("en");
}

TEST_F(FriendScreen, PagesHoldFiveAndTheLastOneMayBeEmpty) {
  Open();
  struct Case {
    int entries;
    int page;
    std::vector<int> shownNumbers;
    const char* label;
    bool previous, next;
  };
  // The number of pages is entries / 5 + 1, rounded down: 0 gives 1, 5 gives 2 with the last one
  // empty, and 12 gives 3. Pages count from 0 here and from 1 in the label. The case with twelve
  // entries must stay last, because the steps after the loop go on with its list.
  const Case kCases[] = {
      {0, 0, {}, "1 / 1", false, false},       {5, 0, {1, 2, 3, 4, 5}, "1 / 2", false, true},
      {5, 1, {}, "2 / 2", true, false},        {12, 0, {1, 2, 3, 4, 5}, "1 / 3", false, true},
      {12, 2, {11, 12}, "3 / 3", true, false},
  };
  for (const Case& test : kCases) {
    HaveFriends(test.entries);
    // Taps turn the pages, so each step also needs the "next" button to work. The loop below goes
    // back to the first page before the next case.
    for (int page = 0; page < test.page; ++page) Tap("FriendScreen/next");
    std::vector<int> numbers;
    for (int row = 0; row < FriendScreenUI::kRowsPerPage; ++row) {
      // Numbers run through the whole list: row 0 of the third page shows 2 * 5 + 1 = 11.
      if (RowShows(row)) numbers.push_back(std::stoi(TextOf("FriendScreen/row" + std::to_string(row) + "/number")));
    }
    EXPECT_EQ(numbers, test.shownNumbers) << test.entries << " on page " << test.page;
    EXPECT_EQ(TextOf("FriendScreen/page"), test.label);
    EXPECT_EQ(CanPress("FriendScreen/previous"), test.previous) << test.label;
    EXPECT_EQ(CanPress("FriendScreen/next"), test.next) << test.label;
    while (screen->m_CurrentPageIndex > 0) Tap("FriendScreen/previous");
  }

  // On the third page, the 11th entry is the first row, and only an online friend can be fought.
  Tap("FriendScreen/next");
  Tap("FriendScreen/next");
  EXPECT_FALSE(CanPress("FriendScreen/row0/fight"));
  screen->OnStatusUpdate("F11", true, false, "");
  RunFrames(1);
  EXPECT_TRUE(CanPress("FriendScreen/row0/fight"));
  EXPECT_TRUE(Shows("FriendScreen/row0/online"));
  // The update for F11 must not spill over to F12 in the next row.
  EXPECT_FALSE(CanPress("FriendScreen/row1/fight"));
  screen->OnStatusUpdate("F1", true, false, "");
  // F1 is on the first page while the third is open, so the change is checked in the data and not
  // in a row.
  EXPECT_TRUE(screen->m_FriendDataList[0].isOnline);

  // Two entries fill one page, so the screen has to leave the third page for the rows below to
  // show F1 and F2.
  HaveFriends(1, 1);
  EXPECT_FALSE(Shows("FriendScreen/row0/invitePending"));
  EXPECT_TRUE(Shows("FriendScreen/row1/invitePending"));
  screen->OnStatusUpdate("F2", true, false, "");
  EXPECT_TRUE(CanPress("FriendScreen/row1/fight")) << "the online mark has the last word";
}

TEST_F(FriendScreen, RequestsAreAnsweredOneByOneAndFoundPilotsAsked) {
  const Player ann = Pilot("Ann");
  const Player bob = Pilot("Bob");
  const Player cid = Pilot("Cid");
  const Player dot = Pilot("Dot");
  const std::string& me = Session::m_PlayerPlayFabID;
  // Each pilot makes both calls, the second with the ids swapped, so that the two lists get their
  // entries.
  for (const Player* pilot : {&ann, &bob, &cid}) {
    Send(*pilot, "AddFriendServerCall", pilot->id, me);
    Send(*pilot, "AddFriendServerCall", me, pilot->id);
  }
  Open();
  // The last fetch was at the login, before these requests were made, and opening the screen does
  // not repeat it so soon.
  EXPECT_FALSE(Shows("FriendScreen/friendInvite"));
  Fetch();
  ASSERT_TRUE(Shows("FriendScreen/friendInvite"));
  EXPECT_EQ(TextOf("FriendScreen/friendInvite/name"), "Ann");
  Tap("FriendScreen/friendInvite/confirm");
  // An answer brings up the next request at once, in the order in which they were made.
  EXPECT_EQ(TextOf("FriendScreen/friendInvite/name"), "Bob");
  EXPECT_FALSE(RowShows(0)) << "the list waits for the last answer";
  Tap("FriendScreen/friendInvite/cancel");
  EXPECT_EQ(TextOf("FriendScreen/friendInvite/name"), "Cid");
  Tap("FriendScreen/friendInvite/confirm");
  EXPECT_FALSE(Shows("FriendScreen/friendInvite"));
  // Bob was refused, so Cid follows Ann directly in the second row.
  EXPECT_EQ(TextOf("FriendScreen/row1/name"), "Cid");
  // The answers travel to the server on their own; the lists below are asked from there, not from
  // the screen.
  RunSeconds(0.5f);
  EXPECT_THAT(ListOf(ann), ElementsAre("Confirmed " + CPlayerData::m_PlayerName));
  // Refusing also clears the entry on the side of the one who asked.
  EXPECT_THAT(ListOf(bob), IsEmpty());
  EXPECT_THAT(ListOf(cid), ElementsAre("Confirmed " + CPlayerData::m_PlayerName));

  // A fetch while nothing is pending shows no pop-up again.
  Fetch();
  EXPECT_FALSE(Shows("FriendScreen/friendInvite"));
  EXPECT_EQ(screen->m_FriendIDList, (std::vector<std::string>{ann.id, cid.id}));
  // The game instance has to hold the same ids in the same order as the screen.
  EXPECT_EQ(GameInstance::Instance()->m_FriendIDList, screen->m_FriendIDList);

  // The search finds a name in any case, and nobody for a name that nobody has.
  for (const char* typed : {"nobody here", "dOT"}) {
    Tap("FriendScreen/searchBox");
    Type(typed);
    PressKey(EKey::Enter);
    // Gives the search time to begin. Without these frames the wait could end before "searching"
    // was ever shown.
    RunFrames(2);
    ASSERT_TRUE(RunUntil([] { return !Shows("FriendScreen/searching"); }, 5)) << typed;
    // Exactly one of the two may show, whichever way the search ends.
    EXPECT_NE(Shows("FriendScreen/notFound"), Shows("FriendScreen/found")) << typed;
  }
  EXPECT_FALSE(Shows("FriendScreen/notFound"));
  EXPECT_EQ(TextOf("FriendScreen/foundName"), "Dot");
  Tap("FriendScreen/add");
  ASSERT_TRUE(RunUntil([] { return Shows("FriendScreen/requestSent"); }, 5));
  // Dot is added behind Ann and Cid, before any answer, and is marked as pending.
  EXPECT_EQ(TextOf("FriendScreen/row2/name"), "Dot");
  EXPECT_TRUE(Shows("FriendScreen/row2/invitePending"));
  // The same request carries the opposite tag on the other pilot's list.
  EXPECT_THAT(ListOf(dot), ElementsAre("Requester " + CPlayerData::m_PlayerName));

  // Removing asks first.
  Tap("FriendScreen/row0/remove");
  EXPECT_EQ(TextOf("FriendScreen/deletePrompt/name"), "Ann");
  Tap("FriendScreen/deletePrompt/cancel");
  // Cancelling leaves Ann, Cid and the pending Dot.
  EXPECT_EQ(screen->m_FriendDataList.size(), 3u);
  Tap("FriendScreen/row0/remove");
  Tap("FriendScreen/deletePrompt/confirm");
  // The rows close up as soon as the removal is confirmed; the server is asked only after the wait
  // below.
  EXPECT_EQ(TextOf("FriendScreen/row0/name"), "Cid");
  RunSeconds(0.5f);
  EXPECT_THAT(ListOf(ann), IsEmpty());
  Tap("FriendScreen/friendPanel/close");
  EXPECT_FALSE(Shows("FriendScreen/screenGroup"));
}

TEST_F(FriendScreen, AFetchThatFailsOrCannotBeSentLeavesTheScreenUsable) {
  Open();
  HaveFriends(7);
  // Puts the screen by hand into the state of a running fetch, so that the error arrives in the
  // middle of one.
  screen->m_IsGettingFriendListFromServer = true;
  screen->m_LoadingScreen->SetActive(true);
  Deliver(CFabEvent_DisplayError{protocol::Error::Of(protocol::EError::ServiceUnavailable, "down")});
  EXPECT_FALSE(Shows("FriendScreen/loading"));
  Tap("FriendScreen/next");
  // Seven entries make 7 / 5 + 1 = 2 pages, so the tap works only if the loading cover is really
  // gone.
  EXPECT_EQ(screen->m_CurrentPageIndex, 1);

  // Without the player's id no fetch can be sent, so no answer would ever come to end the waiting
  // state.
  Session::m_PlayerPlayFabID.clear();
  screen->GetFriendListFromServer();
  EXPECT_FALSE(screen->m_IsGettingFriendListFromServer);
  EXPECT_FALSE(Shows("FriendScreen/loading"));
}

// Invitations to fights, on the invitee's side, and the decline on the inviter's.
class FightInvites : public FriendScreen {
 protected:
  // F1 and F2 are confirmed and online, F3 is a request still open. The tests rely on these three
  // differing.
  FightInvites() {
    HaveFriends(2, 1);
    for (const char* id : {"F1", "F2"}) screen->OnStatusUpdate(id, true, false, "");
  }

  // Returns a copy in order of arrival. The invitation on show stays at the front until it is
  // answered or withdrawn.
  std::vector<std::string> Queue() const { return screen->m_FightInviteReceivedPlayerIDList; }
  static bool InviteShows() { return Shows("FightInviteScreens/receivedInvite"); }
};

TEST_F(FightInvites, QueueInArrivalOrderAndGoWhenWithdrawn) {
  CPlayerData::m_HasUnlockedUGMode = false;
  // Three invitations that must be dropped, each for one reason: the mode is locked, the sender is
  // not yet confirmed, or the sender is unknown.
  screen->OnReceivedOnlineBattleInvite("F1", EGameMode::UG);
  screen->OnReceivedOnlineBattleInvite("F3", EGameMode::BASE);
  screen->OnReceivedOnlineBattleInvite("stranger", EGameMode::BASE);
  RunFrames(1);
  EXPECT_FALSE(InviteShows()) << "without the underground, from a request, from a stranger";

  screen->OnReceivedOnlineBattleInvite("F1", EGameMode::BASE);
  screen->OnReceivedOnlineBattleInvite("F2", EGameMode::BASE);
  // A second invitation from the same friend is queued again and not merged with the first.
  screen->OnReceivedOnlineBattleInvite("F1", EGameMode::BASE);
  screen->OnReceivedOnlineBattleInvite("F2", EGameMode::BASE);
  RunFrames(1);
  ASSERT_TRUE(InviteShows());
  EXPECT_EQ(TextOf("FightInviteScreens/receivedInvite/name"), "Pilot 1");
  EXPECT_THAT(Queue(), ElementsAre("F1", "F2", "F1", "F2"));

  screen->OnCancelOnlineBattleByHost("F2", EGameMode::BASE);
  // One withdrawal takes out the first F2 alone: F1, F2, F1, F2 becomes F1, F1, F2.
  EXPECT_THAT(Queue(), ElementsAre("F1", "F1", "F2")) << "a queued one goes silently";
  EXPECT_EQ(TextOf("FightInviteScreens/receivedInvite/name"), "Pilot 1");
  screen->OnCancelOnlineBattleByHost("F1", EGameMode::BASE);
  RunFrames(1);
  // Withdrawing the shown one removes both entries of F1, so the pop-up goes straight on to F2.
  EXPECT_THAT(Queue(), ElementsAre("F2")) << "the shown one goes, and its sender's next with it";
  EXPECT_EQ(TextOf("FightInviteScreens/receivedInvite/name"), "Pilot 2");

  Tap("FightInviteScreens/receivedInvite/cancel");
  EXPECT_THAT(Queue(), IsEmpty());
  EXPECT_FALSE(InviteShows());
}

TEST_F(FightInvites, AcceptingGoesToTheInvitationsModeAndJoins) {
  CPlayerData::m_HasUnlockedUGMode = true;
  // The first invitation is for the underground and the second is not, so the mode checked below
  // can only come from the accepted one.
  screen->OnReceivedOnlineBattleInvite("F2", EGameMode::UG);
  screen->OnReceivedOnlineBattleInvite("F1", EGameMode::BASE);
  Tap("FightInviteScreens/receivedInvite/confirm");
  EXPECT_FALSE(InviteShows());
  EXPECT_TRUE(Shows("FightInviteScreens/joining"));
  EXPECT_EQ(TextOf("FightInviteScreens/joining/name"), "Pilot 2");
  EXPECT_EQ(CPlayerData::m_CurrentGameMode, EGameMode::UG);
  // Accepting takes the invitation out of the queue, while the other one waits behind the join.
  EXPECT_THAT(Queue(), ElementsAre("F1"));

  // The join failed: the next one shows.
  EXPECT_TRUE(screen->EvaluateNextFightInvite());
  RunFrames(1);
  EXPECT_FALSE(Shows("FightInviteScreens/joining"));
  EXPECT_EQ(TextOf("FightInviteScreens/receivedInvite/name"), "Pilot 1");

  // The screen goes on below ground, and opens from that menu.
  RunSeconds(3);
  Tap("FightInviteScreens/receivedInvite/cancel");
  EXPECT_THAT(Queue(), IsEmpty());
  Tap("UGMainMenu/friends");
  EXPECT_TRUE(Shows("FriendScreen/screenGroup"));
  // The list of friends has to survive the change of menu, since nothing delivers it again here.
  EXPECT_EQ(TextOf("FriendScreen/row1/name"), "Pilot 2");
}

TEST_F(FightInvites, OnlyTheInvitedFriendEndsTheWait) {
  Tap("MainMenu/friends");
  // Row 1 holds the second friend, so the invitation goes to F2.
  Tap("FriendScreen/row1/fight");
  ASSERT_TRUE(Shows("FightInviteScreens/waitResponse"));
  EXPECT_EQ(TextOf("FightInviteScreens/waitResponse/name"), "Pilot 2");
  EXPECT_EQ(screen->m_CurrentFightInvitedPlayerID, "F2");

  // An invitation that comes in during the wait is kept, but its buttons lie under the wait and
  // cannot be tapped.
  screen->OnReceivedOnlineBattleInvite("F1", EGameMode::BASE);
  RunFrames(1);
  EXPECT_FALSE(UiInspector::Inspect(*Scene::Level().Find("FightInviteScreens/receivedInvite/confirm"))->IsTappable())
      << "an invitation waits under the wait";
  // A decline from anyone but the invited friend must leave the wait open.
  screen->OnDeclinedOnlineBattleByClient("F1");
  EXPECT_TRUE(Shows("FightInviteScreens/waitResponse"));
  screen->OnDeclinedOnlineBattleByClient("F2");
  EXPECT_FALSE(Shows("FightInviteScreens/waitResponse"));

  // With the wait gone, F1's invitation is on top and has to be answered before the rows can be
  // tapped again.
  Tap("FightInviteScreens/receivedInvite/cancel");
  Tap("FriendScreen/row0/fight");
  Tap("FightInviteScreens/waitResponse/cancel");
  EXPECT_FALSE(Shows("FightInviteScreens/waitResponse"));
  // Arrives after the player has cancelled. Nothing is expected of it beyond being handled without
  // an error.
  Deliver(CFabEvent_OnlinePlayerJoinedLobbySuccess{.m_LeftRoom = true});
}

// Does not use the fixture, because that opens the menu in its constructor and the flag has to be
// set before.
TEST(FriendFightNotice, ShowsOnceInTheMenuAfterTheOpponentLeft) {
  GameInstance::m_IsDisconnectedFromFriendMatch = true;
  OpenMenu("veteran");
  EXPECT_TRUE(Shows("FightInviteScreens/disconnected"));
  // Showing the notice clears the flag, which keeps it from coming up a second time.
  EXPECT_FALSE(GameInstance::m_IsDisconnectedFromFriendMatch);
  Tap("FightInviteScreens/disconnected/confirm");
  EXPECT_FALSE(Shows("FightInviteScreens/disconnected"));
}

}  // namespace
}  // namespace clank::test
